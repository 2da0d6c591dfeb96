#include "statement.h"

#include "attachment.h"
#include "environment.h"
#include "fberror.h"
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

constexpr unsigned s_charsetNone = 0;
constexpr unsigned s_charsetOctets = 1;
constexpr unsigned s_charsetUnicodeFss = 3;
constexpr unsigned s_charsetUtf8 = 4;
constexpr unsigned s_charsetWin1251 = 52;
constexpr unsigned s_blobChunk = 32768;

QString decodeText(const char *data, qsizetype size, unsigned charset)
{
    if (charset == s_charsetUtf8 || charset == s_charsetUnicodeFss) {
        return QString::fromUtf8(data, size);
    }
    return Cp1251::toUnicode(data, size);
}

template<typename T>
T readAt(const unsigned char *row, unsigned offset)
{
    T value;
    std::memcpy(&value, row + offset, sizeof(T));
    return value;
}

template<typename T>
void writeAt(unsigned char *buffer, unsigned offset, T value)
{
    std::memcpy(buffer + offset, &value, sizeof(T));
}

QVariant scaled(qint64 raw, int scale, bool wide)
{
    if (scale == 0) {
        return wide ? QVariant(qlonglong(raw)) : QVariant(int(raw));
    }
    return double(raw) / std::pow(10.0, -scale);
}

} // namespace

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

Transaction &Statement::transaction() const
{
    if (!m_transaction) {
        throw Error(QStringLiteral("the transaction of this statement no longer exists"), 0, m_sql.left(80));
    }
    return *m_transaction;
}

void Statement::setSql(const QString &sql)
{
    if (sql == m_sql && !m_rewrittenSql.isEmpty()) {
        return;
    }
    freeHandle();
    m_sql = sql;
    const NamedParams parsed = NamedParams::parse(sql);
    m_rewrittenSql = parsed.sql;
    m_positions = parsed.positions;
    for (int i = 0; i < m_positions.size(); ++i) {
        if (m_positions[i].isEmpty()) {
            m_positions[i] = QString::number(i + 1); // a bare "?" is bound by its position
        }
    }
}

void Statement::bind(const QString &name, const QVariant &value)
{
    m_values.insert(name.toUpper(), value);
}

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

void Statement::freeHandle()
{
    closeCursor();
    m_singletonPending = false;
    m_hasRow = false;
    if (m_outputMetadata) {
        m_outputMetadata->release();
        m_outputMetadata = nullptr;
    }
    if (m_handle) {
        detail::Status status;
        m_handle->free(status.get());
        if (status.failed()) {
            m_handle->release();
        }
        m_handle = nullptr;
    }
    m_columns.clear();
    m_columnIndex.clear();
}

void Statement::closeCursor()
{
    if (m_cursor) {
        detail::Status status;
        m_cursor->close(status.get());
        if (status.failed()) {
            m_cursor->release();
        }
        m_cursor = nullptr;
    }
}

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
    IStatement *handle = att.handle()->prepare(status.get(), transaction().handle(), 0, text.constData(), 3,
                                               IStatement::PREPARE_PREFETCH_METADATA);
    status.check(QStringLiteral("preparing «%1»").arg(m_sql.simplified().left(200)));
    m_handle = handle;
    m_generation = att.generation();
    m_type = m_handle->getType(status.get());
    IMessageMetadata *output = m_handle->getOutputMetadata(status.get());
    status.check(QStringLiteral("describing «%1»").arg(m_sql.simplified().left(200)));
    m_outputMetadata = output;
    const unsigned count = output->getCount(status.get());
    m_columns.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        Column &column = m_columns[i];
        const char *alias = output->getAlias(status.get(), i);
        const char *field = output->getField(status.get(), i);
        column.name = QString::fromUtf8(alias && *alias ? alias : field).toUpper();
        column.type = output->getType(status.get(), i) & ~1u;
        column.subType = output->getSubType(status.get(), i);
        column.scale = output->getScale(status.get(), i);
        column.length = output->getLength(status.get(), i);
        column.charset = output->getCharSet(status.get(), i);
        column.offset = output->getOffset(status.get(), i);
        column.nullOffset = output->getNullOffset(status.get(), i);
        if (!m_columnIndex.contains(column.name)) {
            m_columnIndex.insert(column.name, int(i));
        }
    }
    m_row.assign(output->getMessageLength(status.get()), 0);
    status.check(QStringLiteral("describing «%1»").arg(m_sql.simplified().left(200)));
}

bool Statement::isSelect() const
{
    return m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
}

std::vector<unsigned char> Statement::buildInput(IMessageMetadata **metadata)
{
    *metadata = nullptr;
    Attachment &att = transaction().attachment();
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    const QString context = QStringLiteral("binding «%1»").arg(m_sql.simplified().left(200));
    IMessageMetadata *native = m_handle->getInputMetadata(status.get());
    status.check(context);
    const unsigned count = native->getCount(status.get());
    if (count == 0) {
        native->release();
        return {};
    }
    if (count != unsigned(m_positions.size())) {
        native->release();
        throw Error(QStringLiteral("the statement has %1 parameters, the text names %2").arg(count).arg(m_positions.size()),
                    0, context);
    }

    // Each parameter takes the type of its value; the engine converts it to the column's type.
    struct Plan
    {
        QVariant value;
        unsigned type;
        QByteArray bytes;
    };
    std::vector<Plan> plans(count);
    IMetadataBuilder *builder = native->getBuilder(status.get());
    status.check(context);
    for (unsigned i = 0; i < count; ++i) {
        const QString &name = m_positions[int(i)];
        const auto found = m_values.constFind(name);
        if (found == m_values.constEnd()) {
            builder->release();
            native->release();
            throw Error(QStringLiteral("parameter %1 has no value").arg(name), 0, context);
        }
        Plan &plan = plans[i];
        plan.value = *found;
        const unsigned nativeType = native->getType(status.get(), i) & ~1u;
        const unsigned nativeCharset = native->getCharSet(status.get(), i);
        const bool nativeText = nativeType == SQL_TEXT || nativeType == SQL_VARYING;
        const int typeId = plan.value.typeId();
        unsigned length = 0;
        if (plan.value.isNull() && typeId != QMetaType::QString && typeId != QMetaType::QByteArray) {
            plan.type = nativeType;
            length = native->getLength(status.get(), i);
        } else if (nativeType == SQL_BLOB) {
            plan.type = SQL_BLOB;
            length = sizeof(ISC_QUAD);
            plan.bytes = typeId == QMetaType::QByteArray ? plan.value.toByteArray() : Cp1251::fromUnicode(plan.value.toString());
        } else {
            switch (typeId) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                plan.type = SQL_INT64;
                length = 8;
                break;
            case QMetaType::Bool:
                plan.type = nativeType == SQL_BOOLEAN ? SQL_BOOLEAN : SQL_INT64;
                length = plan.type == SQL_BOOLEAN ? 1 : 8;
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                plan.type = SQL_DOUBLE;
                length = 8;
                break;
            case QMetaType::QDate:
                plan.type = SQL_TYPE_DATE;
                length = 4;
                break;
            case QMetaType::QTime:
                plan.type = SQL_TYPE_TIME;
                length = 4;
                break;
            case QMetaType::QDateTime:
                plan.type = SQL_TIMESTAMP;
                length = 8;
                break;
            case QMetaType::QByteArray:
                plan.type = SQL_VARYING;
                plan.bytes = plan.value.toByteArray();
                builder->setCharSet(status.get(), i, nativeText ? nativeCharset : s_charsetOctets);
                break;
            default:
                plan.type = SQL_VARYING;
                plan.bytes = Cp1251::fromUnicode(plan.value.toString());
                builder->setCharSet(status.get(), i, s_charsetWin1251);
                break;
            }
            if (plan.type == SQL_VARYING) {
                length = unsigned(qMax<qsizetype>(plan.bytes.size(), 1));
                if (length > 32765) {
                    builder->release();
                    native->release();
                    throw Error(QStringLiteral("the value of %1 is too long (%2 bytes)").arg(name).arg(length), 0, context);
                }
            }
        }
        builder->setType(status.get(), i, plan.type | 1u);
        builder->setLength(status.get(), i, length);
        if (plan.type == SQL_INT64) {
            builder->setScale(status.get(), i, 0);
        }
        status.check(context);
    }
    IMessageMetadata *meta = builder->getMetadata(status.get());
    builder->release();
    native->release();
    status.check(context);

    std::vector<unsigned char> buffer(meta->getMessageLength(status.get()), 0);
    IUtil *util = Environment::master()->getUtilInterface();
    try {
        for (unsigned i = 0; i < count; ++i) {
            const Plan &plan = plans[i];
            const unsigned offset = meta->getOffset(status.get(), i);
            const unsigned nullOffset = meta->getNullOffset(status.get(), i);
            const bool isNull = plan.value.isNull() && plan.type != SQL_BLOB && plan.type != SQL_VARYING;
            const bool nullText = plan.value.isNull() && (plan.type == SQL_BLOB || plan.type == SQL_VARYING);
            writeAt<short>(buffer.data(), nullOffset, (isNull || nullText) ? -1 : 0);
            if (isNull || nullText) {
                continue;
            }
            switch (plan.type) {
            case SQL_INT64:
                writeAt<qint64>(buffer.data(), offset, plan.value.toLongLong());
                break;
            case SQL_BOOLEAN:
                writeAt<unsigned char>(buffer.data(), offset, plan.value.toBool() ? FB_TRUE : FB_FALSE);
                break;
            case SQL_DOUBLE:
                writeAt<double>(buffer.data(), offset, plan.value.toDouble());
                break;
            case SQL_TYPE_DATE: {
                const QDate d = plan.value.toDate();
                writeAt<ISC_DATE>(buffer.data(), offset, util->encodeDate(d.year(), d.month(), d.day()));
                break;
            }
            case SQL_TYPE_TIME: {
                const QTime t = plan.value.toTime();
                writeAt<ISC_TIME>(buffer.data(), offset, util->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10));
                break;
            }
            case SQL_TIMESTAMP: {
                const QDateTime dt = plan.value.toDateTime();
                ISC_TIMESTAMP ts;
                ts.timestamp_date = util->encodeDate(dt.date().year(), dt.date().month(), dt.date().day());
                ts.timestamp_time = util->encodeTime(dt.time().hour(), dt.time().minute(), dt.time().second(),
                                                     dt.time().msec() * 10);
                writeAt<ISC_TIMESTAMP>(buffer.data(), offset, ts);
                break;
            }
            case SQL_VARYING:
                writeAt<unsigned short>(buffer.data(), offset, static_cast<unsigned short>(plan.bytes.size()));
                std::memcpy(buffer.data() + offset + 2, plan.bytes.constData(), size_t(plan.bytes.size()));
                break;
            case SQL_BLOB:
                writeBlob(plan.bytes, buffer.data() + offset);
                break;
            default:
                break;
            }
        }
        status.check(context);
    } catch (...) {
        meta->release();
        throw;
    }
    *metadata = meta;
    return buffer;
}

void Statement::execute()
{
    prepare();
    closeCursor();
    m_singletonPending = false;
    m_hasRow = false;
    Transaction &tr = transaction();
    Attachment &att = tr.attachment();
    const QString context = QStringLiteral("running «%1»").arg(m_sql.simplified().left(200));
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    IMessageMetadata *input = nullptr;
    std::vector<unsigned char> inputBuffer;
    try {
        inputBuffer = buildInput(&input);
    } catch (const Error &) {
        if (m_commitAfterExecute) {
            tr.rollback();
        }
        throw;
    }
    void *inputData = inputBuffer.empty() ? nullptr : inputBuffer.data();
    if (isSelect()) {
        m_cursor = m_handle->openCursor(status.get(), tr.handle(), input, inputData, m_outputMetadata, 0);
    } else if (!m_columns.empty()) {
        m_handle->execute(status.get(), tr.handle(), input, inputData, m_outputMetadata, m_row.data());
        m_singletonPending = !status.failed();
    } else {
        m_handle->execute(status.get(), tr.handle(), input, inputData, nullptr, nullptr);
    }
    if (input) {
        input->release();
    }
    if (status.failed()) {
        m_cursor = nullptr;
        m_singletonPending = false;
        Error error = status.take(context);
        att.reportError(error);
        if (m_commitAfterExecute) {
            tr.rollback();
        }
        throw error;
    }
    if (m_commitAfterExecute && !isSelect()) {
        tr.commit();
    }
}

bool Statement::next()
{
    if (m_singletonPending) {
        m_singletonPending = false;
        m_hasRow = true;
        return true;
    }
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

bool Statement::executeFirst()
{
    execute();
    return next();
}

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

int Statement::requireColumn(const QString &name) const
{
    const int index = columnIndex(name);
    if (index < 0) {
        throw Error(QStringLiteral("no column %1").arg(name), 0, m_sql.simplified().left(200));
    }
    return index;
}

bool Statement::isNull(int index) const
{
    if (!m_hasRow || index < 0 || index >= columnCount()) {
        throw Error(QStringLiteral("no current row or column %1").arg(index), 0, m_sql.simplified().left(200));
    }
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
        return decodeText(reinterpret_cast<const char *>(row + c.offset), c.length, c.charset);
    case SQL_VARYING: {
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
        const QByteArray data = readBlob(row + c.offset);
        if (c.subType == 1 && c.charset != s_charsetOctets) {
            return decodeText(data.constData(), data.size(), c.charset);
        }
        return data;
    }
    default:
        return QVariant();
    }
}

int Statement::integer(int index, int fallback) const
{
    const QVariant v = value(index);
    bool ok = false;
    const int result = v.toInt(&ok);
    return ok ? result : fallback;
}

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
        return readBlob(row + c.offset);
    default:
        return Cp1251::fromUnicode(value(index).toString());
    }
}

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

QByteArray Statement::readBlob(const unsigned char *blobId) const
{
    Transaction &tr = transaction();
    Attachment &att = tr.attachment();
    // Made only on a failure: a search reads thousands of blobs.
    const auto context = [this] { return QStringLiteral("reading a blob of «%1»").arg(m_sql.simplified().left(200)); };
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    ISC_QUAD id;
    std::memcpy(&id, blobId, sizeof(id));
    IBlob *blob = att.handle()->openBlob(status.get(), tr.handle(), &id, 0, nullptr);
    status.check(context());
    const auto fail = [&]() -> Error {
        Error error = status.take(context());
        blob->release();
        att.reportError(error);
        return error;
    };
    // The blob's length, so that its segments land in place instead of growing a buffer.
    qsizetype total = 0;
    {
        const unsigned char items[] = {isc_info_blob_total_length, isc_info_end};
        unsigned char info[32] = {};
        blob->getInfo(status.get(), sizeof(items), items, sizeof(info), info);
        if (status.failed()) {
            throw fail();
        }
        if (info[0] == isc_info_blob_total_length) {
            const int length = info[1] | (info[2] << 8);
            for (int i = 0; i < length && i < 8; ++i) {
                total |= qsizetype(info[3 + i]) << (8 * i);
            }
        }
    }
    QByteArray result;
    result.resize(qMax<qsizetype>(total, 0));
    qsizetype filled = 0;
    for (;;) {
        if (filled == result.size()) {
            // Only a blob longer than it said it was gets here with more to come.
            result.resize(qMax<qsizetype>(2 * filled, 65536));
        }
        const unsigned room = unsigned(qMin<qsizetype>(result.size() - filled, 65535));
        unsigned length = 0;
        const int code = blob->getSegment(status.get(), room, result.data() + filled, &length);
        if (status.failed()) {
            throw fail();
        }
        if (code == IStatus::RESULT_OK || code == IStatus::RESULT_SEGMENT) {
            filled += length;
        } else {
            break;
        }
    }
    result.truncate(filled);
    blob->close(status.get());
    if (status.failed()) {
        blob->release();
    }
    return result;
}

void Statement::writeBlob(const QByteArray &data, unsigned char *blobId)
{
    Transaction &tr = transaction();
    Attachment &att = tr.attachment();
    const QString context = QStringLiteral("writing a blob of «%1»").arg(m_sql.simplified().left(200));
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    ISC_QUAD id;
    IBlob *blob = att.handle()->createBlob(status.get(), tr.handle(), &id, 0, nullptr);
    status.check(context);
    for (qsizetype pos = 0; pos < data.size(); pos += s_blobChunk) {
        const unsigned length = unsigned(qMin<qsizetype>(s_blobChunk, data.size() - pos));
        blob->putSegment(status.get(), length, data.constData() + pos);
        if (status.failed()) {
            Error error = status.take(context);
            blob->cancel(status.get());
            if (status.failed()) {
                blob->release();
            }
            throw error;
        }
    }
    blob->close(status.get());
    if (status.failed()) {
        Error error = status.take(context);
        blob->release();
        throw error;
    }
    std::memcpy(blobId, &id, sizeof(id));
}

RecordCounts Statement::recordCounts()
{
    RecordCounts counts;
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
    const unsigned char *p = buffer + 3;
    const unsigned char *end = p + (buffer[1] | (buffer[2] << 8));
    while (p + 3 <= end && *p != isc_info_end) {
        const unsigned char item = *p++;
        const int length = p[0] | (p[1] << 8);
        p += 2;
        qint64 value = 0;
        for (int i = 0; i < length && i < 8; ++i) {
            value |= qint64(p[i]) << (8 * i);
        }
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
