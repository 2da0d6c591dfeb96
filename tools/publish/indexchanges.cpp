/*
 * Turns the old and new state of a document into index changes: its id goes under removed for the
 * forms of the old state and under added for the forms of the new one. The two titles and the text
 * are compared separately, so a change in one adds no entries for the others. Repeated calls with
 * the same map gather many documents into one entry per table and form.
 */
#include "indexchanges.h"

#include <search/wordforms.h>

#include <set>
#include <vector>

namespace {

using Update::BlockFile::IndexChange;
using Update::BlockFile::IndexTable;

IndexChange &changeOf(IndexChanges &changes, IndexTable table, const QByteArray &form)
{
    // operator[] makes the entry on first use and finds it afterwards, so ids added by earlier
    // calls stay in it.
    IndexChange &change = changes[{int(table), form}];
    change.table = table;
    change.form = form;
    return change;
}

void titleForms(const QByteArray &title, std::map<QByteArray, std::vector<qint32>> &out)
{
    // Positions count from 1 in callback order: the forms a, b, a give a {1, 3} and b {2}.
    qint32 position = 0;
    Search::WordForms::forEachForm(title.constData(), std::size_t(title.size()), [&](const char *form, int length) {
        out[QByteArray(form, length)].push_back(++position);
    });
}

std::set<QByteArray> textForms(const QByteArray &html)
{
    std::set<QByteArray> out;
    Search::WordForms::forEachHtmlForm(html.constData(), std::size_t(html.size()),
                                       [&](const char *form, int length) { out.insert(QByteArray(form, length)); });
    return out;
}

} // namespace

void addIndexChanges(qint32 id, const DocumentWords &before, const DocumentWords &after, IndexChanges &changes)
{
    for (int t = 0; t < 2; ++t) {
        const QByteArray oldTitle = before.present ? before.titles[t] : QByteArray();
        const QByteArray newTitle = after.present ? after.titles[t] : QByteArray();
        if (before.present == after.present && oldTitle == newTitle) {
            continue;
        }
        const IndexTable table = t == 0 ? IndexTable::Titles : IndexTable::TitlesRu;
        std::map<QByteArray, std::vector<qint32>> oldForms;
        std::map<QByteArray, std::vector<qint32>> newForms;
        titleForms(oldTitle, oldForms);
        titleForms(newTitle, newForms);
        // A form found in both titles lands in removed and in added, because its positions may
        // have moved.
        for (const auto &form : oldForms) {
            changeOf(changes, table, form.first).removed.push_back(id);
        }
        for (const auto &form : newForms) {
            changeOf(changes, table, form.first).added.push_back({id, form.second});
        }
    }
    const bool hadText = before.present && before.html;
    const bool hasText = after.present && after.html;
    // Two bodies that are not HTML but differ get past this test; both loops below then run over
    // empty sets.
    if (hadText == hasText && before.body == after.body) {
        return;
    }
    for (const QByteArray &form : hadText ? textForms(before.body) : std::set<QByteArray>()) {
        changeOf(changes, IndexTable::Texts, form).removed.push_back(id);
    }
    for (const QByteArray &form : hasText ? textForms(after.body) : std::set<QByteArray>()) {
        // Text forms carry the id with an empty position list, unlike title forms.
        changeOf(changes, IndexTable::Texts, form).added.push_back({id, {}});
    }
}

