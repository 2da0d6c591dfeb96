#pragma once

#include <QString>
#include <QStringList>

// Starting outside programs. The embedded database engine opens its files and lock files without
// close-on-exec, so a program started the ordinary way would hold the base's files open (and the
// engine's lock after we end). Whatever we start receives standard input, output and error only.
namespace Platform {

// Starts the program (looked up in PATH) in a session of its own and does not wait for it; it is
// reaped when it ends. False when it could not be started.
bool startDetached(const QString &program, const QStringList &arguments);

// Closes every descriptor above standard error. Safe between fork and exec (a QProcess child
// process modifier).
void closeDescriptorsAboveStandard();

} // namespace Platform
