#pragma once

#include <QString>

// The marker a base builder keeps beside a base's main file: "building" from the moment it starts
// writing the files until the last of them is on the disk, then "complete". A base whose marker
// still says "building" was stopped halfway and must not be opened as if whole. Bases made
// elsewhere, or by older builders, have no marker and open as they always did.
namespace BuildState {

inline const QString FileName = QStringLiteral("tovira-basegen.state");

enum class State { None, Building, Complete, Other };

struct Marker
{
    State state = State::None;
    QString options; // what the base was built with, as the builder wrote it
};

QString filePath(const QString &folder);
// The marker in `folder`; None when there is none or it cannot be read as a small regular file.
Marker read(const QString &folder);
// Written as a new file renamed over the old one; false with the reason in *error.
bool write(const QString &folder, State state, const QString &options, QString *error = nullptr);

} // namespace BuildState
