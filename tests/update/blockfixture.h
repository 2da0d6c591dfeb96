#pragma once

#include <update/blockapplier.h>

#include <QByteArray>
#include <QList>
#include <QString>

// Two bases and the blocks between them: OLD as clients have it, NEW with documents added, one
// document's title and text changed and one document deleted, and the blocks and signed list that
// tovira-publish's diff makes of them.
struct BlockFixture
{
    QString oldBase;
    QString newBase;
    QString server;          // SERVER/tovira/...
    QByteArray publicKey;
    qint32 added = 0;        // a document only NEW has
    qint32 changed = 0;      // a document whose title and text NEW changed
    qint32 deleted = 0;      // a document NEW no longer has
    static constexpr const char *ChangedTitleWord = "перезатверджений";
    static constexpr const char *ChangedTextWord = "квазарностійкий";

    // Builds everything below `root`; QVERIFY-style failures throw std::runtime_error.
    void build(const QString &root, int oldDocuments, int newDocuments, int documentsPerBlock);
};

// The blocks of a server folder in list order.
QList<Update::VerifiedBlock> serverBlocks(const QString &server);

// Copies the files of a base (databases, Inf, Data) into a new program folder.
void copyBase(const QString &from, const QString &to);

// A digest of what a base holds for its readers: the rows of the tables a block may change, the
// word index by its decoded postings, and BASE_INFO.
QByteArray baseDigest(const QString &programFolder);

// LAST_BLOCK as stored.
qint64 storedLastBlock(const QString &programFolder);

// Points a data module at the base of a folder without opening it.
void pointAt(class TDM &dm, const QString &programFolder);
