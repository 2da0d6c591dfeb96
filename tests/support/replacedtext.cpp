/*
 * Swaps the HTML of one row in a texts database and later swaps it back. The constructor writes
 * the test's bytes and keeps those it found, and the destructor writes the kept bytes through the
 * same function. Each swap opens its own connection, commits and disconnects, so no connection or
 * lock is held while the test runs.
 */
#include "replacedtext.h"

#include <core/packedblob.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QDebug>

#include <exception>

namespace {

// Returns the bytes the row held before; with no row of that ID it returns a null array and the
// update changes nothing.
QByteArray exchange(const QString &textsFile, qint32 id, const QByteArray &stored)
{
    Fb::Attachment texts(textsFile);
    texts.connect();
    Fb::Transaction writer(texts, Fb::TransactionKind::Writer);
    QByteArray before;
    {
        Fb::Statement read(writer, QStringLiteral("select HTML from TEXTS where ID = ?ID"));
        read.bind(QStringLiteral("ID"), id);
        if (read.executeFirst()) {
            before = read.bytes(0);
        }
    }
    Fb::Statement write(writer, QStringLiteral("update TEXTS set HTML = ?HTML where ID = ?ID"));
    write.bind(QStringLiteral("ID"), id);
    write.bind(QStringLiteral("HTML"), stored);
    write.execute();
    write.close();
    writer.commit();
    texts.disconnect();
    return before;
}

} // namespace

ReplacedText::ReplacedText(const QString &textsFile, qint32 id, const QByteArray &stored)
    : m_textsFile(textsFile)
    , m_id(id)
    , m_original(exchange(textsFile, id, stored))
{
}

ReplacedText::~ReplacedText()
{
    // A destructor is noexcept by default, so an exception leaving it would end the whole test
    // run; the failure is logged instead.
    try {
        exchange(m_textsFile, m_id, m_original);
    } catch (const std::exception &error) {
        qWarning() << "the text of document" << m_id << "was not put back:" << error.what();
    }
}

QList<QPair<QByteArray, QByteArray>> damagedBodies()
{
    const QByteArray marker("\xFE\xFF\xFF\xFF", 4);
    const QByteArray packed = PackedBlob::pack(QByteArray("<p>Стаття 1. Текст статті.</p>").repeated(400));
    return {
        {"garbage after the marker", marker + QByteArray("not a packed stream at all")},
        {"a cut stream", packed.left(packed.size() / 2)},
        {"the marker alone", marker},
        {"unpacking beyond the bound", PackedBlob::pack(QByteArray(PackedBlob::MaxUnpackedSize + 1, ' '))},
        {"an empty text", QByteArray("")},
    };
}
