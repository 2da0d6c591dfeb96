/*
 * Reads section trees out of their database tables and turns rows into nodes ready to show, one
 * level at a time. The top level is asked for first, then the children of a node by its number and
 * name; both build a select and hand it to one shared reader that fills in names, counts and
 * captions. The administrator and sorting switches are consulted as each select is built, so
 * changing them affects later reads only. A separate climb from a section to its top yields the
 * chain of numbers needed to open the tree down to it. Executed statements are counted, and the
 * first database damage met is remembered.
 */
#include "sectionsource.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <schema/sectionkinds.h>

#include <QCoreApplication>
#include <QSet>

namespace {

// Ordered by month, so month 1 is entry 0. The entries are only marked for translation here; the
// lookup happens on use, and its context must stay "TSectionSource" for the marked texts to be
// found.
constexpr const char *s_months[] = {
    QT_TRANSLATE_NOOP("TSectionSource", "январь"),   QT_TRANSLATE_NOOP("TSectionSource", "февраль"),
    QT_TRANSLATE_NOOP("TSectionSource", "март"),     QT_TRANSLATE_NOOP("TSectionSource", "апрель"),
    QT_TRANSLATE_NOOP("TSectionSource", "май"),      QT_TRANSLATE_NOOP("TSectionSource", "июнь"),
    QT_TRANSLATE_NOOP("TSectionSource", "июль"),     QT_TRANSLATE_NOOP("TSectionSource", "август"),
    QT_TRANSLATE_NOOP("TSectionSource", "сентябрь"), QT_TRANSLATE_NOOP("TSectionSource", "октябрь"),
    QT_TRANSLATE_NOOP("TSectionSource", "ноябрь"),   QT_TRANSLATE_NOOP("TSectionSource", "декабрь"),
};

} // namespace

TSectionSource::TSectionSource(TDM &dm)
    : m_dm(dm)
{
}

QString TSectionSource::monthName(int month)
{
    // Guards the array index: 0, which toInt() gives for a name that is not a number, comes back
    // as "0" instead of reading outside the table.
    if (month < 1 || month > 12) {
        return QString::number(month);
    }
    return QCoreApplication::translate("TSectionSource", s_months[month - 1]);
}

QString TSectionSource::userMainLevel()
{
    return QCoreApplication::translate("TSectionSource", "Личные папки");
}

// Cuts a trailing bracketed number off a stored name, so that a count added to the caption does
// not stand beside an old one. Personal folders and reference books keep their names whole.
QString TSectionSource::cleanName(const QString &name, int kind)
{
    if (kind == SectionKind::PersonalFolders || kind == SectionKind::ReferenceBooks) {
        return name;
    }
    // Both searches take the first bracket of their sort, and the first "]" must also be the last
    // character. "Name [5]" has "[" at 5 and "]" at 7, so it becomes "Name " with its space kept;
    // "A [x] [5]" closes early and stays whole.
    const qsizetype close = name.indexOf(QLatin1Char(']'));
    const qsizetype open = name.indexOf(QLatin1Char('['));
    if (!name.endsWith(QLatin1Char(']')) || close != name.size() - 1 || open < 0 || open + 1 >= name.size()) {
        return name;
    }
    // Only the first character after "[" decides: "[12]" is cut, "[0]" and "[x]" stay.
    const QChar digit = name.at(open + 1);
    if (digit >= QLatin1Char('1') && digit <= QLatin1Char('9')) {
        return name.left(open);
    }
    return name;
}

// Runs a select and makes one node of each row. `values` must name the parameters of `sql`;
// `parentId` is 0 for a top-level read, which changes how personal folders and dates are
// captioned. Without a reader the list is empty.
QList<TSectionNode> TSectionSource::read(int kind, const QString &sql, const QVariantMap &values, bool showCounts, bool treeMode,
                                         int parentId, const QString &parentName)
{
    QList<TSectionNode> nodes;
    Fb::Transaction *reader = m_dm.TreeReadTransaction(kind);
    if (!reader) {
        return nodes;
    }
    try {
        Fb::Statement q(*reader, sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            q.bind(it.key(), it.value());
        }
        // Counted before execution, so a statement that fails while executing counts too.
        ++m_queries;
        q.execute();
        // Not every table need have these two columns: a missing or null VISIBLE counts as
        // visible, and a missing DOCCOUNT gives -1.
        const int visibleColumn = q.columnIndex(QStringLiteral("VISIBLE"));
        const int docCountColumn = q.columnIndex(QStringLiteral("DOCCOUNT"));
        while (q.next()) {
            TSectionNode node;
            TSectionRef &rec = node.Rec;
            rec.Id = q.integer(QStringLiteral("ID"));
            rec.ParentId = q.integer(QStringLiteral("PARENT_ID"), rec.Id);
            rec.Kind = quint8(kind);
            rec.Visible = quint8(visibleColumn < 0 || q.isNull(visibleColumn) ? 1 : q.integer(visibleColumn, 1));
            // -1 means the count is not known here; since captions show only counts above zero,
            // such a section never gets a bracket.
            rec.DocCount = kind == SectionKind::PersonalFolders || docCountColumn < 0 ? -1 : q.integer(docCountColumn, 0);
            node.ItemsCount = q.integer(QStringLiteral("ITEMSCOUNT"), 0);
            QString name = q.text(QStringLiteral("NAME"));
            name.replace(QLatin1Char('"'), QLatin1Char('\''));
            rec.Name = cleanName(name, kind);
            // The top row of the personal folders is shown under a fixed translated title,
            // whatever name is stored.
            const bool personalRoot = kind == SectionKind::PersonalFolders && parentId == 0;
            if (personalRoot) {
                rec.Name = userMainLevel();
                node.Caption = rec.Name;
            } else if (kind == SectionKind::AdoptionDates && parentId != 0) {
                // Below the top level a date section's name is a month number: "3" under a parent
                // named "2004" is captioned "март 2004".
                node.Caption = monthName(rec.Name.trimmed().toInt()) + QLatin1Char(' ') + parentName;
            } else if (showCounts && rec.DocCount > 0) {
                node.Caption = rec.Name + QStringLiteral(" [") + QString::number(rec.DocCount) + QLatin1Char(']');
            } else {
                node.Caption = rec.Name;
            }
            // Picture 0 goes to a tree node with children, 1 to everything else. A flat list also
            // drops the child count, so its rows do not look expandable.
            node.StatePicture = treeMode && node.ItemsCount > 0 ? 0 : 1;
            if (!treeMode) {
                node.ItemsCount = 0;
            }
            nodes.append(node);
        }
    } catch (const Fb::Error &error) {
        // A tree that cannot be read keeps what was read so far.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSectionSource::read kind %1").arg(kind));
        // Only the first damage message is kept; later ones do not overwrite it.
        if (m_damage.isEmpty() && TDM::isDamage(error)) {
            m_damage = error.message();
        }
    }
    return nodes;
}

QList<TSectionNode> TSectionSource::topLevel(int kind, bool showCounts, bool listMode)
{
    const QString table = SectionKind::treeTable(kind);
    if (table.isEmpty()) {
        return {};
    }
    // The flat list exists for these two kinds only; for others `listMode` has no effect.
    const bool list = listMode && (kind == SectionKind::DocumentTypes || kind == SectionKind::Publishers);
    QString where;
    QString order = QStringLiteral("SORTINDEX, ID");
    switch (kind) {
    case SectionKind::DocumentTypes:
    case SectionKind::Publishers:
        // The list takes sections from all levels, by name. Outside the administrator's view it
        // leaves out the self-parented top rows, which there serve only as headings for the tree.
        if (list) {
            where = AdminView ? QString() : QStringLiteral("where not(ID = 9999) and not(ID = PARENT_ID) and (VISIBLE = 1)");
            order = QStringLiteral("NAME collate PXW_CYRL");
        } else {
            where = AdminView ? QStringLiteral("where (PARENT_ID = ID)")
                              : QStringLiteral("where (not(ID = 9999)) and (PARENT_ID = ID) and (VISIBLE = 1)");
        }
        break;
    case SectionKind::Templates:
    case SectionKind::Consultations:
    case SectionKind::CourtPractice:
    case SectionKind::ReferenceBooks:
    case SectionKind::Regions:
        where = AdminView ? QStringLiteral("where (ID <> 99998) and (PARENT_ID = ID)") : QStringLiteral("where (PARENT_ID = ID) and (VISIBLE = 1)");
        break;
    case SectionKind::AdoptionDates:
        where = AdminView ? QStringLiteral("where (PARENT_ID = ID)") : QStringLiteral("where (PARENT_ID = ID) and (VISIBLE = 1)");
        order = QStringLiteral("NAME desc");
        break;
    default:
        where = AdminView ? QStringLiteral("where (PARENT_ID = ID)") : QStringLiteral("where (PARENT_ID = ID) and (VISIBLE = 1)");
        break;
    }
    const QString sql = QStringLiteral("select * from %1 %2 order by %3").arg(table, where, order);
    return read(kind, sql, {}, showCounts, !list, 0, QString());
}

// `parentName` is used only to caption months, and `parentId` must not be 0, which the reader
// takes for a top-level read.
QList<TSectionNode> TSectionSource::children(int kind, int parentId, const QString &parentName, bool showCounts)
{
    const QString table = SectionKind::treeTable(kind);
    if (table.isEmpty()) {
        return {};
    }
    QString order = QStringLiteral("SORTINDEX, ID");
    if (kind == SectionKind::Catalog || kind == SectionKind::DocumentTypes || kind == SectionKind::Publishers) {
        // The catalog is always sorted by name; document types and publishers follow the sorting
        // switch.
        order = SortTree || kind == SectionKind::Catalog ? QStringLiteral("NAME collate PXW_CYRL") : QStringLiteral("SORTINDEX, ID");
    } else if (kind == SectionKind::Templates) {
        order = QStringLiteral("NAME collate PXW_CYRL");
    }
    // Children are the rows naming the section as parent, never the section itself: a row that is
    // its own parent is a top-level section and must not nest inside itself.
    QString where = QStringLiteral("where (not(PARENT_ID = ID)) and (PARENT_ID = ?PARENT)");
    if (!AdminView) {
        where += QStringLiteral(" and (VISIBLE = 1)");
    }
    QVariantMap values {{QStringLiteral("PARENT"), parentId}};
    // The user database holds folders of several bases, so the parent alone does not select the
    // right ones.
    if (kind == SectionKind::PersonalFolders) {
        where += QStringLiteral(" and (BASE_ID = ?BASE_ID)");
        values.insert(QStringLiteral("BASE_ID"), m_dm.baseId());
    }
    const QString sql = QStringLiteral("select * from %1 %2 order by %3").arg(table, where, order);
    return read(kind, sql, values, showCounts, true, parentId, parentName);
}

// Climbs from the section to its self-parented top and returns the numbers top first: for 7 below
// top section 3 the list grows from [7] to [3, 7]. Hidden sections break the climb even in the
// administrator's view. A broken chain gives an empty list, never a partial one.
QList<int> TSectionSource::pathTo(int kind, int id)
{
    QList<int> path;
    Fb::Transaction *reader = m_dm.TreeReadTransaction(kind);
    const QString table = SectionKind::treeTable(kind);
    if (!reader || table.isEmpty()) {
        return path;
    }
    QSet<int> seen;
    int current = id;
    try {
        Fb::Statement statement(*reader, QStringLiteral("select ID, PARENT_ID from %1 where (VISIBLE = 1) and (ID = ?ID)").arg(table));
        // One prepared statement serves every step, closed before it is bound again. The set of
        // visited numbers ends the loop when parents form a circle, such as 5 to 6 to 5.
        while (!seen.contains(current)) {
            seen.insert(current);
            statement.bind(QStringLiteral("ID"), current);
            ++m_queries;
            if (!statement.executeFirst() || statement.integer(0) <= 0) {
                statement.close();
                return path.isEmpty() ? path : QList<int>();
            }
            // A row without a parent falls back to its own number and so ends the climb as a top
            // section, matching how read() fills ParentId.
            const int parent = statement.integer(1, current);
            statement.close();
            path.prepend(current);
            if (parent == current) {
                return path;
            }
            current = parent;
        }
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSectionSource::pathTo kind %1 section %2").arg(kind).arg(id));
        return {};
    }
    return {}; // the parents go round in a circle: no way down from the top
}
