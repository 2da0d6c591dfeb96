/*
 * Rewrites the rows of the word index that one changed document affects, given its words before
 * and after the change. Titles and texts take the same path: both versions are split into word
 * forms, forms whose entry would not change are skipped, and for each other form the whole posting
 * list is read, edited in memory and written back. Title postings carry word positions, so a moved
 * word counts as a change; text postings hold identifiers only, so just a form gained or lost
 * matters.
 */
#include "indexupdate.h"

#include "postings.h"
#include "wordforms.h"

#include <core/packedblob.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

namespace Search::IndexUpdate {

namespace {

// The builder packs a row when that is smaller and it stays small enough to unpack at once.
constexpr qsizetype s_packLimit = 64 * 1024;

using TitlePositions = std::map<QByteArray, std::vector<std::int32_t>>;

// Positions count from 1 in the order the forms come, so a title giving the forms a, b, a yields a
// at 1 and 3, b at 2.
TitlePositions titlePositions(const QByteArray &title)
{
    TitlePositions out;
    std::int32_t position = 0;
    for (const QByteArray &form : WordForms::formsOf(title)) {
        out[form].push_back(++position);
    }
    return out;
}

// An absent text gives an empty set, so a body that stops being HTML loses all its forms and one
// that becomes HTML gains them.
QSet<QByteArray> textForms(const std::optional<QByteArray> &html)
{
    QSet<QByteArray> out;
    if (html) {
        WordForms::forEachHtmlForm(html->constData(), std::size_t(html->size()),
                                   [&out](const char *form, int length) { out.insert(QByteArray(form, length)); });
    }
    return out;
}

// The payload of every row of a form together (a form is one row, but an older index may hold more).
QByteArray readForm(Fb::Transaction &index, const QString &table, const QByteArray &form)
{
    Fb::Statement q(index, QStringLiteral("select DOCS from %1 where NAME = ?NAME").arg(table));
    q.bind(QStringLiteral("NAME"), form);
    q.execute();
    QByteArray payload;
    while (q.next()) {
        const std::optional<QByteArray> part = Postings::payload(q.bytes(0));
        if (!part) {
            throw std::runtime_error(QStringLiteral("the word index row %1 of %2 is damaged").arg(QString::fromLatin1(form.toHex()), table).toStdString());
        }
        // Rows are joined after unpacking, since each may be packed on its own.
        payload.append(*part);
    }
    return payload;
}

// Replaces every row of the form with at most one. The delete comes first so that several older
// rows merge into the new one instead of being read again beside it. An empty payload leaves no
// row.
int writeForm(Fb::Transaction &index, const QString &table, const QByteArray &form, const QByteArray &payload)
{
    Fb::Statement remove(index, QStringLiteral("delete from %1 where NAME = ?NAME").arg(table));
    remove.bind(QStringLiteral("NAME"), form);
    remove.execute();
    if (payload.isEmpty()) {
        return 1;
    }
    QByteArray stored = payload;
    // The limit applies to the unpacked size: 65,536 bytes, or 16,384 document identifiers in a
    // text payload.
    if (payload.size() <= s_packLimit) {
        const QByteArray packed = PackedBlob::pack(payload);
        if (packed.size() < payload.size()) {
            stored = packed;
        }
    }
    Fb::Statement insert(index, QStringLiteral("insert into %1 (NAME, DOCS) values (?NAME, ?DOCS)").arg(table));
    insert.bind(QStringLiteral("NAME"), form);
    insert.bind(QStringLiteral("DOCS"), stored);
    insert.execute();
    return 1;
}

int updateTitles(Fb::Transaction &index, const QString &table, qint32 id, const QByteArray &before, const QByteArray &after)
{
    if (before == after) {
        return 0;
    }
    const TitlePositions old = titlePositions(before);
    const TitlePositions now = titlePositions(after);
    QSet<QByteArray> forms;
    for (const auto &[form, positions] : old) {
        forms.insert(form);
    }
    for (const auto &[form, positions] : now) {
        forms.insert(form);
    }
    int written = 0;
    for (const QByteArray &form : forms) {
        const auto was = old.find(form);
        const auto is = now.find(form);
        // Equal position lists mean the stored record is already right; a word that only shifts
        // from position 2 to 3 is still rewritten.
        if (was != old.end() && is != now.end() && was->second == is->second) {
            continue;
        }
        const QByteArray payload = readForm(index, table, form);
        // Records in the order of their documents, this one's replaced.
        std::map<std::int32_t, std::vector<std::int32_t>> records;
        Postings::forEachTitleRecord(payload, [&records](std::int32_t doc, const char *positions, int count) {
            std::vector<std::int32_t> &list = records[doc];
            for (int i = 0; i < count; ++i) {
                list.push_back(Postings::readInt(positions + 4 * i));
            }
        });
        // Dropping the old record first covers a form the title has lost, and keeps old positions
        // from mixing with new ones.
        records.erase(id);
        if (is != now.end()) {
            records[id] = is->second;
        }
        QByteArray out;
        for (const auto &[doc, positions] : records) {
            Postings::appendTitleRecord(out, doc, positions);
        }
        written += writeForm(index, table, form, out);
    }
    return written;
}

int updateTexts(Fb::Transaction &index, qint32 id, const std::optional<QByteArray> &before, const std::optional<QByteArray> &after)
{
    if (before == after) {
        return 0;
    }
    const QSet<QByteArray> old = textForms(before);
    const QSet<QByteArray> now = textForms(after);
    int written = 0;
    QSet<QByteArray> forms = old;
    forms.unite(now);
    for (const QByteArray &form : std::as_const(forms)) {
        // Every form here comes from at least one version, so equal answers mean both hold it.
        if (old.contains(form) == now.contains(form)) {
            continue;
        }
        std::vector<std::int32_t> ids;
        Postings::forEachDocument(readForm(index, QStringLiteral("DOC_INDEX"), form), [&ids](std::int32_t doc) { ids.push_back(doc); });
        // With 4, 9, 12 stored and document 9 changed, this leaves 4, 12; if the form is still
        // held, 9 goes back in before 12, once and in ascending order.
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        if (now.contains(form)) {
            ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
        }
        QByteArray out;
        for (const std::int32_t doc : ids) {
            Postings::appendInt(out, doc);
        }
        written += writeForm(index, QStringLiteral("DOC_INDEX"), form, out);
    }
    return written;
}

} // namespace

// The before words must be those the index was built from: forms are compared only between the two
// versions, so a form missing from both keeps whatever postings it has.
int replaceDocument(Fb::Transaction &index, qint32 id, const TDocumentWords &before, const TDocumentWords &after)
{
    int written = updateTitles(index, QStringLiteral("TITLE_INDEX"), id, before.title, after.title);
    written += updateTitles(index, QStringLiteral("TITLE_INDEXRU"), id, before.titleRu, after.titleRu);
    written += updateTexts(index, id, before.html, after.html);
    return written;
}

} // namespace Search::IndexUpdate
