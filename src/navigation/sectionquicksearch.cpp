#include "sectionquicksearch.h"

#include <core/cp1251.h>
#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <schema/sectionkinds.h>

#include <QHash>
#include <QSet>

bool TQuickSearchHistory::add(const QString &text)
{
    if (text.isEmpty() || m_texts.contains(text)) {
        return false;
    }
    m_texts.prepend(text);
    return true;
}

TSectionQuickSearch::TSectionQuickSearch(TDM &dm)
    : m_dm(dm)
{
}

QString TSectionQuickSearch::normalise(const QString &typed)
{
    QString text = typed.trimmed();
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.replace(QStringLiteral("+ "), QStringLiteral("+"));
    text.replace(QStringLiteral(" +"), QStringLiteral("+"));
    return text;
}

bool TSectionQuickSearch::searchable(const QString &normalised)
{
    QString test = normalised;
    test.replace(QLatin1Char('+'), QLatin1Char(' '));
    return test.trimmed().size() > 1;
}

TQuickSearchCondition TSectionQuickSearch::condition(const QString &normalised)
{
    TQuickSearchCondition out;
    int words = 0;
    QString word;
    QString before = QStringLiteral("AND");
    const auto addWord = [&] {
        // One-letter words find too much to mean anything.
        if (word.size() > 1) {
            const QString name = QStringLiteral("W%1").arg(++words);
            // A word the base's code page cannot write is in no name: it stays in the condition,
            // so that AND and OR keep their meaning, as a term that holds for no row.
            const bool writable = Cp1251::canEncode(word);
            if (!out.sql.isEmpty()) {
                out.sql += QLatin1Char(' ') + before + QLatin1Char(' ');
                out.operators << before;
            }
            const QString value = word.toUpper();
            if (!writable) {
                out.sql += QStringLiteral("(1 = 0)");
            } else if (value.contains(QLatin1Char('\''))) {
                // The program keeps a typed apostrophe as a double quotation mark, while names that
                // came with the base may hold the apostrophe itself: either is found.
                out.sql += QStringLiteral("((upper(NAME) containing ?%1) or (upper(NAME) containing ?%1A))").arg(name);
                out.values.insert(name, QString(value).replace(QLatin1Char('\''), QLatin1Char('"')));
                out.values.insert(name + QLatin1Char('A'), value);
            } else {
                out.sql += QStringLiteral("(upper(NAME) containing ?%1)").arg(name);
                out.values.insert(name, value);
            }
        }
        word.clear();
    };
    for (const QChar c : normalised) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('+')) {
            addWord();
            before = c == QLatin1Char('+') ? QStringLiteral("OR") : QStringLiteral("AND");
        } else {
            word += c;
        }
    }
    addWord();
    return out;
}

bool TSectionQuickSearch::searchesKind(int kind)
{
    return !SectionKind::treeTable(kind).isEmpty() && kind != SectionKind::AdoptionDates && kind != SectionKind::Telephones;
}

void TSectionQuickSearch::keepReachable(Fb::Transaction &reader, int kind, QList<TFoundSection> &found)
{
    // A visible section below a hidden one is not in the tree: choosing it could open nothing.
    // The tree's shape is read in one pass rather than a walk a section.
    struct Row
    {
        int parent;
        bool visible;
    };
    QHash<int, Row> rows;
    Fb::Statement q(reader, QStringLiteral("select ID, PARENT_ID, VISIBLE from %1").arg(SectionKind::treeTable(kind)));
    q.execute();
    while (q.next()) {
        const int id = q.integer(0);
        rows.insert(id, {q.integer(1, id), q.isNull(2) || q.integer(2) == 1});
    }
    q.close();
    const auto reachable = [&rows](int id) {
        QSet<int> seen;
        while (!seen.contains(id)) {
            seen.insert(id);
            const auto row = rows.constFind(id);
            if (row == rows.cend() || !row->visible) {
                return false;
            }
            if (row->parent == id) {
                return true;
            }
            id = row->parent;
        }
        return false; // parents in a circle never reach the top
    };
    found.removeIf([&reachable](const TFoundSection &section) { return !reachable(section.Id); });
}

QList<TFoundSection> TSectionQuickSearch::find(int kind, const QString &typed)
{
    QList<TFoundSection> found;
    const QString normalised = normalise(typed);
    if (!searchesKind(kind) || !searchable(normalised)) {
        return found;
    }
    const TQuickSearchCondition where = condition(normalised);
    Fb::Transaction *reader = m_dm.TreeReadTransaction(kind);
    // Words of one letter only leave no condition: there is nothing to look for.
    if (where.isEmpty() || !reader) {
        return found;
    }
    QString sql = QStringLiteral("select ID, NAME from %1 where (VISIBLE = 1) and (%2)").arg(SectionKind::treeTable(kind), where.sql);
    if (kind == SectionKind::PersonalFolders) {
        // One user database keeps the folders of every base.
        sql += QStringLiteral(" and (BASE_ID = ?BASE_ID)");
    }
    try {
        Fb::Statement q(*reader, sql);
        for (auto it = where.values.cbegin(); it != where.values.cend(); ++it) {
            q.bind(it.key(), it.value());
        }
        if (kind == SectionKind::PersonalFolders) {
            q.bind(QStringLiteral("BASE_ID"), m_dm.baseId());
        }
        q.execute();
        while (q.next()) {
            QString name = q.text(1);
            name.replace(QLatin1Char('"'), QLatin1Char('\''));
            found.append({q.integer(0), name});
        }
        q.close();
        if (!found.isEmpty()) {
            keepReachable(*reader, kind, found);
        }
    } catch (const Fb::Error &error) {
        // A statement that fails finds nothing; the log keeps why.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSectionQuickSearch::find kind %1").arg(kind));
        found.clear();
    }
    return found;
}
