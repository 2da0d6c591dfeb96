#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The server's list of update blocks ("/tovira/blocks.php"): entries "name,date,sizeKB,md5,docs"
// each closed by a tag, back to back. Our publisher writes the closing tag as "<sha256=HEX64>";
// the list's own format ignores what a tag holds, so a list stays readable to any reader of it.
namespace BlockList {

// One accepted entry.
struct TDownloadFileInfo
{
    QString checksum;       // the MD5 as received
    QString fileName;       // confined: digits, a dot and a short extension
    qint32 blockNumber = 0; // the digits of the name before its first "."
    qint64 size = 0;        // bytes: the whole kilobytes × 1024
    qint32 documentCount = 0;
    QDate date;
    QByteArray sha256; // 32 raw bytes from the tag; empty when the tag carries none
};

// The summary of the accepted entries ("first" is the accepted entry first in the server's answer).
struct TUListInfo
{
    qint32 firstBlock = 0;
    qint32 maxBlock = 0;
    qint32 firstDocCount = 0;
    qint32 maxDocCount = 0;
    QDate firstDate;
    QDate lastDate;
    qint64 currentFileSize = 0;
    qint64 totalSize = 0;
};

struct Parsed
{
    bool ok = false;
    QString error;                    // what stopped the parsing, with the entry it is about
    QList<TDownloadFileInfo> entries; // the accepted entries in the reverse of the answer's order
    TUListInfo summary;
};

// The one date format of the list, whatever the regional settings say.
inline QString dateFormat()
{
    return QStringLiteral("dd.MM.yyyy");
}

// True for a name that can only ever be a file inside the download folder.
bool isSafeFileName(const QString &name);

// Parses the answer. Entries dated after `cutOff` or numbered at or below `lastBlock` are passed
// over. A malformed entry ends the parsing (ok false) as the list's readers always did; so does an
// unsafe file name.
Parsed parse(const QByteArray &answer, const QDate &cutOff, quint32 lastBlock);

} // namespace BlockList
