/*
 * Fills document requests for their four origins through one helper, and reads the emblem
 * exclusion list and checks documents against it.
 */
#include "records.h"

namespace {

TDocumentRequest request(TDocumentRequest::Origin origin, qint32 id, qint32 family, const QString &caption, const QStringList &words)
{
    TDocumentRequest out;
    out.id = id;
    out.family = family;
    out.caption = caption;
    out.words = words;
    out.origin = origin;
    return out;
}

} // namespace

TDocumentRequest TDocumentRequest::fromList(qint32 id, qint32 family, const QString &caption, const QStringList &words)
{
    return request(Origin::List, id, family, caption, words);
}

TDocumentRequest TDocumentRequest::fromLink(qint32 id, qint32 family, const QString &caption)
{
    return request(Origin::Link, id, family, caption, {});
}

TDocumentRequest TDocumentRequest::fromHistory(qint32 id, qint32 family, const QString &caption)
{
    return request(Origin::History, id, family, caption, {});
}

TDocumentRequest TDocumentRequest::fromEdition(qint32 id)
{
    // Only the id is known here, so the family stays 0 and the caption empty.
    return request(Origin::Edition, id, 0, QString(), {});
}

void TGerbInfo::load(const QString &text)
{
    // A new load replaces the earlier list instead of adding to it.
    Lines.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Trimming also takes off the CR of a CR LF row; blank rows are dropped.
        const QString entry = line.trimmed();
        if (!entry.isEmpty()) {
            Lines << entry;
        }
    }
}

bool TGerbInfo::ShowsEmblem(qint32 authorId, qint32 docTypeId) const
{
    // Whole lines are compared, so "A:12" excludes author 12 but not author 1. One match of either
    // kind hides the emblem; an empty list hides none.
    return !Lines.contains(QStringLiteral("A:%1").arg(authorId)) && !Lines.contains(QStringLiteral("D:%1").arg(docTypeId));
}
