/*
 * Keeps the marker as two key=value text lines, state and options. write and read both take the
 * state words from stateText, so what is written is what is recognised.
 */
#include "buildstate.h"

#include <core/regularfile.h>

#include <QSaveFile>

namespace BuildState {

namespace {

// Two short lines; anything larger is not a marker of ours.
constexpr qint64 MaxMarkerSize = 4096;

// None and Other have no word of their own and give an empty string.
QString stateText(State state)
{
    switch (state) {
    case State::Building: return QStringLiteral("building");
    case State::Complete: return QStringLiteral("complete");
    case State::None:
    case State::Other: break;
    }
    return QString();
}

} // namespace

QString filePath(const QString &folder)
{
    return folder + QLatin1Char('/') + FileName;
}

Marker read(const QString &folder)
{
    Marker marker;
    const std::optional<QByteArray> bytes = RegularFile::read(filePath(folder), MaxMarkerSize);
    if (!bytes) {
        return marker;
    }
    // A file that was read but has no known state is Other, not None, so a damaged marker differs
    // from a missing one.
    marker.state = State::Other;
    for (const QByteArray &line : bytes->split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(QLatin1String("state="))) {
            // 6 is the length of "state=", so "state=complete" leaves "complete".
            const QString value = text.mid(6);
            marker.state = value == stateText(State::Building) ? State::Building
                : value == stateText(State::Complete)          ? State::Complete
                                                               : State::Other;
        } else if (text.startsWith(QLatin1String("options="))) {
            marker.options = text.mid(8);
        }
    }
    return marker;
}

bool write(const QString &folder, State state, const QString &options, QString *error)
{
    QSaveFile file(filePath(folder));
    const QByteArray content = QStringLiteral("state=%1\noptions=%2\n").arg(stateText(state), options).toUtf8();
    // If opening or writing fails, commit() is not reached and QSaveFile drops the new content,
    // leaving the old marker in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        if (error) {
            *error = QStringLiteral("cannot write %1: %2").arg(filePath(folder), file.errorString());
        }
        return false;
    }
    return true;
}

} // namespace BuildState
