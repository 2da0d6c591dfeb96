#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTime>

// The start-up log "ELLog.log": a timed line for each start-up step of the latest start. The file
// is rewritten after every line, so it always holds the whole list; a failure to write is ignored.
class TStartupLog
{
public:
    void start(const QString &file);
    void step(const QString &message);
    void finish();
    QStringList lines() const { return m_lines; }
    bool isOpen() const { return !m_file.isEmpty(); }

    // "9:5:3.27": hours, minutes, seconds and milliseconds without leading zeros.
    static QString moment(const QTime &time);

private:
    void save() const;

    QString m_file;
    QStringList m_lines;
    QElapsedTimer m_timer;
};
