/*
 * Each line is added to a list in memory and the whole list is then written out, so a start that
 * breaks off leaves the steps it reached. A non-empty file name marks the log as open: start sets
 * it, finish clears it, and step adds nothing outside that span.
 */
#include "startuplog.h"

#include <QFile>
#include <QTime>

QString TStartupLog::moment(const QTime &time)
{
    return QStringLiteral("%1:%2:%3.%4").arg(time.hour()).arg(time.minute()).arg(time.second()).arg(time.msec());
}

void TStartupLog::start(const QString &file)
{
    m_file = file;
    m_lines.clear();
    m_timer.start();
    m_lines << moment(QTime::currentTime()) + QStringLiteral(" :Start Log");
    save();
}

void TStartupLog::step(const QString &message)
{
    if (m_file.isEmpty()) {
        return;
    }
    m_lines << moment(QTime::currentTime()) + QStringLiteral(" :") + message;
    save();
}

void TStartupLog::finish()
{
    if (m_file.isEmpty()) {
        return;
    }
    m_lines << moment(QTime::currentTime()) + QStringLiteral(" :End Log");
    const qint64 elapsed = m_timer.elapsed();
    m_lines << QStringLiteral("%1.%2 : Load time").arg(elapsed / 1000).arg(elapsed % 1000);
    save();
    // Only the name is cleared; the lines stay readable through lines().
    m_file.clear();
}

void TStartupLog::save() const
{
    QFile file(m_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    for (const QString &line : m_lines) {
        file.write(line.toLocal8Bit() + "\r\n");
    }
}
