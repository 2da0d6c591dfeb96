#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace RegularFile {

// The whole content of a regular file of at most maxSize bytes (links followed). A folder, a pipe,
// a device or a file that is or grows larger is refused with the reason in *error: a file named by
// a user or found in a folder is not trusted to be what its name says. Opening never waits for a
// writer.
std::optional<QByteArray> read(const QString &path, qint64 maxSize, QString *error = nullptr);

} // namespace RegularFile
