/*
 * Writes and reads block files: a header, packed chunks of records, then an end mark with the
 * record count and a SHA-256 digest. Writer gathers records into a chunk, packs it when it reaches
 * its target size and commits the file in finish(), where a failure of an earlier write comes out.
 * Reader goes the same way back: next() takes records from the loaded chunk and calls loadChunk()
 * when it is used up. Cursor and parseRecord() mirror putValue() and putRecordBody() field by
 * field, so a change of layout needs both sides. Both ends hash the bytes before the digest in
 * file order.
 */
#include "blockfile.h"

#include <core/packedblob.h>

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QTime>

#include <cstring>

namespace Update::BlockFile {

namespace {

// These numbers are written into the file ahead of each value and read back by Cursor::value(), so
// renumbering one makes existing files unreadable or misread.
enum ValueTag : quint8 { Null = 0, Int = 1, Real = 2, Text = 3, Bytes = 4, DateValue = 5, Timestamp = 6, TimeValue = 7 };

void putU8(QByteArray &out, quint8 v) { out.append(char(v)); }
// Low byte first: 0x1234 is stored as 34 12. The wider writers below and Cursor::uint() keep the
// same order, whatever the machine's own is.
void putU16(QByteArray &out, quint16 v)
{
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    out.append(b, 2);
}
void putU32(QByteArray &out, quint32 v)
{
    char b[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = char((v >> (8 * i)) & 0xff);
    }
    out.append(b, 4);
}
void putU64(QByteArray &out, quint64 v)
{
    char b[8];
    for (int i = 0; i < 8; ++i) {
        b[i] = char((v >> (8 * i)) & 0xff);
    }
    out.append(b, 8);
}
void putBytes(QByteArray &out, const QByteArray &bytes)
{
    putU32(out, quint32(bytes.size()));
    out.append(bytes);
}
// A 16-bit length, then one byte per character. Cursor::name() takes just A-Z, 0-9 and the
// underscore and refuses an empty name, so names must already have that form here.
void putName(QByteArray &out, const QString &name)
{
    const QByteArray latin = name.toLatin1();
    putU16(out, quint16(latin.size()));
    out.append(latin);
}

void putValue(QByteArray &out, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        putU8(out, Null);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Integers of all these widths go as 64-bit two's complement and come back as qint64: an
        // Int of -1 becomes eight 0xff bytes and reads as -1.
        putU8(out, Int);
        putU64(out, quint64(value.toLongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float: {
        putU8(out, Real);
        const double d = value.toDouble();
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        putU64(out, bits);
        return;
    }
    case QMetaType::QByteArray:
        putU8(out, Bytes);
        putBytes(out, value.toByteArray());
        return;
    case QMetaType::QDate:
        putU8(out, DateValue);
        putU64(out, quint64(value.toDate().toJulianDay()));
        return;
    case QMetaType::QDateTime: {
        const QDateTime t = value.toDateTime();
        putU8(out, Timestamp);
        // The day and the milliseconds of the day are stored apart, with no time zone: 01:00:00
        // gives 3600000. The reader makes a QDateTime in local time from them.
        putU64(out, quint64(t.date().toJulianDay()));
        putU32(out, quint32(t.time().msecsSinceStartOfDay()));
        return;
    }
    case QMetaType::QTime:
        putU8(out, TimeValue);
        putU32(out, quint32(value.toTime().msecsSinceStartOfDay()));
        return;
    default:
        putU8(out, Text);
        putBytes(out, value.toString().toUtf8());
        return;
    }
}

void putRecordBody(QByteArray &body, const Record &record)
{
    switch (record.kind) {
    case Record::Kind::BaseInfo:
        putU32(body, record.baseInfo.lastBlock);
        putU32(body, quint32(record.baseInfo.documentCount));
        // 0 stands for no date, and parseRecord() then leaves dateActual invalid.
        putU64(body, quint64(record.baseInfo.dateActual.isValid() ? record.baseInfo.dateActual.toJulianDay() : 0));
        break;
    case Record::Kind::Upsert: {
        const RowUpsert &row = record.upsert;
        putU8(body, quint8(row.database));
        putName(body, row.table);
        putU16(body, quint16(row.keyColumns));
        putU16(body, quint16(row.columns.size()));
        for (qsizetype i = 0; i < row.columns.size(); ++i) {
            putName(body, row.columns.at(i));
            // value(i) gives an invalid QVariant past the end of the list, so a column without a
            // value is stored as Null.
            putValue(body, row.values.value(i));
        }
        break;
    }
    case Record::Kind::Delete: {
        const RowDelete &row = record.remove;
        putU8(body, quint8(row.database));
        putName(body, row.table);
        putU16(body, quint16(row.columns.size()));
        for (qsizetype i = 0; i < row.columns.size(); ++i) {
            putName(body, row.columns.at(i));
            putValue(body, row.values.value(i));
        }
        break;
    }
    case Record::Kind::Index: {
        const IndexChange &change = record.index;
        putU8(body, quint8(change.table));
        putBytes(body, change.form);
        putU32(body, quint32(change.removed.size()));
        for (const qint32 id : change.removed) {
            putU32(body, quint32(id));
        }
        putU32(body, quint32(change.added.size()));
        for (const IndexChange::Added &added : change.added) {
            putU32(body, quint32(added.document));
            putU32(body, quint32(added.positions.size()));
            for (const qint32 p : added.positions) {
                putU32(body, quint32(p));
            }
        }
        break;
    }
    }
}

// Reads fields of one record's body; every read is checked against what is left.
class Cursor
{
public:
    // The bytes are borrowed, not copied, so the buffer must outlive the cursor. After the first
    // failed read m_ok stays false and later reads yield zero or empty values, so a caller may
    // read several fields and check ok() once.
    Cursor(const char *data, qsizetype size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_size; }
    qsizetype left() const { return m_size - m_at; }

    quint64 uint(int bytes)
    {
        if (!take(bytes)) {
            return 0;
        }
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i) {
            // take() has already moved m_at, hence the step back by bytes. The cast to unsigned
            // char matters where char is signed: 0xff would otherwise widen to all ones and spoil
            // the higher bytes.
            v |= quint64(static_cast<unsigned char>(m_data[m_at - bytes + i])) << (8 * i);
        }
        return v;
    }
    quint8 u8() { return quint8(uint(1)); }
    quint16 u16() { return quint16(uint(2)); }
    quint32 u32() { return quint32(uint(4)); }
    quint64 u64() { return uint(8); }
    QByteArray bytes()
    {
        const quint32 length = u32();
        if (!m_ok || length > quint64(left())) {
            m_ok = false;
            return {};
        }
        take(length);
        return QByteArray(m_data + m_at - length, length);
    }
    QString name()
    {
        const quint16 length = u16();
        if (!m_ok || length == 0 || length > MaxNameLength || length > left()) {
            m_ok = false;
            return {};
        }
        take(length);
        QString out;
        for (int i = 0; i < length; ++i) {
            const char c = m_data[m_at - length + i];
            const bool allowed = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
            if (!allowed) {
                m_ok = false;
                return {};
            }
            out.append(QLatin1Char(c));
        }
        return out;
    }
    QVariant value()
    {
        switch (u8()) {
        case Null:
            return QVariant();
        case Int:
            return QVariant(qint64(u64()));
        case Real: {
            const quint64 bits = u64();
            double d;
            std::memcpy(&d, &bits, 8);
            return QVariant(d);
        }
        case Text:
            return QVariant(QString::fromUtf8(bytes()));
        case Bytes:
            return QVariant(bytes());
        case DateValue:
            return date(qint64(u64()));
        case Timestamp: {
            const QVariant day = date(qint64(u64()));
            const QTime time = timeOf(u32());
            if (!m_ok) {
                return {};
            }
            return QVariant(QDateTime(day.toDate(), time));
        }
        case TimeValue:
            return QVariant(timeOf(u32()));
        default:
            m_ok = false;
            return {};
        }
    }

private:
    bool take(qsizetype bytes)
    {
        if (!m_ok || bytes > left()) {
            m_ok = false;
            return false;
        }
        m_at += bytes;
        return true;
    }
    QVariant date(qint64 julian)
    {
        const QDate d = QDate::fromJulianDay(julian);
        if (!d.isValid() || d.year() < 1 || d.year() > 9999) {
            m_ok = false;
            return {};
        }
        return QVariant(d);
    }
    QTime timeOf(quint32 msecs)
    {
        // A day has 86400000 ms, so 86399999 (23:59:59.999) is the last value taken; the bound
        // also keeps the cast to int lossless.
        if (msecs >= 86400000u) {
            m_ok = false;
            return {};
        }
        return QTime::fromMSecsSinceStartOfDay(int(msecs));
    }

    const char *m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// Returns a record only when the checks of its kind pass and the body is used up exactly; a byte
// too few or too many refuses it. The kind is a raw byte from the file, so an unknown one falls to
// the default case.
std::optional<Record> parseRecord(Record::Kind kind, Cursor &in)
{
    Record record;
    record.kind = kind;
    const auto database = [&in]() -> std::optional<Database> {
        const quint8 d = in.u8();
        if (d < quint8(Database::Main) || d > quint8(Database::Pictures)) {
            return std::nullopt;
        }
        return Database(d);
    };
    switch (kind) {
    case Record::Kind::BaseInfo: {
        record.baseInfo.lastBlock = in.u32();
        record.baseInfo.documentCount = qint32(in.u32());
        const qint64 julian = qint64(in.u64());
        if (julian != 0) {
            record.baseInfo.dateActual = QDate::fromJulianDay(julian);
            if (!record.baseInfo.dateActual.isValid()) {
                return std::nullopt;
            }
        }
        break;
    }
    case Record::Kind::Upsert: {
        const auto db = database();
        if (!db) {
            return std::nullopt;
        }
        record.upsert.database = *db;
        record.upsert.table = in.name();
        record.upsert.keyColumns = in.u16();
        const int columns = in.u16();
        // The key must have at least one column and no more than the row has: 2 key columns of 5
        // pass, 0 or 6 of 5 do not.
        if (!in.ok() || columns < 1 || columns > MaxColumns || record.upsert.keyColumns < 1 || record.upsert.keyColumns > columns) {
            return std::nullopt;
        }
        for (int i = 0; i < columns && in.ok(); ++i) {
            const QString column = in.name();
            if (record.upsert.columns.contains(column)) {
                return std::nullopt;
            }
            record.upsert.columns << column;
            record.upsert.values << in.value();
        }
        break;
    }
    case Record::Kind::Delete: {
        const auto db = database();
        if (!db) {
            return std::nullopt;
        }
        record.remove.database = *db;
        record.remove.table = in.name();
        const int columns = in.u16();
        if (!in.ok() || columns < 1 || columns > MaxColumns) {
            return std::nullopt;
        }
        for (int i = 0; i < columns && in.ok(); ++i) {
            record.remove.columns << in.name();
            record.remove.values << in.value();
        }
        break;
    }
    case Record::Kind::Index: {
        const quint8 table = in.u8();
        if (table > quint8(IndexTable::Texts)) {
            return std::nullopt;
        }
        record.index.table = IndexTable(table);
        record.index.form = in.bytes();
        if (record.index.form.isEmpty() || record.index.form.size() > 100) {
            return std::nullopt;
        }
        // Counts are checked against the bytes left before anything is reserved.
        const quint32 removed = in.u32();
        // Four bytes per id, so a count of 1000 needs 4000 bytes left. The product is taken in 64
        // bits, since 0x40000000 * 4 would wrap to 0 in 32 and pass.
        if (!in.ok() || quint64(removed) * 4 > quint64(in.left())) {
            return std::nullopt;
        }
        record.index.removed.reserve(removed);
        for (quint32 i = 0; i < removed; ++i) {
            record.index.removed.push_back(qint32(in.u32()));
        }
        const quint32 added = in.u32();
        // An entry takes at least 8 bytes, its document and its position count, so 3 entries need
        // 24 left. The positions themselves are not covered by this and are checked entry by entry
        // in the loop.
        if (!in.ok() || quint64(added) * 8 > quint64(in.left())) {
            return std::nullopt;
        }
        record.index.added.reserve(added);
        for (quint32 i = 0; i < added && in.ok(); ++i) {
            IndexChange::Added entry;
            entry.document = qint32(in.u32());
            const quint32 positions = in.u32();
            if (!in.ok() || quint64(positions) * 4 > quint64(in.left())) {
                return std::nullopt;
            }
            entry.positions.reserve(positions);
            for (quint32 p = 0; p < positions; ++p) {
                entry.positions.push_back(qint32(in.u32()));
            }
            record.index.added.push_back(std::move(entry));
        }
        break;
    }
    default:
        return std::nullopt;
    }
    if (!in.ok() || !in.atEnd()) {
        return std::nullopt;
    }
    return record;
}

} // namespace

// ---------------------------------------------------------------------------------------------

struct Writer::Private
{
    QSaveFile file;
    QCryptographicHash hash {QCryptographicHash::Sha256};
    QByteArray chunk;
    quint32 blockNumber = 0;
    bool failed = false;
    QString error;

    // The hash takes the bytes in the order they are written, so whatever the digest covers must
    // go through here. A short write only sets failed, which stays set until finish() reports it.
    void write(const QByteArray &bytes)
    {
        hash.addData(bytes);
        if (file.write(bytes) != bytes.size()) {
            failed = true;
        }
    }
};

Writer::Writer(const QString &path, quint32 blockNumber)
    : d(std::make_unique<Private>())
{
    d->file.setFileName(path);
    d->blockNumber = blockNumber;
}

Writer::~Writer() = default;

bool Writer::open(QString *error)
{
    if (!d->file.open(QIODevice::WriteOnly)) {
        if (error) {
            *error = QStringLiteral("cannot write %1: %2").arg(d->file.fileName(), d->file.errorString());
        }
        return false;
    }
    // Magic is followed by 8 bytes: the version, a zero u16 that the reader skips, and the block
    // number. They are hashed too, so a changed block number breaks the digest.
    QByteArray header(Magic, sizeof Magic);
    putU16(header, Version);
    putU16(header, 0);
    putU32(header, d->blockNumber);
    d->write(header);
    return true;
}

// Returns nothing: a record that is too big is left out and marks the writer failed, so finish()
// is where the caller learns of it.
void Writer::add(const Record &record)
{
    QByteArray body;
    putRecordBody(body, record);
    // A reader unpacks a chunk whole and refuses one beyond the cap.
    if (body.size() + 5 > PackedBlob::MaxUnpackedSize) {
        d->failed = true;
        d->error = QStringLiteral("a record of %1 bytes is larger than a block may carry").arg(body.size());
        return;
    }
    // The 5 bytes are the kind and the length in front of each body. The chunk is flushed first if
    // this record would take it past the cap, so a record is never split between chunks.
    if (d->chunk.size() + body.size() + 5 > PackedBlob::MaxUnpackedSize) {
        flushChunk();
    }
    putU8(d->chunk, quint8(record.kind));
    putU32(d->chunk, quint32(body.size()));
    d->chunk.append(body);
    ++m_records;
    if (d->chunk.size() >= ChunkTarget) {
        flushChunk();
    }
}

bool Writer::flushChunk()
{
    if (d->chunk.isEmpty()) {
        return true;
    }
    const QByteArray stored = PackedBlob::pack(d->chunk);
    QByteArray size;
    putU32(size, quint32(stored.size()));
    d->write(size);
    d->write(stored);
    d->chunk.clear();
    return !d->failed;
}

bool Writer::finish(QString *error)
{
    flushChunk();
    QByteArray end;
    // A chunk size of 0 marks the end. It and the count after it go into the hash before result()
    // is taken; the digest is then written directly, since it cannot cover itself.
    putU32(end, 0);
    putU64(end, m_records);
    d->write(end);
    const QByteArray digest = d->hash.result();
    if (d->file.write(digest) != digest.size()) {
        d->failed = true;
    }
    if (d->failed) {
        // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed run
        // leaves an older file at the path untouched.
        d->file.cancelWriting();
    }
    if (d->failed || !d->file.commit()) {
        if (error) {
            *error = QStringLiteral("cannot write %1: %2").arg(d->file.fileName(), d->error.isEmpty() ? d->file.errorString() : d->error);
        }
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

Reader::Reader(const QString &path)
    : m_file(path)
    , m_hash(QCryptographicHash::Sha256)
{
}

Reader::~Reader() = default;

bool Reader::fail(const QString &what)
{
    m_failed = true;
    m_error = what;
    return false;
}

// Must succeed before next() is called. The path is tested before it is opened, and a symbolic
// link is refused even when it leads to a regular file.
bool Reader::open()
{
    const QFileInfo info(m_file.fileName());
    if (info.isSymLink() || !info.isFile()) {
        return fail(QStringLiteral("not a regular file"));
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        return fail(m_file.errorString());
    }
    const QByteArray header = m_file.read(sizeof Magic + 8);
    if (header.size() != qsizetype(sizeof Magic + 8) || std::memcmp(header.constData(), Magic, sizeof Magic) != 0) {
        return fail(QStringLiteral("not a block file"));
    }
    m_hash.addData(header);
    Cursor in(header.constData() + sizeof Magic, 8);
    const quint16 version = in.u16();
    in.u16();
    m_blockNumber = in.u32();
    if (version != Version) {
        return fail(QStringLiteral("block format %1 is not known").arg(version));
    }
    return true;
}

// Returns false both at a proper end and on a failure; m_atEnd and m_failed tell which. One chunk
// is held at a time, replacing the one before.
bool Reader::loadChunk()
{
    const QByteArray sizeBytes = m_file.read(4);
    if (sizeBytes.size() != 4) {
        return fail(QStringLiteral("cut short"));
    }
    m_hash.addData(sizeBytes);
    const quint32 stored = Cursor(sizeBytes.constData(), 4).u32();
    if (stored == 0) {
        const QByteArray count = m_file.read(8);
        if (count.size() != 8) {
            return fail(QStringLiteral("cut short"));
        }
        m_hash.addData(count);
        const QByteArray digest = m_file.read(32);
        // The zero size and the count have been hashed by now and the digest is not, matching the
        // order in finish(). A digest cut short differs in length and so fails the comparison too.
        if (digest != m_hash.result()) {
            return fail(QStringLiteral("its checksum does not match"));
        }
        if (!m_file.atEnd()) {
            return fail(QStringLiteral("bytes after its end"));
        }
        // m_records counts what next() has parsed, so a file whose end mark says 12 but which
        // yielded 11 is refused.
        if (Cursor(count.constData(), 8).u64() != m_records) {
            return fail(QStringLiteral("records are missing"));
        }
        m_atEnd = true;
        return false;
    }
    if (stored > MaxChunkStored || qint64(stored) > m_file.bytesAvailable()) {
        return fail(QStringLiteral("a part is larger than the file"));
    }
    const QByteArray bytes = m_file.read(stored);
    if (bytes.size() != qsizetype(stored)) {
        return fail(QStringLiteral("cut short"));
    }
    m_hash.addData(bytes);
    std::optional<QByteArray> payload = PackedBlob::unpack(bytes);
    if (!payload || payload->isEmpty()) {
        return fail(QStringLiteral("a packed part is damaged"));
    }
    m_chunk = std::move(*payload);
    m_at = 0;
    return true;
}

// Hands out one record per call, and nullopt at the end or on a failure. Records come out before
// the digest at the end of the file is compared, so reading on until atEnd() holds, as check()
// does, is what confirms them.
std::optional<Record> Reader::next()
{
    if (m_failed || m_atEnd) {
        return std::nullopt;
    }
    if (m_at >= m_chunk.size() && !loadChunk()) {
        return std::nullopt;
    }
    Cursor head(m_chunk.constData() + m_at, m_chunk.size() - m_at);
    const quint8 kind = head.u8();
    const quint32 length = head.u32();
    if (!head.ok() || length > quint64(head.left())) {
        fail(QStringLiteral("a record is cut short"));
        return std::nullopt;
    }
    // The cursor gets just this record's bytes, so a wrong field inside it cannot read into the
    // next record. With a length of 10, m_at moves on by 15.
    Cursor body(m_chunk.constData() + m_at + 5, length);
    m_at += 5 + qsizetype(length);
    std::optional<Record> record = parseRecord(Record::Kind(kind), body);
    if (!record) {
        fail(QStringLiteral("record %1 is damaged").arg(m_records + 1));
        return std::nullopt;
    }
    ++m_records;
    return record;
}

// Reads the whole file without keeping the records. The loop also stops on damage, so atEnd()
// decides the result. The two outputs are set only on success, and any of the three pointers may
// be null.
bool check(const QString &path, QString *error, quint32 *blockNumber, quint64 *records)
{
    Reader reader(path);
    if (!reader.open()) {
        if (error) {
            *error = reader.error();
        }
        return false;
    }
    while (reader.next()) {
    }
    if (!reader.atEnd()) {
        if (error) {
            *error = reader.error();
        }
        return false;
    }
    if (blockNumber) {
        *blockNumber = reader.blockNumber();
    }
    if (records) {
        *records = reader.records();
    }
    return true;
}

} // namespace Update::BlockFile
