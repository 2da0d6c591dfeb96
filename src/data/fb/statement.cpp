/*
 * Runs SQL through the engine's client interface and converts the rows it returns into Qt values.
 * The text is rewritten to plain placeholders when it is set, prepared lazily by execute(), and
 * then run with an input message built from the current bindings. Rows arrive one at a time in a
 * single buffer, m_row, which next() refills and the column readers decode by the offsets recorded
 * during preparation. A row can be read only while m_hasRow is set, so next() must succeed before
 * any value is asked for.
 */
#include "statement.h"

#include "attachment.h"
#include "blob.h"
#include "environment.h"
#include "fberror.h"
#include "inputmessage.h"
#include "namedparams.h"
#include "status.h"
#include "transaction.h"

#include <core/cp1251.h>

#include <firebird/Interface.h>

#include <cmath>
#include <cstring>

namespace Fb {

using namespace Firebird;

namespace {

// Character set ids as the engine reports them in column metadata.
constexpr unsigned s_charsetOctets = 1;
constexpr unsigned s_charsetUnicodeFss = 3;
constexpr unsigned s_charsetUtf8 = 4;

// Both Unicode sets are read as UTF-8; every other id is decoded as CP1251.
QString decodeText(const char *data, qsizetype size, unsigned charset)
{
    if (charset == s_charsetUtf8 || charset == s_charsetUnicodeFss) {
        return QString::fromUtf8(data, size);
    }
    return Cp1251::toUnicode(data, size);
}

// Copies the value out, since its offset in the byte buffer need not suit a direct read of T.
template<typename T>
T readAt(const unsigned char *row, unsigned offset)
{
    T value;
    std::memcpy(&value, row + offset, sizeof(T));
    return value;
}

// Decimals are stored as integers with a negative power of ten: raw 12345 with scale -2 gives
// 12345 / 100 = 123.45, as a double. Without a scale the result stays an integer, 64 bits wide
// only for `wide`.
QVariant scaled(qint64 raw, int scale, bool wide)
{
    if (scale == 0) {
        return wide ? QVariant(qlonglong(raw)) : QVariant(int(raw));
    }
    return double(raw) / std::pow(10.0, -scale);
}

} // namespace

// Registers with the transaction before anything else; the destructor undoes it, unless the
// transaction has gone first.
Statement::Statement(Transaction &transaction, const QString &sql)
    : m_transaction(&transaction)
{
    m_transaction->attachStatement(this);
    setSql(sql);
}

Statement::~Statement()
{
    freeHandle();
    if (m_transaction) {
        m_transaction->detachStatement(this);
    }
}

// Every use that needs the transaction goes through here, so a statement that outlives it throws
// instead of following a null pointer.
Transaction &Statement::transaction() const
{
    if (!m_transaction) {
        throw Error(QStringLiteral("the transaction of this statement no longer exists"), 0, m_sql.left(80));
    }
    return *m_transaction;
}

void Statement::setSql(const QString &sql)
{
    // Setting the same text again keeps the prepared handle and any open cursor, which makes
    // repeated calls cheap.
    if (sql == m_sql && !m_rewrittenSql.isEmpty()) {
        return;
    }
    freeHandle();
    // Only the text and what was derived from it change; the bound values stay until they are
    // replaced or cleared.
    m_sql = sql;
    const NamedParams parsed = NamedParams::parse(sql);
    m_rewrittenSql = parsed.sql;
    m_positions = parsed.positions;
    for (int i = 0; i < m_positions.size(); ++i) {
        if (m_positions[i].isEmpty()) {
            // The count includes named parameters: in "A = ?X and B = ?" the bare one is bound as
            // "2".
            m_positions[i] = QString::number(i + 1); // a bare "?" is bound by its position
        }
    }
}

// Names are upper-cased here as they are by the parser, so case does not matter. A new value
// replaces the old one and takes effect at the next execute().
void Statement::bind(const QString &name, const QVariant &value)
{
    m_values.insert(name.toUpper(), value);
}

// Lists each name once, in order of first appearance.
QStringList Statement::parameterNames() const
{
    QStringList names;
    for (const QString &name : m_positions) {
        if (!names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

// Drops everything that depends on the prepared statement, the cursor first because it was opened
// from the handle. Text and bindings survive, so prepare() can build it all again.
void Statement::freeHandle()
{
    closeCursor();
    m_singletonPending = false;
    m_hasRow = false;
    m_outputMetadata.reset();
    m_handle.reset();
    m_columns.clear();
    m_columnIndex.clear();
}

void Statement::closeCursor()
{
    m_cursor.reset();
}

// Does nothing while the handle is still good. A handle belongs to the connection it was made on,
// so a changed generation, which marks a reconnect, forces a new one.
void Statement::prepare()
{
    Attachment &att = transaction().attachment();
    if (m_handle && m_generation == att.generation()) {
        return;
    }
    freeHandle();
    if (m_sql.trimmed().isEmpty()) {
        throw Error(QStringLiteral("no statement text"));
    }
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    const QByteArray text = Cp1251::fromUnicode(m_rewrittenSql);
    // The length 0 tells the engine that the text ends at its null byte; 3 is the SQL dialect.
    m_handle.reset(att.handle()->prepare(status.get(), transaction().handle(), 0, text.constData(), 3,
                                         IStatement::PREPARE_PREFETCH_METADATA));
    status.check(QStringLiteral("preparing «%1»").arg(m_sql.simplified().left(200)));
    // Recorded only after a successful prepare, so it always describes the handle now held.
    m_generation = att.generation();
    m_type = m_handle->getType(status.get());
    m_outputMetadata.reset(m_handle->getOutputMetadata(status.get()));
    status.check(QStringLiteral("describing «%1»").arg(m_sql.simplified().left(200)));
    IMessageMetadata *output = m_outputMetadata.get();
    const unsigned count = output->getCount(status.get());
    m_columns.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        Column &column = m_columns[i];
        const char *alias = output->getAlias(status.get(), i);
        const char *field = output->getField(status.get(), i);
        // An alias wins over the field name, and upper-casing matches the lookup in columnIndex().
        column.name = QString::fromUtf8(alias && *alias ? alias : field).toUpper();
        // The lowest bit only marks the column as nullable; value() compares the bare type code.
        column.type = output->getType(status.get(), i) & ~1u;
        column.subType = output->getSubType(status.get(), i);
        column.scale = output->getScale(status.get(), i);
        column.length = output->getLength(status.get(), i);
        column.charset = output->getCharSet(status.get(), i);
        column.offset = output->getOffset(status.get(), i);
        column.nullOffset = output->getNullOffset(status.get(), i);
        // With duplicate names the first column keeps the name: in "select A.ID, B.ID" a lookup of
        // ID gives 0, and the second is reachable by index only.
        if (!m_columnIndex.contains(column.name)) {
            m_columnIndex.insert(column.name, int(i));
        }
    }
    // One buffer of the full message length serves all rows, each fetch overwriting the last.
    m_row.assign(output->getMessageLength(status.get()), 0);
    status.check(QStringLiteral("describing «%1»").arg(m_sql.simplified().left(200)));
}

// Relies on the type that prepare() reads from the engine, so it is meaningful only after that.
bool Statement::isSelect() const
{
    return m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
}

void Statement::execute()
{
    prepare();
    // Ends the previous run before the new one starts; a row left from it can no longer be read.
    closeCursor();
    m_singletonPending = false;
    m_hasRow = false;
    Transaction &tr = transaction();
    Attachment &att = tr.attachment();
    const QString context = QStringLiteral("running «%1»").arg(m_sql.simplified().left(200));
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    detail::InputMessage input;
    try {
        input = detail::buildInputMessage(m_handle.get(), m_positions, m_values, tr, m_sql);
    } catch (const Error &) {
        // Blobs may already have been written when a later parameter fails, so a statement that
        // manages its own commits rolls them back.
        if (m_commitAfterExecute) {
            tr.rollback();
        }
        throw;
    }
    if (isSelect()) {
        m_cursor.reset(m_handle->openCursor(status.get(), tr.handle(), input.metadata.get(), input.data(), m_outputMetadata.get(), 0));
    } else if (!m_columns.empty()) {
        m_handle->execute(status.get(), tr.handle(), input.metadata.get(), input.data(), m_outputMetadata.get(), m_row.data());
        m_singletonPending = !status.failed();
    } else {
        m_handle->execute(status.get(), tr.handle(), input.metadata.get(), input.data(), nullptr, nullptr);
    }
    if (status.failed()) {
        m_singletonPending = false;
        Error error = status.take(context);
        att.reportError(error);
        // Without this setting the transaction is left as it is, and the caller decides what to do
        // with it.
        if (m_commitAfterExecute) {
            tr.rollback();
        }
        throw error;
    }
    // A select is not committed here, because its cursor still has to be read in this transaction.
    if (m_commitAfterExecute && !isSelect()) {
        tr.commit();
    }
}

// Has two sources: the single row already waiting in m_row, handed out once, or the cursor. At the
// end or on an error the cursor is closed, so further calls just return false.
bool Statement::next()
{
    if (m_singletonPending) {
        m_singletonPending = false;
        m_hasRow = true;
        return true;
    }
    // Cleared before fetching, so that after a failed or finished read the old row cannot be taken
    // for a current one.
    m_hasRow = false;
    if (!m_cursor) {
        return false;
    }
    Attachment &att = transaction().attachment();
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    const int result = m_cursor->fetchNext(status.get(), m_row.data());
    if (status.failed()) {
        Error error = status.take(QStringLiteral("reading «%1»").arg(m_sql.simplified().left(200)));
        att.reportError(error);
        closeCursor();
        throw error;
    }
    if (result == IStatus::RESULT_OK) {
        m_hasRow = true;
        return true;
    }
    closeCursor();
    return false;
}

// The cursor stays open afterwards, so the caller can go on with next() or end the read with
// close().
bool Statement::executeFirst()
{
    execute();
    return next();
}

// Keeps the prepared handle and the bindings, so the next execute() can skip preparation.
void Statement::close()
{
    closeCursor();
    m_singletonPending = false;
    m_hasRow = false;
}

int Statement::columnCount() const
{
    return int(m_columns.size());
}

QString Statement::columnName(int index) const
{
    return index >= 0 && index < columnCount() ? m_columns[size_t(index)].name : QString();
}

int Statement::columnIndex(const QString &name) const
{
    return m_columnIndex.value(name.toUpper(), -1);
}

// Serves the overloads that take a name, turning a misspelt column into an error instead of index
// -1.
int Statement::requireColumn(const QString &name) const
{
    const int index = columnIndex(name);
    if (index < 0) {
        throw Error(QStringLiteral("no column %1").arg(name), 0, m_sql.simplified().left(200));
    }
    return index;
}

// Also the guard for value(), bytes() and textView(): each calls it first and so inherits its
// check of the current row and the index.
bool Statement::isNull(int index) const
{
    if (!m_hasRow || index < 0 || index >= columnCount()) {
        throw Error(QStringLiteral("no current row or column %1").arg(index), 0, m_sql.simplified().left(200));
    }
    // The flag is a short stored apart from the value; anything but 0 means null.
    return readAt<short>(m_row.data(), m_columns[size_t(index)].nullOffset) != 0;
}

QVariant Statement::value(int index) const
{
    if (isNull(index)) {
        return QVariant();
    }
    const Column &c = m_columns[size_t(index)];
    const unsigned char *row = m_row.data();
    IUtil *util = Environment::master()->getUtilInterface();
    switch (c.type) {
    case SQL_TEXT:
        if (c.charset == s_charsetOctets) {
            return QByteArray(reinterpret_cast<const char *>(row + c.offset), c.length);
        }
        // A fixed-length column comes back at its full length with its padding: "ab" in a CHAR(5)
        // of a single-byte set gives "ab" and three blanks.
        return decodeText(reinterpret_cast<const char *>(row + c.offset), c.length, c.charset);
    case SQL_VARYING: {
        // The first two bytes hold the actual length and the text follows them, hence the + 2
        // below.
        const auto length = readAt<unsigned short>(row, c.offset);
        if (c.charset == s_charsetOctets) {
            return QByteArray(reinterpret_cast<const char *>(row + c.offset + 2), length);
        }
        return decodeText(reinterpret_cast<const char *>(row + c.offset + 2), length, c.charset);
    }
    case SQL_SHORT:
        return scaled(readAt<qint16>(row, c.offset), c.scale, false);
    case SQL_LONG:
        return scaled(readAt<qint32>(row, c.offset), c.scale, false);
    case SQL_INT64:
        return scaled(readAt<qint64>(row, c.offset), c.scale, true);
    case SQL_FLOAT:
        return double(readAt<float>(row, c.offset));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return readAt<double>(row, c.offset);
    case SQL_BOOLEAN:
        return readAt<unsigned char>(row, c.offset) != 0;
    case SQL_TYPE_DATE: {
        unsigned y = 0, m = 0, d = 0;
        util->decodeDate(readAt<ISC_DATE>(row, c.offset), &y, &m, &d);
        return QDate(int(y), int(m), int(d));
    }
    case SQL_TYPE_TIME: {
        unsigned h = 0, mi = 0, s = 0, f = 0;
        util->decodeTime(readAt<ISC_TIME>(row, c.offset), &h, &mi, &s, &f);
        // The engine's fraction is in ten-thousandths of a second: 2509 becomes 250 ms, the last
        // digit being dropped.
        return QTime(int(h), int(mi), int(s), int(f / 10));
    }
    case SQL_TIMESTAMP: {
        const auto ts = readAt<ISC_TIMESTAMP>(row, c.offset);
        unsigned y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0, f = 0;
        util->decodeDate(ts.timestamp_date, &y, &m, &d);
        util->decodeTime(ts.timestamp_time, &h, &mi, &s, &f);
        return QDateTime(QDate(int(y), int(m), int(d)), QTime(int(h), int(mi), int(s), int(f / 10)));
    }
    case SQL_BLOB: {
        const QByteArray data = detail::readBlob(transaction(), row + c.offset, m_sql);
        // Subtype 1 is text and is decoded; other blobs, and text without a character set, are
        // returned as bytes.
        if (c.subType == 1 && c.charset != s_charsetOctets) {
            return decodeText(data.constData(), data.size(), c.charset);
        }
        return data;
    }
    default:
        return QVariant();
    }
}

// The fallback covers a null as well as a value that does not convert, such as the text "abc".
int Statement::integer(int index, int fallback) const
{
    const QVariant v = value(index);
    bool ok = false;
    const int result = v.toInt(&ok);
    return ok ? result : fallback;
}

// Null and empty text both give an empty array; isNull() tells them apart. Columns of other types
// give their value as CP1251 text, so the number 42 becomes the two characters "42".
QByteArray Statement::bytes(int index) const
{
    if (isNull(index)) {
        return QByteArray();
    }
    const Column &c = m_columns[size_t(index)];
    const unsigned char *row = m_row.data();
    switch (c.type) {
    case SQL_TEXT:
        return QByteArray(reinterpret_cast<const char *>(row + c.offset), c.length);
    case SQL_VARYING:
        return QByteArray(reinterpret_cast<const char *>(row + c.offset + 2), readAt<unsigned short>(row, c.offset));
    case SQL_BLOB:
        return detail::readBlob(transaction(), row + c.offset, m_sql);
    default:
        return Cp1251::fromUnicode(value(index).toString());
    }
}

// Points into m_row, so besides the next fetch a new preparation also ends the view. Blobs are
// left out because the row holds only their id.
QByteArrayView Statement::textView(int index) const
{
    if (isNull(index)) {
        return {};
    }
    const Column &c = m_columns[size_t(index)];
    const char *row = reinterpret_cast<const char *>(m_row.data());
    switch (c.type) {
    case SQL_TEXT:
        return QByteArrayView(row + c.offset, c.length);
    case SQL_VARYING:
        return QByteArrayView(row + c.offset + 2, readAt<unsigned short>(m_row.data(), c.offset));
    default:
        return {};
    }
}

RecordCounts Statement::recordCounts()
{
    RecordCounts counts;
    // Nothing has been prepared, so there is nothing to ask about and all counts stay 0.
    if (!m_handle) {
        return counts;
    }
    detail::Status status;
    const unsigned char items[] = {isc_info_sql_records, isc_info_end};
    unsigned char buffer[128] = {};
    m_handle->getInfo(status.get(), sizeof(items), items, sizeof(buffer), buffer);
    status.check(QStringLiteral("counting the records of «%1»").arg(m_sql.simplified().left(200)));
    if (buffer[0] != isc_info_sql_records) {
        return counts;
    }
    // Skips the item byte and the two length bytes; the counts are nested inside as entries of the
    // same form.
    const unsigned char *p = buffer + 3;
    const unsigned char *end = p + (buffer[1] | (buffer[2] << 8));
    // Goes on only while a whole three-byte entry header fits before the end.
    while (p + 3 <= end && *p != isc_info_end) {
        const unsigned char item = *p++;
        const int length = p[0] | (p[1] << 8);
        p += 2;
        qint64 value = 0;
        for (int i = 0; i < length && i < 8; ++i) {
            // Values are stored low byte first: the bytes 3, 1, 0, 0 give 3 + 256 = 259. The loop
            // stops at 8 bytes, as many as the result can hold.
            value |= qint64(p[i]) << (8 * i);
        }
        // Moves on by the stated length, not by the bytes used, to land on the next entry.
        p += length;
        switch (item) {
        case isc_info_req_select_count:
            counts.selected = value;
            break;
        case isc_info_req_insert_count:
            counts.inserted = value;
            break;
        case isc_info_req_update_count:
            counts.updated = value;
            break;
        case isc_info_req_delete_count:
            counts.deleted = value;
            break;
        default:
            break;
        }
    }
    return counts;
}

} // namespace Fb
