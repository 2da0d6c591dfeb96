/*
 * Joins a program folder with fixed names to give the paths of a base's files, and creates one
 * database by making the file and then running and committing its definitions one by one.
 */
#include "basefiles.h"

#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <location/basedescription.h>

#include <QDir>
#include <QFileInfo>

QString BaseFiles::mainFile() const
{
    return programFolder + QLatin1Char('/') + BaseLocation::MainFile;
}

QString BaseFiles::textsFile() const
{
    return programFolder + QLatin1Char('/') + BaseLocation::TextsFile;
}

QString BaseFiles::indexFile() const
{
    return programFolder + QLatin1Char('/') + BaseLocation::IndexFile;
}

// Below ten million, each million ids has its own file: id 3456789 gives PIC_3. Everything from
// 10000000 up shares PIC_10_0. The texts file's name must contain "second", or the path of the
// texts file itself comes back.
QString BaseFiles::picturesFile(int id) const
{
    const QString part = id > 9999999 ? QStringLiteral("PIC_10_0") : QStringLiteral("PIC_%1").arg(id / 1000000);
    QString name = BaseLocation::TextsFile;
    name.replace(QStringLiteral("second"), part, Qt::CaseInsensitive);
    return programFolder + QLatin1Char('/') + name;
}

QStringList BaseFiles::allFiles() const
{
    QStringList files = {mainFile(), textsFile(), indexFile(), userFile(), pictureTemplate()};
    for (int i = 0; i <= 9; ++i) {
        files << picturesFile(i * 1000000);
    }
    files << picturesFile(10000000) << stateFile();
    return files;
}

namespace BaseCreation {

void createDatabase(const QString &path, Schema::Database kind, const QStringList &statements, const Fb::ConnectParams &params,
                    int pageSize)
{
    // A server location names a folder on another machine, so only a local path gets its folder
    // made here.
    if (!Fb::Location::parse(path).isServer()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    Fb::Attachment attachment(path, params);
    attachment.create(pageSize);
    Fb::Transaction ddl(attachment, Fb::TransactionKind::Writer);
    // An empty list means the schema's own statements for `kind`.
    const QStringList script = statements.isEmpty() ? Schema::statements(kind) : statements;
    for (const QString &sql : script) {
        Fb::Statement statement(ddl, sql);
        statement.execute();
        // Each definition is committed on its own: later ones refer to it.
        ddl.commit();
    }
    attachment.disconnect();
}

} // namespace BaseCreation
