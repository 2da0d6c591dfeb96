/*
 * Changes the section trees held in database tables and the links between sections and documents.
 * An edit first refuses what needs no database to judge, then runs as a lambda inside inWriter,
 * which opens a writing transaction, commits only a done result and turns a database error into a
 * failed one. Inside, rowOf confirms the section exists, siblings and subtree read the tree, and
 * the recount methods refresh stored counts, so they must follow the writes they count. A
 * top-level section is its own parent. Personal folders of several bases share one table and are
 * told apart by BASE_ID.
 */
#include "sectioneditor.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <schema/sectionkinds.h>

#include <QSet>
#include <QVariantMap>

namespace {

// The documents of these kinds are a column of the article, not rows of a relation table.
bool byArticleColumn(int kind)
{
    return kind == SectionKind::DocumentTypes || kind == SectionKind::Publishers;
}

// Meaningful only after byArticleColumn has said yes: any kind other than document types gets the
// publisher's column, so an unchecked call would write to AUTHOR_ID.
QString articleColumn(int kind)
{
    return kind == SectionKind::DocumentTypes ? QStringLiteral("DOCTYPE_ID") : QStringLiteral("AUTHOR_ID");
}

// The gate of the writing methods. Table names are put into the SQL text with arg(), so a kind
// without a tree table has to be turned away before a statement is built.
bool editable(int kind)
{
    return !SectionKind::treeTable(kind).isEmpty() && kind != SectionKind::AdoptionDates && kind != SectionKind::Telephones;
}

// Runs one statement with named parameters. A database error is not handled here: it travels up to
// inWriter and ends the whole edit.
void exec(Fb::Transaction &t, const QString &sql, const QVariantMap &values, qint64 *changed = nullptr)
{
    Fb::Statement q(t, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        q.bind(it.key(), it.value());
    }
    q.execute();
    if (changed) {
        // The counts exist only after execution. Their sum serves updates, deletes and "insert ...
        // select" alike, which is how callers notice that no row matched or how many links were
        // copied.
        const Fb::RecordCounts counts = q.recordCounts();
        *changed = counts.inserted + counts.updated + counts.deleted;
    }
}

int count(Fb::Transaction &t, const QString &sql, const QVariantMap &values)
{
    Fb::Statement q(t, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        q.bind(it.key(), it.value());
    }
    return q.executeFirst() ? q.integer(0, 0) : 0;
}

} // namespace

TSectionEditor::TSectionEditor(TDM &dm)
    : m_dm(dm)
{
}

// Section 1 of the personal folders is the root shared by all bases, so the edits of a single
// section guard it by this test.
bool TSectionEditor::isPersonalRoot(int kind, qint32 id)
{
    return kind == SectionKind::PersonalFolders && id == 1;
}

bool TSectionEditor::isFixedCatalogSection(int kind, qint32 id)
{
    return kind == SectionKind::Catalog && id >= 13000000;
}

// Outside the personal folders the limit is exclusive: 99999 stays, 100000 may go. In the catalog
// there is an upper bound too, as 13000000 and above are fixed. A personal folder may have a low
// number such as 2, but 1 and 9999 are kept in that tree as well.
bool TSectionEditor::mayDelete(int kind, qint32 id)
{
    if (isPersonalRoot(kind, id) || isFixedCatalogSection(kind, id) || id == 9999) {
        return false;
    }
    // The delivered sections of the main trees lie at or below 99999.
    return kind == SectionKind::PersonalFolders || id > 99999;
}

QString TSectionEditor::notDeletable()
{
    return tr("Даную ветку удалить невозможно");
}

// Trims the ends and turns apostrophes into double quotes, so " l'art " is stored as l"art. A name
// of spaces alone becomes empty, which is why add and rename test the result and not the name they
// were given.
QString TSectionEditor::storedName(const QString &name)
{
    QString stored = name.trimmed();
    stored.replace(QLatin1Char('\''), QLatin1Char('"'));
    return stored;
}

TSectionEdit TSectionEditor::gone()
{
    return TSectionEdit::failed(tr("Раздел не найден: возможно, его уже удалили."));
}

// The returned text contains the parameter ?BASE_ID. Whoever appends it for personal folders must
// also bind BASE_ID; for other kinds there is nothing to bind.
QString TSectionEditor::baseCondition(int kind) const
{
    return kind == SectionKind::PersonalFolders ? QStringLiteral(" and (BASE_ID = ?BASE_ID)") : QString();
}

// Picks the database by kind and hands the new transaction to the caller. A null pointer means
// that database is not connected, and inWriter reports it.
std::unique_ptr<Fb::Transaction> TSectionEditor::writer(int kind)
{
    Fb::Attachment &database = SectionKind::inUserDatabase(kind) ? m_dm.DataBaseUser : m_dm.DataBase;
    if (!database.isConnected()) {
        return {};
    }
    return std::make_unique<Fb::Transaction>(database, Fb::TransactionKind::Writer);
}

// The frame shared by the edits. The statements made inside `work` are locals of the lambda, so
// they are gone before the commit. `place` is used only for the error log.
template<typename Work>
TSectionEdit TSectionEditor::inWriter(int kind, const QString &place, Work &&work)
{
    const std::unique_ptr<Fb::Transaction> t = writer(kind);
    if (!t) {
        return TSectionEdit::failed(tr("База данных не подключена."));
    }
    // An edit that is not done leaves nothing: its transaction ends without a commit.
    try {
        TSectionEdit edit = work(*t);
        // A refused or failed result returned by `work` skips the commit just as an exception
        // does, so a lambda may give up halfway after it has already written rows. The commit
        // stands inside the try block, so an error in committing is logged and returned as a
        // failure too.
        if (edit.done()) {
            t->commit();
        }
        return edit;
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), place);
        return TSectionEdit::failed(error.message());
    }
}

// Fills `row` only when it returns true. Edits call it first inside their transaction, because the
// section may have been deleted since the tree on the screen was read.
bool TSectionEditor::rowOf(Fb::Transaction &t, int kind, qint32 id, Row &row)
{
    // A personal folder of another base is not there for this one; the shared root is.
    QString sql = QStringLiteral("select ID, PARENT_ID from %1 where ID = ?ID").arg(SectionKind::treeTable(kind));
    QVariantMap values {{QStringLiteral("ID"), id}};
    if (kind == SectionKind::PersonalFolders && id != 1) {
        sql += baseCondition(kind);
        values.insert(QStringLiteral("BASE_ID"), m_dm.baseId());
    }
    Fb::Statement q(t, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        q.bind(it.key(), it.value());
    }
    if (!q.executeFirst()) {
        return false;
    }
    row.id = q.integer(0);
    row.parent = q.integer(1, row.id);
    return true;
}

// Lists the children of `parent` in display order; 0 asks for the top level. ID breaks ties
// between equal SORTINDEX values, so the order is the same at each reading.
QList<qint32> TSectionEditor::siblings(Fb::Transaction &t, int kind, qint32 parent)
{
    const QString table = SectionKind::treeTable(kind);
    QString sql;
    QVariantMap values;
    // Top-level rows point at themselves, so they are found by ID = PARENT_ID. The other query has
    // to exclude that same case, or a top-level section would appear among its own children.
    if (parent == 0) {
        sql = QStringLiteral("select ID from %1 where ID = PARENT_ID order by SORTINDEX, ID").arg(table);
    } else {
        sql = QStringLiteral("select ID from %1 where PARENT_ID = ?PARENT and ID <> PARENT_ID%2 order by SORTINDEX, ID")
                  .arg(table, baseCondition(kind));
        values.insert(QStringLiteral("PARENT"), parent);
        if (kind == SectionKind::PersonalFolders) {
            values.insert(QStringLiteral("BASE_ID"), m_dm.baseId());
        }
    }
    Fb::Statement q(t, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        q.bind(it.key(), it.value());
    }
    q.execute();
    QList<qint32> ids;
    while (q.next()) {
        ids << q.integer(0);
    }
    return ids;
}

// Collects the section and everything below it, level by level. The section itself is always
// first, even if it has no row, so callers can use the list both for "is it inside" tests and for
// deleting.
QList<qint32> TSectionEditor::subtree(Fb::Transaction &t, int kind, qint32 id)
{
    // Every row below, whatever its base: a subtree left behind could never be reached again.
    Fb::Statement q(t, QStringLiteral("select ID from %1 where PARENT_ID = ?PARENT and ID <> PARENT_ID").arg(SectionKind::treeTable(kind)));
    QList<qint32> out {id};
    QSet<qint32> seen {id};
    // The list grows while it is walked, so the size is read again at each step. If 10 holds 11
    // and 12, and 11 holds 13, the result is 10, 11, 12, 13. `seen` ends the walk when rows form a
    // ring of parents.
    for (qsizetype i = 0; i < out.size(); ++i) {
        q.bind(QStringLiteral("PARENT"), out.at(i));
        q.execute();
        while (q.next()) {
            const qint32 child = q.integer(0);
            if (!seen.contains(child)) {
                seen.insert(child);
                out << child;
            }
        }
        // The one statement is run again for the next parent, so its finished cursor is closed
        // first.
        q.close();
    }
    return out;
}

// Numbers the rows by their position in `ids`, from 0 without gaps. The list must hold the full
// set of siblings, otherwise those left out keep old numbers that mix with the new ones.
void TSectionEditor::writeOrder(Fb::Transaction &t, int kind, const QList<qint32> &ids)
{
    Fb::Statement q(t, QStringLiteral("update %1 set SORTINDEX = ?SORTINDEX where ID = ?ID").arg(SectionKind::treeTable(kind)));
    for (qsizetype i = 0; i < ids.size(); ++i) {
        q.bind(QStringLiteral("SORTINDEX"), int(i));
        q.bind(QStringLiteral("ID"), ids.at(i));
        q.execute();
    }
}

// Counts direct children only. The condition c.ID <> t.ID matters for a top-level section: if 5
// holds 6 and 7, three rows have PARENT_ID 5, its own included, and the stored count must be 2.
void TSectionEditor::recountChildren(Fb::Transaction &t, int kind, qint32 id)
{
    // Whether a section can be opened is read from ITEMSCOUNT: it must follow every change of children.
    const QString table = SectionKind::treeTable(kind);
    exec(t,
         QStringLiteral(
             "update %1 t set ITEMSCOUNT = (select count(*) from %1 c where c.PARENT_ID = t.ID and c.ID <> t.ID) where t.ID = ?ID")
             .arg(table),
         {{QStringLiteral("ID"), id}});
}

// Sets the stored DOCCOUNT from the links as they now stand in this transaction. Kinds that list
// documents in neither of the two ways keep the value they have.
void TSectionEditor::recountDocuments(Fb::Transaction &t, int kind, qint32 id)
{
    const QString table = SectionKind::treeTable(kind);
    // DOC_ID = ID picks one row of each document family, so editions 100, 101 and 102 that share
    // DOC_ID 100 count as one document.
    if (byArticleColumn(kind)) {
        exec(t,
             QStringLiteral(
                 "update %1 t set DOCCOUNT = (select count(*) from ARTICLES a where a.DOC_ID = a.ID and a.%2 = t.ID) where t.ID = ?ID")
                 .arg(table, articleColumn(kind)),
             {{QStringLiteral("ID"), id}});
    } else if (SectionKind::listsByRelation(kind)) {
        exec(t,
             QStringLiteral("update %1 t set DOCCOUNT = (select count(*) from %2 r where r.RAZDEL_ID = t.ID) where t.ID = ?ID")
                 .arg(table, SectionKind::relationTable(kind)),
             {{QStringLiteral("ID"), id}});
    }
}

// Adds up links, not distinct documents: a document linked to two of the sections counts twice. A
// kind with neither an article column nor a relation table gives 0.
int TSectionEditor::linksOf(Fb::Transaction &t, int kind, const QList<qint32> &sections)
{
    QString sql;
    if (byArticleColumn(kind)) {
        sql = QStringLiteral("select count(*) from ARTICLES where DOC_ID = ID and %1 = ?ID").arg(articleColumn(kind));
    } else if (!SectionKind::relationTable(kind).isEmpty()) {
        sql = QStringLiteral("select count(*) from %1 where RAZDEL_ID = ?ID").arg(SectionKind::relationTable(kind));
    } else {
        return 0;
    }
    int total = 0;
    for (const qint32 id : sections) {
        total += count(t, sql, {{QStringLiteral("ID"), id}});
    }
    return total;
}

// Parent 0 asks for a top-level section. The new section goes last among its siblings, and its
// number is returned in the result's `id`.
TSectionEdit TSectionEditor::add(int kind, const QString &name, qint32 parent)
{
    const QString stored = storedName(name);
    if (!editable(kind) || stored.isEmpty()) {
        return TSectionEdit::refused(QString());
    }
    if (kind == SectionKind::PersonalFolders && parent == 0) {
        // Top-level rows are shared by every base: a base's folders begin below the root.
        parent = 1;
    }
    const QString table = SectionKind::treeTable(kind);
    return inWriter(kind, QStringLiteral("TSectionEditor::add kind %1").arg(kind), [&](Fb::Transaction &t) -> TSectionEdit {
        if (parent != 0) {
            Row row;
            if (!rowOf(t, kind, parent, row)) {
                return gone();
            }
        }
        // The number of siblings is the next free place in an order numbered from 0: with siblings
        // at 0, 1 and 2 the new section gets 3. It must be taken before the insert, or the new row
        // would count itself.
        const int last = siblings(t, kind, parent).size();
        QString sql;
        QVariantMap values {{QStringLiteral("NAME"), stored}, {QStringLiteral("SORTINDEX"), last}};
        if (parent == 0) {
            // The database makes a row inserted without a parent its own parent.
            sql = QStringLiteral("insert into %1 (NAME, VISIBLE, SORTINDEX) values (?NAME, 1, ?SORTINDEX) returning ID").arg(table);
        } else if (kind == SectionKind::PersonalFolders) {
            sql = QStringLiteral("insert into %1 (NAME, PARENT_ID, BASE_ID, VISIBLE, SORTINDEX) "
                                 "values (?NAME, ?PARENT_ID, ?BASE_ID, 1, ?SORTINDEX) returning ID")
                      .arg(table);
            values.insert(QStringLiteral("BASE_ID"), m_dm.baseId());
        } else {
            sql = QStringLiteral(
                      "insert into %1 (NAME, PARENT_ID, VISIBLE, SORTINDEX) values (?NAME, ?PARENT_ID, 1, ?SORTINDEX) returning ID")
                      .arg(table);
        }
        // Bound only when the chosen statement has the parameter: the top-level insert has no
        // ?PARENT_ID.
        if (parent != 0) {
            values.insert(QStringLiteral("PARENT_ID"), parent);
        }
        Fb::Statement insert(t, sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            insert.bind(it.key(), it.value());
        }
        insert.execute();
        qint32 id = 0;
        if (insert.next()) {
            id = insert.integer(0);
        }
        insert.close();
        // Without a number the caller could not address the new section, so the insert is given
        // up: a failed result keeps inWriter from committing it.
        if (id <= 0) {
            return TSectionEdit::failed(tr("База данных не выдала номер нового раздела."));
        }
        if (parent != 0) {
            recountChildren(t, kind, parent);
        }
        TSectionEdit done;
        done.id = id;
        return done;
    });
}

// Skips rowOf and lets the update tell whether the section is there. With the base condition in
// the WHERE clause, a folder of another base matches no row and is reported as gone.
TSectionEdit TSectionEditor::rename(int kind, qint32 id, const QString &name)
{
    const QString stored = storedName(name);
    if (!editable(kind) || stored.isEmpty() || isPersonalRoot(kind, id) || isFixedCatalogSection(kind, id)) {
        return TSectionEdit::refused(QString());
    }
    return inWriter(kind, QStringLiteral("TSectionEditor::rename kind %1 section %2").arg(kind).arg(id), [&](Fb::Transaction &t) -> TSectionEdit {
        QVariantMap values {{QStringLiteral("NAME"), stored}, {QStringLiteral("ID"), id}};
        if (kind == SectionKind::PersonalFolders) {
            values.insert(QStringLiteral("BASE_ID"), m_dm.baseId());
        }
        qint64 changed = 0;
        exec(t, QStringLiteral("update %1 set NAME = ?NAME where ID = ?ID%2").arg(SectionKind::treeTable(kind), baseCondition(kind)),
             values, &changed);
        if (changed == 0) {
            return gone();
        }
        // The default result stands for success, and it is what makes inWriter commit.
        return {};
    });
}

// Moves a section by `step` places among its siblings. The guard lets the "none" section go up but
// not down.
TSectionEdit TSectionEditor::reorder(int kind, qint32 id, int step)
{
    if (!editable(kind) || isPersonalRoot(kind, id) || isFixedCatalogSection(kind, id) || (step > 0 && id == 9999)) {
        return TSectionEdit::refused(QString());
    }
    return inWriter(kind, QStringLiteral("TSectionEditor::reorder kind %1 section %2").arg(kind).arg(id), [&](Fb::Transaction &t) -> TSectionEdit {
        Row row;
        if (!rowOf(t, kind, id, row)) {
            return gone();
        }
        // Siblings are asked for with 0 for a top-level row, since its own number as the parent
        // would list its children instead.
        QList<qint32> order = siblings(t, kind, row.parent == row.id ? 0 : row.parent);
        const qsizetype at = order.indexOf(id);
        const qsizetype to = at + step;
        // Both ends are checked before `order` is indexed. Moving the first section up gives `to`
        // = -1; moving the last of three down gives 3, which equals the size.
        if (at < 0 || to < 0 || to >= order.size()) {
            return TSectionEdit::refused(QString()); // already first or last
        }
        // The root of the personal folders and the "none" section are never passed.
        const qint32 passed = order.at(to);
        if (isPersonalRoot(kind, passed) || passed == 9999) {
            return TSectionEdit::refused(QString());
        }
        // The whole level is renumbered rather than two values swapped, which also repairs gaps
        // and ties. Moving 20 up in 10, 20, 30 gives 20, 10, 30 with SORTINDEX 0, 1, 2.
        order.move(at, to);
        writeOrder(t, kind, order);
        return {};
    });
}

TSectionEdit TSectionEditor::moveUp(int kind, qint32 id)
{
    return reorder(kind, id, -1);
}

TSectionEdit TSectionEditor::moveDown(int kind, qint32 id)
{
    return reorder(kind, id, 1);
}

// Common part of moveToTopLevel and moveInto. Target 0 stands for the top level, which personal
// folders replace by their shared root.
TSectionEdit TSectionEditor::reparent(int kind, qint32 id, qint32 target, bool toTop)
{
    if (!editable(kind) || isPersonalRoot(kind, id) || isFixedCatalogSection(kind, id) || id == 9999) {
        return TSectionEdit::refused(QString());
    }
    if (toTop && kind == SectionKind::PersonalFolders) {
        target = 1;
    }
    return inWriter(kind, QStringLiteral("TSectionEditor::reparent kind %1 section %2").arg(kind).arg(id), [&](Fb::Transaction &t) -> TSectionEdit {
        Row row;
        if (!rowOf(t, kind, id, row)) {
            return gone();
        }
        // Remembered before the update, because it decides later whether there is an old parent
        // whose count has to be refreshed.
        const bool topLevel = row.parent == row.id;
        if ((toTop && target == 0 && topLevel) || (!toTop && target == row.parent && !topLevel)) {
            return TSectionEdit::refused(QString()); // already there
        }
        if (target != 0) {
            Row targetRow;
            if (!rowOf(t, kind, target, targetRow)) {
                return gone();
            }
            // A section never goes inside itself: it would leave the tree for good.
            if (subtree(t, kind, id).contains(target)) {
                return TSectionEdit::refused(tr("Раздел нельзя переместить в него самого или в его подраздел."));
            }
        }
        // The order at the new place is read before the row moves. Removing `id` first keeps it
        // from appearing twice if it is there already; it then goes last. Moving 7 under a section
        // holding 3 and 4 writes 3, 4, 7.
        QList<qint32> order = siblings(t, kind, target);
        order.removeAll(id);
        order << id;
        qint64 changed = 0;
        // A top-level section is stored as its own parent, so target 0 becomes the section's own
        // number here and never reaches the table.
        exec(t, QStringLiteral("update %1 set PARENT_ID = ?PARENT_ID where ID = ?ID").arg(SectionKind::treeTable(kind)),
             {{QStringLiteral("PARENT_ID"), target == 0 ? id : target}, {QStringLiteral("ID"), id}}, &changed);
        if (changed == 0) {
            return gone();
        }
        writeOrder(t, kind, order);
        // Both recounts follow the update, so the old parent has lost the child and the new one
        // has gained it. The top level has no row above it to count.
        if (!topLevel) {
            recountChildren(t, kind, row.parent);
        }
        if (target != 0) {
            recountChildren(t, kind, target);
        }
        return {};
    });
}

TSectionEdit TSectionEditor::moveToTopLevel(int kind, qint32 id)
{
    return reparent(kind, id, 0, true);
}

// The section itself is caught here without opening a transaction; targets deeper in its branch
// are found in reparent, which has to read the subtree.
TSectionEdit TSectionEditor::moveInto(int kind, qint32 id, qint32 target)
{
    if (target == id) {
        return TSectionEdit::refused(tr("Раздел нельзя переместить в него самого или в его подраздел."));
    }
    return reparent(kind, id, target, false);
}

// Copies one section under `parent` at position `place`, then its children by calling itself.
// `seen` holds the source sections already visited and `links` gathers the copied links of the
// whole branch. It returns the new number, or 0 if the source row is not there.
qint32 TSectionEditor::copyBranch(Fb::Transaction &t, int kind, qint32 id, qint32 parent, int place, QSet<qint32> &seen, int &links)
{
    seen.insert(id);
    const QString table = SectionKind::treeTable(kind);
    const bool personal = kind == SectionKind::PersonalFolders;
    Fb::Statement source(t, QStringLiteral("select NAME, VISIBLE from %1 where ID = ?ID").arg(table));
    source.bind(QStringLiteral("ID"), id);
    if (!source.executeFirst()) {
        return 0;
    }
    QVariantMap values {{QStringLiteral("NAME"), source.text(0)},
                        {QStringLiteral("VISIBLE"), source.integer(1, 1)},
                        {QStringLiteral("PARENT_ID"), parent},
                        {QStringLiteral("SORTINDEX"), place}};
    source.close();
    QString sql = personal ? QStringLiteral("insert into %1 (NAME, PARENT_ID, BASE_ID, VISIBLE, SORTINDEX) "
                                            "values (?NAME, ?PARENT_ID, ?BASE_ID, ?VISIBLE, ?SORTINDEX) returning ID")
                           : QStringLiteral("insert into %1 (NAME, PARENT_ID, VISIBLE, SORTINDEX) "
                                            "values (?NAME, ?PARENT_ID, ?VISIBLE, ?SORTINDEX) returning ID");
    if (personal) {
        values.insert(QStringLiteral("BASE_ID"), m_dm.baseId());
    }
    Fb::Statement insert(t, sql.arg(table));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        insert.bind(it.key(), it.value());
    }
    insert.execute();
    const qint32 copy = insert.next() ? insert.integer(0) : 0;
    insert.close();
    if (copy <= 0) {
        // Thrown rather than returned, so that a failure at any depth leaves the recursion at once
        // and inWriter drops the part of the branch already copied.
        throw Fb::Error(tr("База данных не выдала номер нового раздела."));
    }
    const QString relation = SectionKind::relationTable(kind);
    // A document has one type and one publisher, so a copied section of those trees cannot share
    // the documents of its source and starts empty. For the others the links are duplicated and
    // the documents themselves stay as they are.
    if (!byArticleColumn(kind) && !relation.isEmpty()) {
        // In the order the documents were put in, where a folder keeps one.
        qint64 copied = 0;
        if (personal) {
            exec(t,
                 QStringLiteral("insert into %1 (RAZDEL_ID, ARTICLE_ID, BASE_ID) select ?COPY, ARTICLE_ID, BASE_ID from %1 "
                                "where RAZDEL_ID = ?ID and BASE_ID = ?BASE_ID order by LOG")
                     .arg(relation),
                 {{QStringLiteral("COPY"), copy}, {QStringLiteral("ID"), id}, {QStringLiteral("BASE_ID"), m_dm.baseId()}}, &copied);
        } else {
            exec(t,
                 QStringLiteral("insert into %1 (RAZDEL_ID, ARTICLE_ID) select ?COPY, ARTICLE_ID from %1 where RAZDEL_ID = ?ID")
                     .arg(relation),
                 {{QStringLiteral("COPY"), copy}, {QStringLiteral("ID"), id}}, &copied);
        }
        links += int(copied);
    }
    // The children are read from the source, not from the copy. Their copies are numbered afresh,
    // so source places 0, 4 and 9 become 0, 1 and 2.
    const QList<qint32> children = siblings(t, kind, id);
    int childPlace = 0;
    for (const qint32 child : children) {
        // Rows that name each other as parents would never end.
        if (!seen.contains(child)) {
            copyBranch(t, kind, child, copy, childPlace++, seen, links);
        }
    }
    // The counts come last because they read what the steps above inserted: the children's copies
    // and the links.
    recountChildren(t, kind, copy);
    recountDocuments(t, kind, copy);
    return copy;
}

TSectionEdit TSectionEditor::copyInto(int kind, qint32 id, qint32 target)
{
    if (!editable(kind) || isPersonalRoot(kind, id) || isFixedCatalogSection(kind, id) || id == 9999) {
        return TSectionEdit::refused(QString());
    }
    if (target == id) {
        return TSectionEdit::refused(tr("Раздел нельзя скопировать в него самого или в его подраздел."));
    }
    return inWriter(kind, QStringLiteral("TSectionEditor::copyInto kind %1 section %2").arg(kind).arg(id), [&](Fb::Transaction &t) -> TSectionEdit {
        Row row;
        Row targetRow;
        if (!rowOf(t, kind, id, row) || !rowOf(t, kind, target, targetRow)) {
            return gone();
        }
        // Without this check the copying would feed on itself. Copying 10 into its child 11 puts a
        // new row under 11; when 11 is copied in turn, that row is read as one of its children, is
        // not in `seen`, and is copied again without end.
        if (subtree(t, kind, id).contains(target)) {
            return TSectionEdit::refused(tr("Раздел нельзя скопировать в него самого или в его подраздел."));
        }
        QSet<qint32> seen;
        TSectionEdit done;
        // The place is worked out before copyBranch starts, so the copy lands after the target's
        // present children. The link total goes straight into the result through the reference.
        done.id = copyBranch(t, kind, id, target, int(siblings(t, kind, target).size()), seen, done.documents);
        recountChildren(t, kind, target);
        return done;
    });
}

// Changes the flag of this one row; the sections below keep their own.
TSectionEdit TSectionEditor::setVisible(int kind, qint32 id, bool visible)
{
    if (!editable(kind) || isPersonalRoot(kind, id) || isFixedCatalogSection(kind, id)) {
        return TSectionEdit::refused(QString());
    }
    return inWriter(kind, QStringLiteral("TSectionEditor::setVisible kind %1 section %2").arg(kind).arg(id), [&](Fb::Transaction &t) -> TSectionEdit {
        QVariantMap values {{QStringLiteral("VISIBLE"), visible ? 1 : 0}, {QStringLiteral("ID"), id}};
        if (kind == SectionKind::PersonalFolders) {
            values.insert(QStringLiteral("BASE_ID"), m_dm.baseId());
        }
        qint64 changed = 0;
        exec(t, QStringLiteral("update %1 set VISIBLE = ?VISIBLE where ID = ?ID%2").arg(SectionKind::treeTable(kind), baseCondition(kind)),
             values, &changed);
        if (changed == 0) {
            return gone();
        }
        return {};
    });
}

// Reads how large a branch is. The section itself is included, so one without children gives 1.
// The transaction belongs to the data module and is neither ended nor deleted here.
TSubtreeSize TSectionEditor::subtreeSize(int kind, qint32 id)
{
    TSubtreeSize size;
    Fb::Transaction *reader = m_dm.TreeReadTransaction(kind);
    if (!reader) {
        return size;
    }
    try {
        const QList<qint32> ids = subtree(*reader, kind, id);
        size.sections = int(ids.size());
        // The sections are stored first, so if counting the links fails, the error is logged and
        // the number of sections is still returned.
        size.documents = linksOf(*reader, kind, ids);
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSectionEditor::subtreeSize kind %1 section %2").arg(kind).arg(id));
    }
    return size;
}

// Deletes the whole branch. The numbers of all deleted sections come back in `removed`, the
// section itself first.
TSectionEdit TSectionEditor::remove(int kind, qint32 id)
{
    if (!editable(kind) || !mayDelete(kind, id)) {
        return TSectionEdit::refused(notDeletable());
    }
    const QString table = SectionKind::treeTable(kind);
    const QString relation = SectionKind::relationTable(kind);
    return inWriter(kind, QStringLiteral("TSectionEditor::remove kind %1 section %2").arg(kind).arg(id), [&](Fb::Transaction &t) -> TSectionEdit {
        Row row;
        if (!rowOf(t, kind, id, row)) {
            return gone();
        }
        const QList<qint32> ids = subtree(t, kind, id);
        // A protected section moved below this one keeps the whole branch.
        for (const qint32 below : ids) {
            if (!mayDelete(kind, below)) {
                return TSectionEdit::refused(notDeletable());
            }
        }
        TSectionEdit done;
        done.removed = ids;
        // Counted before the loop, since afterwards there are no links left to count.
        done.documents = linksOf(t, kind, ids);
        // Firebird accepts a name beginning with an underscore only in double quotes, and a quoted
        // name is case-sensitive, so the table name must be written exactly as it is stored.
        Fb::Statement companion(t, QStringLiteral("delete from \"_%1\" where ID = ?ID").arg(table));
        Fb::Statement section(t, QStringLiteral("delete from %1 where ID = ?ID").arg(table));
        std::unique_ptr<Fb::Statement> links;
        if (byArticleColumn(kind)) {
            // The documents of a type or publisher that goes become documents of none.
            links = std::make_unique<Fb::Statement>(
                t, QStringLiteral("update ARTICLES set %1 = 9999 where %1 = ?ID").arg(articleColumn(kind)));
        } else if (!relation.isEmpty()) {
            links = std::make_unique<Fb::Statement>(t, QStringLiteral("delete from %1 where RAZDEL_ID = ?ID").arg(relation));
        }
        for (const qint32 below : ids) {
            try {
                // Caught for each row, because an error that reached inWriter would cancel the
                // whole removal.
                companion.bind(QStringLiteral("ID"), below);
                companion.execute();
            } catch (const Fb::Error &) {
                // A base without companion rows (or their table) loses nothing by it.
            }
            // Documents are released before their section's row is deleted, so at no step does a
            // link name a section that is already gone.
            if (links) {
                links->bind(QStringLiteral("ID"), below);
                links->execute();
            }
            section.bind(QStringLiteral("ID"), below);
            section.execute();
        }
        if (row.parent != row.id) {
            recountChildren(t, kind, row.parent);
        }
        links.reset();
        return done;
    });
}

// Empties a section without deleting it. Only its own links go, not those of the sections below,
// and the shared root and fixed catalog sections are not barred here.
TSectionEdit TSectionEditor::clear(int kind, qint32 id)
{
    if (!editable(kind)) {
        return TSectionEdit::refused(QString());
    }
    return inWriter(kind, QStringLiteral("TSectionEditor::clear kind %1 section %2").arg(kind).arg(id), [&](Fb::Transaction &t) -> TSectionEdit {
        Row row;
        if (!rowOf(t, kind, id, row)) {
            return gone();
        }
        TSectionEdit done;
        const QString relation = SectionKind::relationTable(kind);
        if (!relation.isEmpty()) {
            QVariantMap values {{QStringLiteral("ID"), id}};
            if (kind == SectionKind::PersonalFolders) {
                values.insert(QStringLiteral("BASE_ID"), m_dm.baseId());
            }
            qint64 changed = 0;
            exec(t, QStringLiteral("delete from %1 where RAZDEL_ID = ?ID%2").arg(relation, baseCondition(kind)), values, &changed);
            done.documents = int(changed);
        }
        // A type or publisher keeps its documents: clearing only counts them again.
        recountDocuments(t, kind, id);
        return done;
    });
}

// Puts documents into a section, and takes them out of the source when this is a move within one
// tree. Drops with nothing to do return success without opening a transaction.
TSectionEdit TSectionEditor::dropDocuments(int kind, qint32 target, const QList<qint32> &dropped, int sourceKind, qint32 sourceSection,
                                           bool copy)
{
    if (!editable(kind)) {
        return TSectionEdit::refused(QString());
    }
    if (sourceKind == kind && sourceSection == target) {
        return {}; // dropped where they came from
    }
    QList<qint32> ids = dropped;
    if (kind == SectionKind::Catalog) {
        // Catalog documents below this number are skipped without a message; if none remain, the
        // drop ends as done with a count of zero.
        ids.removeIf([](qint32 id) { return id < 6000000; });
    }
    if (ids.isEmpty()) {
        return {};
    }
    // Taken out of the source only within one tree; a type or publisher has one section per document.
    const bool unlink = !copy && sourceKind == kind && sourceSection > 0 && !byArticleColumn(kind);
    const bool personal = kind == SectionKind::PersonalFolders;
    return inWriter(kind, QStringLiteral("TSectionEditor::dropDocuments kind %1 section %2").arg(kind).arg(target), [&](Fb::Transaction &t) -> TSectionEdit {
        Row row;
        if (!rowOf(t, kind, target, row)) {
            return gone();
        }
        TSectionEdit done;
        if (byArticleColumn(kind)) {
            Fb::Statement write(
                t, QStringLiteral("update ARTICLES set %1 = ?SECTION where DOC_ID = ?DOC or ID = ?DOC").arg(articleColumn(kind)));
            // Writing the column replaces the former section, so the move needs no separate delete
            // and `copy` makes no difference for types and publishers. A DOC value that is a
            // family number changes all editions of that family.
            for (const qint32 id : ids) {
                write.bind(QStringLiteral("SECTION"), target);
                write.bind(QStringLiteral("DOC"), id);
                write.execute();
                ++done.documents;
            }
            recountDocuments(t, kind, target);
            // The source has lost documents merely because the column was overwritten, so its
            // count is refreshed although nothing was deleted from it.
            if (sourceKind == kind && sourceSection > 0) {
                recountDocuments(t, kind, sourceSection);
            }
            return done;
        }
        const QString relation = SectionKind::relationTable(kind);
        const QString base = personal ? QStringLiteral(" and BASE_ID = ?BASE_ID") : QString();
        // A link that is there already stays as it is (with its place in the folder's order).
        Fb::Statement link(t,
                           personal ? QStringLiteral("insert into %1 (RAZDEL_ID, ARTICLE_ID, BASE_ID) select ?SECTION, ?DOC, ?BASE_ID "
                                                     "from RDB$DATABASE where not exists (select 1 from %1 where RAZDEL_ID = ?SECTION "
                                                     "and ARTICLE_ID = ?DOC and BASE_ID = ?BASE_ID)")
                                          .arg(relation)
                                    : QStringLiteral("insert into %1 (RAZDEL_ID, ARTICLE_ID) select ?SECTION, ?DOC from RDB$DATABASE "
                                                     "where not exists (select 1 from %1 where RAZDEL_ID = ?SECTION and ARTICLE_ID = ?DOC)")
                                          .arg(relation));
        Fb::Statement take(t, QStringLiteral("delete from %1 where RAZDEL_ID = ?SECTION and ARTICLE_ID = ?DOC%2").arg(relation, base));
        for (const qint32 id : ids) {
            // For folders this becomes the DOC_ID of the article: edition 102 of family 100 is
            // linked as 100. If the article is not found or has no DOC_ID, the dropped number is
            // used. The same value goes to `link` and `take`, so both act on one document.
            qint32 document = id;
            if (personal) {
                // A folder keeps the document's family, so it opens at its newest edition.
                Fb::Statement family(m_dm.T_KVIR, QStringLiteral("select DOC_ID from ARTICLES where ID = ?ID"));
                family.bind(QStringLiteral("ID"), id);
                if (family.executeFirst() && !family.isNull(0)) {
                    document = family.integer(0);
                }
            }
            link.bind(QStringLiteral("SECTION"), target);
            link.bind(QStringLiteral("DOC"), document);
            if (personal) {
                link.bind(QStringLiteral("BASE_ID"), m_dm.baseId());
            }
            // RDB$DATABASE is Firebird's system table with exactly one row, so the select yields
            // one row to insert, or none when the link exists. Dropping the same document twice
            // therefore leaves a single link.
            link.execute();
            ++done.documents;
            // The link is made in the target first and then removed from the source, both in one
            // transaction, so a failure between the two loses nothing. Source and target differ
            // here, because equal ones returned early.
            if (unlink) {
                take.bind(QStringLiteral("SECTION"), sourceSection);
                take.bind(QStringLiteral("DOC"), document);
                if (personal) {
                    take.bind(QStringLiteral("BASE_ID"), m_dm.baseId());
                }
                take.execute();
            }
        }
        recountDocuments(t, kind, target);
        if (unlink) {
            recountDocuments(t, kind, sourceSection);
        }
        return done;
    });
}

// Takes documents out of one section. The numbers are compared as given with what the links store;
// they are not turned into family numbers as dropDocuments does for folders.
TSectionEdit TSectionEditor::unlinkDocuments(int kind, qint32 section, const QList<qint32> &ids)
{
    if (!editable(kind)) {
        return TSectionEdit::refused(QString());
    }
    return inWriter(kind, QStringLiteral("TSectionEditor::unlinkDocuments kind %1 section %2").arg(kind).arg(section), [&](Fb::Transaction &t) -> TSectionEdit {
        Row row;
        if (!rowOf(t, kind, section, row)) {
            return gone();
        }
        TSectionEdit done;
        std::unique_ptr<Fb::Statement> take;
        if (byArticleColumn(kind)) {
            // Types and publishers have no link to delete, so the document passes to section 9999.
            // The test on ?SECTION leaves alone a document that has moved to another section
            // meanwhile.
            take = std::make_unique<Fb::Statement>(
                t, QStringLiteral("update ARTICLES set %1 = 9999 where DOC_ID = ?DOC and %1 = ?SECTION").arg(articleColumn(kind)));
        } else {
            take = std::make_unique<Fb::Statement>(
                t,
                QStringLiteral("delete from %1 where RAZDEL_ID = ?SECTION and ARTICLE_ID = ?DOC%2")
                    .arg(SectionKind::relationTable(kind),
                         kind == SectionKind::PersonalFolders ? QStringLiteral(" and BASE_ID = ?BASE_ID") : QString()));
        }
        for (const qint32 id : ids) {
            take->bind(QStringLiteral("SECTION"), section);
            take->bind(QStringLiteral("DOC"), id);
            if (kind == SectionKind::PersonalFolders) {
                take->bind(QStringLiteral("BASE_ID"), m_dm.baseId());
            }
            take->execute();
            const Fb::RecordCounts counts = take->recordCounts();
            // Counts documents, not rows: a type change that updates three editions adds 1, and a
            // document that was not in the section adds 0.
            done.documents += int(counts.deleted + counts.updated > 0 ? 1 : 0);
        }
        take.reset();
        recountDocuments(t, kind, section);
        if (byArticleColumn(kind)) {
            // The documents taken out have arrived in section 9999, so its stored count has
            // changed as well.
            recountDocuments(t, kind, 9999);
        }
        return done;
    });
}

// Unlinks what was chosen in an open list. A number of 0 or below means the list does not belong
// to a section, so there is nothing to unlink from.
TSectionEdit TSectionEditor::unlinkFromList(int kind, qint32 section, const QList<qint32> &ids)
{
    if (!editable(kind) || section <= 0) {
        return TSectionEdit::refused(tr("Из этого списка документы не удаляются."));
    }
    QList<qint32> taken = ids;
    if (kind == SectionKind::Catalog) {
        taken.removeIf([](qint32 id) { return id <= 6000000; });
    }
    if (taken.isEmpty()) {
        return {};
    }
    TSectionEdit edit = unlinkDocuments(kind, section, taken);
    if (edit.done()) {
        // Names the documents the request covered after the catalog filter, including any that
        // were no longer linked; `documents` holds the number really taken out.
        edit.unlinked = taken;
    }
    return edit;
}

// Returns -1 when the number cannot be told (no transaction, no such section, or a database
// error), so that callers can tell it from an empty section's 0.
int TSectionEditor::documentCount(int kind, qint32 id)
{
    Fb::Transaction *reader = m_dm.TreeReadTransaction(kind);
    if (!reader) {
        return -1;
    }
    try {
        // Folder links are counted directly and for the current base only. Other kinds rely on the
        // stored DOCCOUNT, which is right only as long as edits call recountDocuments.
        if (kind == SectionKind::PersonalFolders) {
            return count(*reader, QStringLiteral("select count(*) from RELATION_USERS where RAZDEL_ID = ?ID and BASE_ID = ?BASE_ID"),
                         {{QStringLiteral("ID"), id}, {QStringLiteral("BASE_ID"), m_dm.baseId()}});
        }
        Fb::Statement q(*reader, QStringLiteral("select DOCCOUNT from %1 where ID = ?ID").arg(SectionKind::treeTable(kind)));
        q.bind(QStringLiteral("ID"), id);
        return q.executeFirst() ? q.integer(0, 0) : -1;
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSectionEditor::documentCount kind %1 section %2").arg(kind).arg(id));
        return -1;
    }
}
