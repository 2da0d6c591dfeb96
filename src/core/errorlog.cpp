#include "errorlog.h"

#include "cp1251.h"
#include "version.h"

#include <QFile>
#include <QtGlobal>

#include <mutex>

namespace ErrorLog {

namespace {

// Entries come from the search thread and the base builder's writer as well as the windows.
std::mutex s_mutex;
QString s_folder;
thread_local bool s_writing = false;

const QByteArray s_equals = QByteArray(81, '=') + "\r\n";
const QByteArray s_dashes = QByteArray(81, '-') + "\r\n";

QByteArray row(const QString &text)
{
    return Cp1251::fromUnicode(text) + "\r\n";
}

QString stamp(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
}

QByteArray head(const QDateTime &when)
{
    return s_equals + row(QStringLiteral("VER :   ") + ProgramVersion) + s_equals
        + row(QStringLiteral("D A T A :   ") + stamp(when)) + s_dashes;
}

// Before a folder is chosen (the tools, the tests) an entry goes to the standard error stream as
// one line: a file "/ELError.log" at the root of the file system would help nobody.
void append(const QByteArray &entry, const QString &line)
{
    // An exception raised while an entry is written is not fed back into the log.
    if (s_writing) {
        return;
    }
    s_writing = true;
    std::lock_guard lock(s_mutex);
    if (s_folder.isEmpty()) {
        qWarning("%s", qUtf8Printable(line));
    } else {
        QFile file(s_folder + QStringLiteral("/ELError.log"));
        if (file.open(QIODevice::Append)) {
            file.write(entry);
        }
    }
    s_writing = false;
}

} // namespace

void setFolder(const QString &folder)
{
    std::lock_guard lock(s_mutex);
    s_folder = folder;
}

QString filePath()
{
    std::lock_guard lock(s_mutex);
    return s_folder + QStringLiteral("/ELError.log");
}

QByteArray exceptionEntry(const QString &source, const QString &message, const QDateTime &when)
{
    return head(when) + row(QStringLiteral("P O I N T :   ") + source) + s_dashes
        + row(QStringLiteral("M E S S A G E :   ") + message.trimmed()) + s_equals + "\n\r\r\n";
}

QByteArray placeEntry(const QString &message, const QString &place, const QDateTime &when)
{
    return head(when) + row(QStringLiteral("M E S S A G E :   ") + message.trimmed()) + s_dashes
        + row(QStringLiteral("M O D U L E _ L I N E :   ") + place.trimmed()) + s_equals + "\n\r\r\n";
}

void LogException(const QString &source, const QString &message)
{
    append(exceptionEntry(source, message, QDateTime::currentDateTime()), source + QStringLiteral(": ") + message.trimmed());
}

void LogErrorAtPlace(const QString &message, const QString &place)
{
    append(placeEntry(message, place, QDateTime::currentDateTime()), place.trimmed() + QStringLiteral(": ") + message.trimmed());
}

void writeUserDatabaseMarker(const QString &programFolder)
{
    QFile marker(programFolder + QStringLiteral("/Exceptions.txt"));
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        marker.write("Exception on connect to user database");
    }
}

} // namespace ErrorLog
