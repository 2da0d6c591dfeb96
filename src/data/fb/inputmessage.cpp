/*
 * Turns the values bound by name into the single message the engine reads when a statement is
 * executed. It works in two passes, since a parameter's offset is known only once all types and
 * lengths are fixed: planParameter() first picks a wire type for each value and describes it to a
 * metadata builder, then write() copies the values into a buffer laid out by the finished
 * metadata. The Plan list carries the first pass's choices to the second, in statement order. An
 * error in either pass leaves as an exception, so the caller gets a whole message or none.
 */
#include "inputmessage.h"

#include "attachment.h"
#include "blob.h"
#include "environment.h"
#include "fberror.h"
#include "status.h"
#include "transaction.h"

#include <core/cp1251.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <firebird/Interface.h>

#include <cstring>

namespace Fb::detail {

using namespace Firebird;

namespace {

// Character set ids as the engine numbers them.
constexpr unsigned s_charsetOctets = 1;
constexpr unsigned s_charsetWin1251 = 52;
// In bytes, after conversion to the character set that is sent; planParameter() throws for
// anything longer.
constexpr unsigned s_longestText = 32765;

template<typename T>
void writeAt(unsigned char *buffer, unsigned offset, T value)
{
    // Copied bytewise because the buffer is a plain byte array and the offset need not suit a
    // direct store of T.
    std::memcpy(buffer + offset, &value, sizeof(T));
}

// One parameter: its value, the type it is sent as and, for texts and blobs, its bytes.
struct Plan
{
    // Also consulted in the second pass for the null flag, so a null keeps its plan but writes no
    // data.
    QVariant value;
    unsigned type = 0;
    QByteArray bytes;
};

// Chooses how parameter `i` is sent and describes it to the builder.
Plan planParameter(IMessageMetadata *native, IMetadataBuilder *builder, unsigned i, const QVariant &value, const QString &name,
                   Status &status, const QString &context)
{
    Plan plan;
    plan.value = value;
    // The lowest bit of an SQL type code only says that the value may be null; it is masked off so
    // that the code compares equal to the SQL_ constants.
    const unsigned nativeType = native->getType(status.get(), i) & ~1u;
    const unsigned nativeCharset = native->getCharSet(status.get(), i);
    const bool nativeText = nativeType == SQL_TEXT || nativeType == SQL_VARYING;
    const int typeId = value.typeId();
    unsigned length = 0;
    // An untyped null says nothing about its type, so the parameter keeps the type and length the
    // engine proposed. Null texts and byte arrays go on to the branches below and are flagged null
    // later.
    if (value.isNull() && typeId != QMetaType::QString && typeId != QMetaType::QByteArray) {
        plan.type = nativeType;
        length = native->getLength(status.get(), i);
    } else if (nativeType == SQL_BLOB) {
        plan.type = SQL_BLOB;
        // The message holds only the blob's id; the content travels separately through
        // writeBlob().
        length = sizeof(ISC_QUAD);
        plan.bytes = typeId == QMetaType::QByteArray ? value.toByteArray() : Cp1251::fromUnicode(value.toString());
    } else {
        switch (typeId) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // Integers of every width share one wire type, which leaves one case in write(); the
            // engine narrows the value to the column.
            plan.type = SQL_INT64;
            length = 8;
            break;
        case QMetaType::Bool:
            // A parameter that is not boolean receives 1 or 0 as an integer.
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
            plan.bytes = value.toByteArray();
            // For a text parameter the bytes are labelled with its own character set, so they are
            // taken as already encoded in it; elsewhere they are marked as having none.
            builder->setCharSet(status.get(), i, nativeText ? nativeCharset : s_charsetOctets);
            break;
        // Strings and all types not listed above go as their text, which the engine converts: a
        // string "12" bound to an integer column arrives as 12.
        default:
            plan.type = SQL_VARYING;
            plan.bytes = Cp1251::fromUnicode(value.toString());
            builder->setCharSet(status.get(), i, s_charsetWin1251);
            break;
        }
        if (plan.type == SQL_VARYING) {
            // An empty text is still described with length 1, while its real length of 0 goes into
            // the prefix that write() stores.
            length = unsigned(qMax<qsizetype>(plan.bytes.size(), 1));
            if (length > s_longestText) {
                throw Error(QStringLiteral("the value of %1 is too long (%2 bytes)").arg(name).arg(length), 0, context);
            }
        }
    }
    // Setting the lowest bit again declares the parameter nullable, which the null flag in the
    // message relies on.
    builder->setType(status.get(), i, plan.type | 1u);
    builder->setLength(status.get(), i, length);
    if (plan.type == SQL_INT64) {
        // The builder starts from the engine's own description, which may carry a scale. With
        // scale -2 left in place, a bound 5 would be read as 0.05.
        builder->setScale(status.get(), i, 0);
    }
    status.check(context);
    return plan;
}

// Puts a planned value into the message at its place.
void write(unsigned char *buffer, unsigned offset, const Plan &plan, Transaction &transaction, const QString &sql)
{
    IUtil *util = Environment::master()->getUtilInterface();
    switch (plan.type) {
    case SQL_INT64:
        writeAt<qint64>(buffer, offset, plan.value.toLongLong());
        break;
    case SQL_BOOLEAN:
        writeAt<unsigned char>(buffer, offset, plan.value.toBool() ? FB_TRUE : FB_FALSE);
        break;
    case SQL_DOUBLE:
        writeAt<double>(buffer, offset, plan.value.toDouble());
        break;
    case SQL_TYPE_DATE: {
        const QDate d = plan.value.toDate();
        writeAt<ISC_DATE>(buffer, offset, util->encodeDate(d.year(), d.month(), d.day()));
        break;
    }
    case SQL_TYPE_TIME: {
        const QTime t = plan.value.toTime();
        // The engine counts time in ten-thousandths of a second, so 250 ms becomes 2500.
        writeAt<ISC_TIME>(buffer, offset, util->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10));
        break;
    }
    case SQL_TIMESTAMP: {
        const QDateTime dt = plan.value.toDateTime();
        ISC_TIMESTAMP ts;
        ts.timestamp_date = util->encodeDate(dt.date().year(), dt.date().month(), dt.date().day());
        ts.timestamp_time = util->encodeTime(dt.time().hour(), dt.time().minute(), dt.time().second(), dt.time().msec() * 10);
        writeAt<ISC_TIMESTAMP>(buffer, offset, ts);
        break;
    }
    case SQL_VARYING:
        // A varying text is a two-byte length followed by the bytes: "abc" takes 3 in the prefix
        // and three bytes from offset + 2. The length limit in planParameter() keeps the size
        // within the prefix.
        writeAt<unsigned short>(buffer, offset, static_cast<unsigned short>(plan.bytes.size()));
        std::memcpy(buffer + offset + 2, plan.bytes.constData(), size_t(plan.bytes.size()));
        break;
    case SQL_BLOB:
        // Creates the blob in the transaction and has its id placed in the message.
        writeBlob(transaction, plan.bytes, buffer + offset, sql);
        break;
    default:
        break;
    }
}

} // namespace

InputMessage buildInputMessage(IStatement *statement, const QList<QString> &positions, const QHash<QString, QVariant> &values,
                               Transaction &transaction, const QString &sql)
{
    Attachment &att = transaction.attachment();
    Status status([&att](const Error &e) { att.reportError(e); });
    const QString context = QStringLiteral("binding «%1»").arg(sql.simplified().left(200));
    const Handle<IMessageMetadata> native(statement->getInputMetadata(status.get()));
    status.check(context);
    const unsigned count = native->getCount(status.get());
    if (count == 0) {
        return {};
    }
    // The names are matched to parameters purely by position, so a differing count would bind
    // values to the wrong places.
    if (count != unsigned(positions.size())) {
        throw Error(QStringLiteral("the statement has %1 parameters, the text names %2").arg(count).arg(positions.size()), 0,
                    context);
    }

    std::vector<Plan> plans;
    plans.reserve(count);
    const Handle<IMetadataBuilder> builder(native->getBuilder(status.get()));
    status.check(context);
    for (unsigned i = 0; i < count; ++i) {
        const QString &name = positions[int(i)];
        const auto found = values.constFind(name);
        // A name that was never bound is an error, whereas one bound to a null QVariant is found
        // here and sent as NULL.
        if (found == values.constEnd()) {
            throw Error(QStringLiteral("parameter %1 has no value").arg(name), 0, context);
        }
        plans.push_back(planParameter(native.get(), builder.get(), i, *found, name, status, context));
    }
    InputMessage message;
    // Offsets, null offsets and the total length come from this finished metadata, not from the
    // engine's original description.
    message.metadata.reset(builder->getMetadata(status.get()));
    status.check(context);

    IMessageMetadata *meta = message.metadata.get();
    message.buffer.assign(meta->getMessageLength(status.get()), 0);
    for (unsigned i = 0; i < count; ++i) {
        const Plan &plan = plans[i];
        const unsigned offset = meta->getOffset(status.get(), i);
        const unsigned nullOffset = meta->getNullOffset(status.get(), i);
        const bool isNull = plan.value.isNull();
        // The null flag is a separate short beside the value: -1 for null, 0 for a value.
        writeAt<short>(message.buffer.data(), nullOffset, isNull ? -1 : 0);
        if (!isNull) {
            write(message.buffer.data(), offset, plan, transaction, sql);
        }
    }
    status.check(context);
    return message;
}

} // namespace Fb::detail
