#pragma once

#include <fb/attachment.h>
#include <location/buildstate.h>
#include <schema/schema.h>

#include <QString>

// Where the files of a base lie inside a program folder, and how each database is created.
struct BaseFiles
{
    QString programFolder;

    QString infFolder() const { return programFolder + QStringLiteral("/Inf"); }
    QString mainFile() const;
    QString textsFile() const;
    QString indexFile() const;
    QString userFile() const { return programFolder + QStringLiteral("/Data/user.dat"); }
    QString pictureTemplate() const { return programFolder + QStringLiteral("/G_PICN.DAT"); }
    // Whether the base here is still being built or complete, and with which options.
    QString stateFile() const { return BuildState::filePath(programFolder); }
    // The pictures database that holds picture `id`: the texts file's name with "second" replaced.
    QString picturesFile(int id) const;

    // Every file of a base that the builder makes, existing or not.
    QStringList allFiles() const;
};

namespace BaseCreation {

// Creates the database file with the tables of its kind; throws Fb::Error.
// `path` may be a server location ("host:/path"); the server then needs the user's password.
void createDatabase(const QString &path, Schema::Database kind, const QStringList &statements = {},
                    const Fb::ConnectParams &params = {}, int pageSize = 8192);

} // namespace BaseCreation
