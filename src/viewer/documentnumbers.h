#pragma once

#include <QString>

#include <optional>

// What a document's number says about its stored text. Numbers are assigned in ranges by the
// publishers of the base, and the viewer treats each range's texts differently.
namespace DocumentNumbers {

// The stored text is a complete page, shown as stored.
constexpr bool isStoredPage(qint64 id)
{
    return (id >= 700000 && id <= 6699999) || (id >= 8000001 && id <= 12499999);
}

// The stored text may begin with a header showing the publisher's emblem from a web address.
constexpr bool mayHaveEmblemHeader(qint64 id)
{
    return (id >= 500000 && id <= 699999) || (id >= 6700000 && id <= 7999999);
}

// Stored pages whose links lead to documents (built-in pages have none).
constexpr bool storedPageFollowsLinks(qint64 id)
{
    return id >= 700000 && id <= 12500000 && !(id >= 6700000 && id <= 8000000);
}

// A document number given as text: decimal digits only, within the column's range.
inline std::optional<qint32> parse(const QString &text)
{
    if (text.isEmpty() || text.size() > 10) {
        return std::nullopt;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    const qint64 value = text.toLongLong();
    if (value > 2147483647) {
        return std::nullopt;
    }
    return qint32(value);
}

} // namespace DocumentNumbers
