/*
 * Makes damaged database files for tests by cutting or zeroing them at offsets counted in whole
 * pages, and copies program folders to work on. The damage is written straight into the file, past
 * the database engine, so no connection should hold the file meanwhile.
 */
#include "damagedbase.h"

#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Must equal the page size of the base, since cuts and page offsets are multiples of it.
constexpr qint64 PageSize = 8192;

} // namespace

QList<FileDamage> fileDamages()
{
    return {
        {"cut to nothing", 0, 0, false},
        {"cut to a tenth", 10, 0, false},
        {"cut in half", 50, 0, false},
        {"cut in half, off a page boundary", 50, 100, false},
        {"cut to three quarters", 75, 0, false},
        {"cut to nine tenths", 90, 0, false},
        {"second half zeroed", 50, 0, true},
    };
}

bool damageFile(const QString &path, const FileDamage &damage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    const qint64 size = file.size();
    // Integer division rounds down to whole pages: 15 pages at 10 percent keep 1 page, 8192 bytes,
    // and extraBytes then moves the cut off the boundary.
    const qint64 kept = size / PageSize * damage.keptPercent / 100 * PageSize + damage.extraBytes;
    if (damage.zeroedTail) {
        return file.seek(kept) && file.write(QByteArray(size - kept, '\0')) == size - kept;
    }
    return file.resize(kept);
}

bool zeroTablePages(const QString &database, const QString &table)
{
    qint64 page = -1;
    {
        // The block ends the connection before the file is opened for writing below.
        Fb::Attachment attachment(database);
        attachment.connect();
        Fb::Transaction reader(attachment, Fb::TransactionKind::Reader);
        // Page type 4: the pointer page that lists the table's data pages.
        Fb::Statement q(reader, QStringLiteral("select first 1 p.RDB$PAGE_NUMBER from RDB$PAGES p join RDB$RELATIONS r"
                                               " on r.RDB$RELATION_ID = p.RDB$RELATION_ID"
                                               " where r.RDB$RELATION_NAME = ?NAME and p.RDB$PAGE_TYPE = 4"
                                               " order by p.RDB$PAGE_SEQUENCE"));
        q.bind(QStringLiteral("NAME"), table);
        if (q.executeFirst()) {
            page = q.integer(0, -1);
        }
        reader.commit();
        attachment.disconnect();
    }
    QFile file(database);
    // The page number times the page size is its offset. The -1 of a table not found is refused,
    // and so is page 0, the database header.
    return page > 0 && file.open(QIODevice::ReadWrite) && file.seek(page * PageSize)
        && file.write(QByteArray(PageSize, '\0')) == PageSize;
}

bool copyProgramFolder(const QString &from, const QString &to)
{
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!QDir().mkpath(target) || !copyProgramFolder(entry.filePath(), target)) {
                return false;
            }
        } else if (!QFile::copy(entry.filePath(), target)) {
            // QFile::copy does not overwrite, so a file already present in the target makes the
            // whole copy fail.
            return false;
        }
    }
    return true;
}
