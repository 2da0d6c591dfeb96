#pragma once

#include <fb/attachment.h>

#include <QByteArray>
#include <QDate>
#include <QString>

// Makes the update blocks that bring a base laid out like `from` to the content of `to` (two
// program folders made by the base builder), and the block list a server serves for them:
//   OUT/tovira/updates/<number>.blk   the blocks
//   OUT/tovira/blocks.php             entries "name,date,sizeKB,md5,docs<sha256=HEX>" back to back
//   OUT/tovira/blocks.sig             the Ed25519 signature of blocks.php, one line of Base64
struct BlockDiffOptions
{
    QString from;
    QString to;
    QString out;
    QByteArray secretKey;        // raw, 64 bytes
    int documentsPerBlock = 0;   // 0: one block
    QDate listDate;              // the entries' date; default today
    Fb::ConnectParams connection;
};

struct BlockDiffReport
{
    int blocks = 0;
    quint32 firstBlock = 0;
    quint32 lastBlock = 0;
    qint64 upserts = 0;
    qint64 deletes = 0;
    qint64 indexChanges = 0;
    int documents = 0;           // documents new, changed or deleted
};

// Throws std::runtime_error (Fb::Error among them) with what failed.
BlockDiffReport makeBlocks(const BlockDiffOptions &options);
