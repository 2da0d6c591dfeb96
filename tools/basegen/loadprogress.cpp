/*
 * Formats the progress of a long build and decides when a line is worth printing. phase() ends the
 * previous phase with a final line and resets the counters, count() stores the numbers and prints
 * at a limited pace, and finish() closes the last phase. On a terminal the current line stays
 * open, and endLine() has to close it before other text is written.
 */
#include "loadprogress.h"

#include <unistd.h>

namespace {

// Minutes are not split into hours: 125000 ms gives "2:05" and 3725000 ms gives "62:05".
QString duration(qint64 ms)
{
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

LoadProgress::LoadProgress(FILE *stream)
    : m_stream(stream)
    , m_terminal(stream && ::isatty(::fileno(stream)) == 1)
{
    m_total.start();
    m_phaseTimer.start();
}

LoadProgress::~LoadProgress()
{
    endLine();
}

void LoadProgress::phase(const QString &name)
{
    if (!m_phase.isEmpty()) {
        print(true);
    }
    endLine();
    m_phase = name;
    m_done = 0;
    m_of = 0;
    // -1 lets the first count() of the phase print at once, on a terminal and in a log alike.
    m_lastPrint = -1;
    m_lastTenth = -1;
    m_phaseTimer.restart();
    print(false);
}

void LoadProgress::count(qint64 done, qint64 total)
{
    m_done = done;
    m_of = total;
    if (m_terminal) {
        const qint64 now = m_phaseTimer.elapsed();
        if (m_lastPrint >= 0 && now - m_lastPrint < 250) {
            return;
        }
        m_lastPrint = now;
        print(false);
    } else if (total > 0) {
        // With a total of 3000, 299 is still tenth 0 and 300 starts tenth 1, so a log gets at most
        // 11 count lines per phase while the count rises.
        const int tenth = int(done * 10 / total);
        if (tenth != m_lastTenth) {
            m_lastTenth = tenth;
            print(false);
        }
    }
}

void LoadProgress::note(const QString &text)
{
    if (!m_stream) {
        return;
    }
    endLine();
    std::fprintf(m_stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(m_stream);
}

void LoadProgress::finish()
{
    if (!m_phase.isEmpty()) {
        print(true);
    }
    endLine();
    // With the name cleared, a later phase() or finish() does not print the final line twice.
    m_phase.clear();
}

void LoadProgress::print(bool final)
{
    if (!m_stream) {
        return;
    }
    const qint64 elapsed = m_phaseTimer.elapsed();
    QString line = QStringLiteral("[%1] %2").arg(duration(m_total.elapsed()), m_phase);
    if (m_of > 0) {
        line += QStringLiteral(": %1 of %2").arg(m_done).arg(m_of);
        if (elapsed > 0 && m_done > 0) {
            // 600 of 3000 after 2000 ms is 300 per second; the other 2400 take 8000 ms, shown as
            // "0:08 left".
            const double rate = m_done * 1000.0 / elapsed;
            line += QStringLiteral(", %1/s").arg(qRound64(rate));
            if (!final && m_done < m_of) {
                line += QStringLiteral(", %1 left").arg(duration(qint64((m_of - m_done) / rate * 1000)));
            }
        }
    }
    if (final) {
        line += QStringLiteral(" (%1)").arg(duration(elapsed));
    }
    if (m_terminal) {
        // Clears what a longer line before left behind.
        std::fprintf(m_stream, "\r%s\033[K", line.toLocal8Bit().constData());
        m_lineOpen = true;
    } else {
        std::fprintf(m_stream, "%s\n", line.toLocal8Bit().constData());
    }
    std::fflush(m_stream);
}

void LoadProgress::endLine()
{
    if (m_lineOpen) {
        std::fprintf(m_stream, "\n");
        std::fflush(m_stream);
        m_lineOpen = false;
    }
}
