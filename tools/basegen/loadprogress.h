#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

// The progress of a long build on the terminal: one line per phase, updated in place with the
// count, the rate and the time left. When the stream is not a terminal (a log), a line is written
// at every tenth of a phase instead. A null stream shows nothing.
class LoadProgress
{
public:
    explicit LoadProgress(FILE *stream = stderr);
    ~LoadProgress();

    // Starts a phase; closes the line of the one before.
    void phase(const QString &name);
    // `done` of `total` units of the current phase; cheap enough to call for every row.
    void count(qint64 done, qint64 total);
    // A line of its own, kept above the progress line.
    void note(const QString &text);
    void finish();

private:
    void print(bool final);
    void endLine();

    FILE *m_stream;
    bool m_terminal;
    QString m_phase;
    QElapsedTimer m_total;
    QElapsedTimer m_phaseTimer;
    qint64 m_lastPrint = -1;
    int m_lastTenth = -1;
    qint64 m_done = 0;
    qint64 m_of = 0;
    bool m_lineOpen = false;
};
