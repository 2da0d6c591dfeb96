#pragma once

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>

#include <QCryptographicHash>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The file of one update block (docs/UPDATE-BLOCKS.md gives the layout byte by byte). A block
// comes from outside: the reader takes nothing on trust, checks every size against what is left
// and against fixed caps, and refuses a file that is cut short, has bytes after its end, or whose
// trailing SHA-256 does not match.
namespace Update::BlockFile {

constexpr char Magic[8] = {'T', 'O', 'V', 'B', 'L', 'K', '\r', '\n'};
constexpr quint16 Version = 1;
// A chunk is packed or raw; unpacked it is never larger than PackedBlob::MaxUnpackedSize.
constexpr quint32 MaxChunkStored = 80u * 1024 * 1024;
// The writer starts a new chunk when the one being filled passes this.
constexpr qsizetype ChunkTarget = 4 * 1024 * 1024;
constexpr int MaxNameLength = 64;       // table and column names
constexpr int MaxColumns = 64;

enum class Database : quint8 { Main = 1, Texts = 2, Index = 3, Pictures = 4 };

enum class IndexTable : quint8 { Titles = 0, TitlesRu = 1, Texts = 2 };

struct BaseInfoValues
{
    quint32 lastBlock = 0;
    qint32 documentCount = 0;
    QDate dateActual;
};

// A row to insert or replace: its key columns come first.
struct RowUpsert
{
    Database database = Database::Main;
    QString table;
    int keyColumns = 1;
    QStringList columns;
    QVariantList values; // null, qint64, double, QString, QByteArray, QDate, QDateTime, QTime
};

struct RowDelete
{
    Database database = Database::Main;
    QString table;
    QStringList columns; // the key
    QVariantList values;
};

// A change to one word form's postings: the documents taken out, then those put in (for titles
// with their positions; a document put in is taken out first, so a change applies once or twice
// alike).
struct IndexChange
{
    IndexTable table = IndexTable::Texts;
    QByteArray form; // Windows-1251, as the index keeps it
    std::vector<qint32> removed;
    struct Added
    {
        qint32 document = 0;
        std::vector<qint32> positions; // empty for texts
    };
    std::vector<Added> added;
};

struct Record
{
    enum class Kind : quint8 { BaseInfo = 1, Upsert = 2, Delete = 3, Index = 4 };
    Kind kind = Kind::Upsert;
    BaseInfoValues baseInfo;
    RowUpsert upsert;
    RowDelete remove;
    IndexChange index;
};

// Writes a block file atomically (a partial file never stands under the final name).
class Writer
{
public:
    Writer(const QString &path, quint32 blockNumber);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    bool open(QString *error);
    void add(const Record &record);
    // Writes the rest, the trailer, and puts the file in place.
    bool finish(QString *error);
    quint64 records() const { return m_records; }

private:
    bool flushChunk();

    struct Private;
    std::unique_ptr<Private> d;
    quint64 m_records = 0;
};

// Reads a block file record by record, one chunk in memory at a time.
class Reader
{
public:
    explicit Reader(const QString &path);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // Opens the file and reads its header; false (with error()) when it is not a block file.
    bool open();
    quint32 blockNumber() const { return m_blockNumber; }
    // The next record; nothing at the end (atEnd()) or on damage (error() says what).
    std::optional<Record> next();
    bool atEnd() const { return m_atEnd; }
    QString error() const { return m_error; }
    quint64 records() const { return m_records; }

private:
    bool loadChunk();
    bool fail(const QString &what);

    QFile m_file;
    QCryptographicHash m_hash;
    quint32 m_blockNumber = 0;
    QByteArray m_chunk;
    qsizetype m_at = 0;
    bool m_atEnd = false;
    bool m_failed = false;
    QString m_error;
    quint64 m_records = 0;
};

// Reads the whole file once to check it (sizes, records, trailer) without applying it.
bool check(const QString &path, QString *error, quint32 *blockNumber = nullptr, quint64 *records = nullptr);

} // namespace Update::BlockFile
