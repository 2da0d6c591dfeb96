/*
 * Fills the section trees of a generated base and later computes their counters. buildDemoTrees
 * writes rows with fixed ids and gathers in trees the ids that documents can be attached to, along
 * with a running total of sections. The date tree has to wait, because fillDateTree derives it
 * from the dates already stored in ARTICLES. updateTreeCounts goes last: it counts documents,
 * relations and child rows, so whatever is inserted after it is missing from DOCCOUNT and
 * ITEMSCOUNT. A root row in these trees is one whose PARENT_ID equals its own ID.
 */
#include "demobase_p.h"

#include <schema/sectionkinds.h>

using DemoContent::NamedItem;

namespace {

// Inserts tree rows with explicit identifiers (a delivered base carries its own numbering).
class TreeWriter
{
public:
    // The flag chooses the SQL here and later decides whether add binds NAME_RU, so the two must
    // stay in step. The writer is kept by reference and has to outlive this object.
    TreeWriter(BulkWriter &writer, const QString &table, bool withRussianName = false)
        : m_insert(writer.prepare(withRussianName
                                      ? QStringLiteral("insert into %1 (ID, NAME, NAME_RU, PARENT_ID, SORTINDEX, VISIBLE) "
                                                       "values (?ID, ?NAME, ?NAME_RU, ?PARENT_ID, ?SORTINDEX, ?VISIBLE)")
                                            .arg(table)
                                      : QStringLiteral("insert into %1 (ID, NAME, PARENT_ID, SORTINDEX, VISIBLE) "
                                                       "values (?ID, ?NAME, ?PARENT_ID, ?SORTINDEX, ?VISIBLE)")
                                            .arg(table)))
        , m_writer(writer)
        , m_withRussianName(withRussianName)
    {
    }

    // Returns the id it was given, so a caller can use the result as the parent of the next level
    // or append it to a list of leaves. The id is not checked for being free; the callers keep
    // their number ranges apart.
    int add(int id, const NamedItem &name, int parent, int sortIndex, bool visible = true)
    {
        m_insert->bind(QStringLiteral("ID"), id);
        m_insert->bind(QStringLiteral("NAME"), name.uk);
        if (m_withRussianName) {
            m_insert->bind(QStringLiteral("NAME_RU"), name.ru);
        }
        // A parent of 0 asks for a top-level row, which is stored as its own parent: id 1295 with
        // parent 0 gets PARENT_ID 1295. The child count in updateTreeCounts relies on this form.
        m_insert->bind(QStringLiteral("PARENT_ID"), parent == 0 ? id : parent);
        m_insert->bind(QStringLiteral("SORTINDEX"), sortIndex);
        m_insert->bind(QStringLiteral("VISIBLE"), visible ? 1 : 0);
        m_insert->execute();
        m_writer.rowDone();
        ++m_count;
        return id;
    }
    int count() const { return m_count; }

private:
    std::unique_ptr<Fb::Statement> m_insert;
    BulkWriter &m_writer;
    bool m_withRussianName;
    // Includes groups, hidden rows and service rows, not just leaves; buildDemoTrees adds it to
    // trees.sections once a table is done.
    int m_count = 0;
};

// Title of the row 99998 in the family trees, KATALOG and REGIONLAW. That id is left out of the
// leaf lists, so code that walks those lists does not meet it.
const NamedItem s_newArrivals {QStringLiteral("Нові надходження"), QStringLiteral("Новые поступления")};

// Callers index this list modulo its size and take up to four neighbours for one parent, so
// siblings get different titles. With fewer than four entries a catalog subtopic with four
// children would repeat a name.
QList<NamedItem> thirdLevelNames()
{
    return {
        {QStringLiteral("Загальні питання"), QStringLiteral("Общие вопросы")},
        {QStringLiteral("Порядок провадження"), QStringLiteral("Порядок производства")},
        {QStringLiteral("Контроль і нагляд"), QStringLiteral("Контроль и надзор")},
        {QStringLiteral("Відповідальність"), QStringLiteral("Ответственность")},
    };
}

// A family tree: groups at the top, a few sections below each, and the new-arrivals section.
QList<int> familyTree(TreeWriter &tree, const QList<NamedItem> &groups, int firstId)
{
    // Ids run without gaps from firstId in insertion order: from 100, the first group is 100 with
    // children 101 to 103, the second 104 with children 105 to 107, and the third 108.
    QList<int> leaves;
    int id = firstId;
    int sort = 0;
    const QList<NamedItem> parts = thirdLevelNames();
    for (const NamedItem &group : groups) {
        const int groupId = tree.add(id++, group, 0, sort++);
        // sort has already moved past this group, so the test is true for the third, sixth and
        // ninth group. Such a group gets no children and is a leaf itself; for the others the
        // children are the leaves and the group is not.
        if (sort % 3 == 0) {
            leaves << groupId; // some groups hold documents themselves
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            // With sort at 1 for the first group the children take parts 1, 2 and 3; with 2 for
            // the second group they take 2, 3 and 0. Neighbouring groups thus start with different
            // titles.
            leaves << tree.add(id++, parts[(sort + i) % parts.size()], groupId, i);
        }
    }
    // sort now equals the number of groups, which places this row behind the last of them.
    tree.add(99998, s_newArrivals, 0, sort++);
    return leaves;
}

} // namespace

// Appends to the lists in trees and adds to trees.sections without resetting them, so it expects a
// fresh DemoTrees; the fixed ids likewise presume empty tables. One BulkWriter serves the whole
// set of tables and is finished once, at the end.
void buildDemoTrees(Fb::Attachment &main, DemoContent::Generator &generator, DemoTrees &trees)
{
    using G = DemoContent::Generator;
    BulkWriter writer(main);

    // Document types: groups at the top, the types below them.
    {
        TreeWriter docs(writer, QStringLiteral("DOCS"), true);
        const QList<NamedItem> groups = {
            {QStringLiteral("Законодавчі акти"), QStringLiteral("Законодательные акты")},
            {QStringLiteral("Підзаконні акти"), QStringLiteral("Подзаконные акты")},
            {QStringLiteral("Нормативно-технічні документи"), QStringLiteral("Нормативно-технические документы")},
            {QStringLiteral("Документи судів"), QStringLiteral("Документы судов")},
            {QStringLiteral("Інші документи"), QStringLiteral("Другие документы")},
        };
        for (int g = 0; g < groups.size(); ++g) {
            // Group ids 1 to 5 stay below 10, where the types start; a tenth group would take the
            // id of the first type.
            docs.add(g + 1, groups[g], 0, g);
        }
        const QList<NamedItem> types = G::documentTypes();
        for (int i = 0; i < types.size(); ++i) {
            // Integer division spreads the types over the groups in order. With 20 types, i = 3
            // gives 1 + 15 / 20 = 1, i = 4 gives 1 + 20 / 20 = 2, and i = 19 gives 5, the last
            // group.
            const int group = 1 + (i * groups.size()) / types.size();
            trees.documentTypes << docs.add(10 + i, types[i], group, i);
        }
        docs.add(9999, {QStringLiteral("Без типу"), QStringLiteral("Без типа")}, 0, 999, false);
        // takeLast drops the id from the list while its row stays in DOCS, so one type exists that
        // the list does not offer. The next line then sees the new last entry; in the opposite
        // order both fields would name the same type. At least two types are needed.
        trees.excludedType = trees.documentTypes.takeLast();
        trees.emblemlessType = trees.documentTypes.last();
        trees.sections += docs.count();
    }

    // Publishers: a flat list with their full names; two ministries have departments below them.
    {
        auto insert = writer.prepare(QStringLiteral("insert into AUTHORS (ID, NAME, NAME_FULL, PARENT_ID, SORTINDEX) "
                                                    "values (?ID, ?NAME, ?NAME_FULL, ?PARENT_ID, ?SORTINDEX)"));
        const QList<NamedItem> publishers = G::publishers();
        int id = 100;
        for (int i = 0; i < publishers.size(); ++i) {
            insert->bind(QStringLiteral("ID"), id);
            insert->bind(QStringLiteral("NAME"), publishers[i].uk);
            insert->bind(QStringLiteral("NAME_FULL"), G::publisherFullName(i));
            insert->bind(QStringLiteral("PARENT_ID"), id);
            insert->bind(QStringLiteral("SORTINDEX"), i);
            insert->execute();
            trees.publishers << id;
            // Departments are entered in this map too, so a full name can be looked up for
            // whichever id trees.publishers holds.
            trees.publisherNames.insert(id, G::publisherFullName(i));
            // The publisher's own id is saved before the counter moves on, and departments draw
            // from the same counter. Index 3 gets id 103, its departments 104 and 105, and index 4
            // continues with 106.
            const int parent = id++;
            if (i == 3 || i == 5) {
                for (int d = 1; d <= 2; ++d) {
                    insert->bind(QStringLiteral("ID"), id);
                    insert->bind(QStringLiteral("NAME"), QStringLiteral("Департамент %1").arg(d));
                    insert->bind(QStringLiteral("NAME_FULL"), G::publisherFullName(i) + QStringLiteral(", департамент %1").arg(d));
                    insert->bind(QStringLiteral("PARENT_ID"), parent);
                    insert->bind(QStringLiteral("SORTINDEX"), d);
                    insert->execute();
                    trees.publisherNames.insert(id, G::publisherFullName(i) + QStringLiteral(", департамент %1").arg(d));
                    trees.publishers << id++;
                }
            }
        }
        // This row is not put into trees.publishers, which is why the section total below adds one
        // to the size of that list.
        insert->bind(QStringLiteral("ID"), 9999);
        insert->bind(QStringLiteral("NAME"), QStringLiteral("Без видавника"));
        insert->bind(QStringLiteral("NAME_FULL"), QStringLiteral("Без видавника"));
        insert->bind(QStringLiteral("PARENT_ID"), 9999);
        insert->bind(QStringLiteral("SORTINDEX"), 999);
        insert->execute();
        // The middle of the combined list, so it can be a department as well as a publisher. The
        // list must not be empty here.
        trees.emblemlessPublisher = trees.publishers.at(trees.publishers.size() / 2);
        trees.sections += int(trees.publishers.size()) + 1;
    }

    // Thematic catalog: topics from 1295, three levels, fixed sections from 13000000, the lists of
    // documents outside the catalog and new arrivals; every fifth subtopic is hidden.
    {
        TreeWriter katalog(writer, QStringLiteral("KATALOG"));
        const QList<NamedItem> topics = G::catalogTopics();
        const QList<NamedItem> parts = thirdLevelNames();
        // Subtopics and third-level rows are numbered across the whole catalog, so these counters
        // must not restart per topic. Topics can grow up to id 1999 and subtopics up to 5999
        // before they run into the next range.
        int subId = 2000;
        int leafId = 6000;
        int hidden = 0;
        for (int t = 0; t < topics.size(); ++t) {
            const int topicId = katalog.add(1295 + t, topics[t], 0, t);
            const QList<NamedItem> subtopics = G::catalogSubtopics(t);
            for (int s = 0; s < subtopics.size(); ++s) {
                // The counter runs on across topics, so the hidden subtopics are the 5th, 10th and
                // 15th of the whole catalog. Children of a hidden subtopic are themselves stored
                // as visible, and the leaves there still enter catalogLeaves.
                const bool visible = (++hidden % 5) != 0;
                const int subtopicId = katalog.add(subId++, subtopics[s], topicId, s, visible);
                // An even s gets children: two for s = 0, four for s = 2, three for s = 4. An odd
                // s gets none and takes documents itself, so leaves lie on two different levels.
                if (s % 2 == 0) {
                    for (int p = 0; p < 2 + (s % 3); ++p) {
                        trees.catalogLeaves << katalog.add(leafId++, parts[(t + p) % parts.size()], subtopicId, p);
                    }
                } else {
                    trees.catalogLeaves << subtopicId;
                }
            }
        }
        const int codes = katalog.add(13000000, {QStringLiteral("Кодекси України"), QStringLiteral("Кодексы Украины")}, 0,
                                      int(topics.size()));
        const QList<NamedItem> codeNames = {
            {QStringLiteral("Цивільний кодекс"), QStringLiteral("Гражданский кодекс")},
            {QStringLiteral("Податковий кодекс"), QStringLiteral("Налоговый кодекс")},
            {QStringLiteral("Кодекс законів про працю"), QStringLiteral("Кодекс законов о труде")},
            {QStringLiteral("Господарський кодекс"), QStringLiteral("Хозяйственный кодекс")},
        };
        for (int c = 0; c < codeNames.size(); ++c) {
            trees.catalogLeaves << katalog.add(13000001 + c, codeNames[c], codes, c);
        }
        // Neither of these two rows enters catalogLeaves. updateTreeCounts finds them by the
        // literal ids 90001 and 90002 and counts documents that have no row in RELATION, so the
        // ids must change in both places together.
        katalog.add(90001, {QStringLiteral("Нормативні документи поза каталогом"), QStringLiteral("Нормативные документы вне каталога")},
                    0, 900);
        katalog.add(90002, {QStringLiteral("Спеціальні документи поза каталогом"), QStringLiteral("Специальные документы вне каталога")},
                    0, 901);
        katalog.add(99998, s_newArrivals, 0, 902);
        trees.sections += katalog.count();
    }

    {
        TreeWriter blanks(writer, QStringLiteral("BLANKTYPES"));
        // Numbering starts again at 100 in each of these tables, so a section id identifies a
        // section only together with its table; hence the separate leaf lists.
        trees.templateLeaves = familyTree(blanks, G::templateGroups(), 100);
        TreeWriter konsul(writer, QStringLiteral("KONSUL"));
        trees.consultationLeaves = familyTree(konsul, G::consultationGroups(), 100);
        TreeWriter syd(writer, QStringLiteral("SYD"));
        trees.courtLeaves = familyTree(syd, G::courtGroups(), 100);
        TreeWriter sprav(writer, QStringLiteral("SPRAV"));
        trees.referenceLeaves = familyTree(sprav, G::referenceGroups(), 100);
        TreeWriter regions(writer, QStringLiteral("REGIONLAW"));
        const QList<NamedItem> oblasts = G::regions();
        for (int r = 0; r < oblasts.size(); ++r) {
            trees.regionSections << regions.add(100 + r, oblasts[r], 0, r);
        }
        regions.add(99998, s_newArrivals, 0, 999);
        trees.sections += blanks.count() + konsul.count() + syd.count() + sprav.count() + regions.count();
    }

    // Telephone directory: groups and their entries.
    {
        TreeWriter tel(writer, QStringLiteral("TEL_TREE"));
        auto phone = writer.prepare(QStringLiteral("insert into TELEPHONES (TREELEVEL_ID, NAME, ADRESSFULL, TEL, FAX) "
                                                   "values (?LEVEL, ?NAME, ?ADDRESS, ?TEL, ?FAX)"));
        const QList<NamedItem> groups = G::telephoneGroups();
        int id = 100;
        for (int g = 0; g < groups.size(); ++g) {
            // Entries point at the group through TREELEVEL_ID and are not tree rows, so the six
            // per group are not part of trees.sections.
            const int groupId = tel.add(id++, groups[g], 0, g);
            for (int e = 0; e < 6; ++e) {
                const DemoContent::Generator::Telephone entry = generator.telephone();
                phone->bind(QStringLiteral("LEVEL"), groupId);
                phone->bind(QStringLiteral("NAME"), entry.name);
                phone->bind(QStringLiteral("ADDRESS"), entry.address);
                phone->bind(QStringLiteral("TEL"), entry.tel);
                phone->bind(QStringLiteral("FAX"), entry.fax);
                phone->execute();
            }
        }
        trees.sections += tel.count();
    }
    writer.finish();
}

// The result is read into memory and the reader committed before the bulk writer starts, so
// reading and inserting do not overlap.
void fillDateTree(Fb::Attachment &main)
{
    // Years at the top, the months that have documents below them; the months' names are numbers.
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    // ID = DOC_ID takes one row per document, so the dates of its further editions open no nodes.
    // The loop below detects a new year by comparing neighbours and depends on this ordering;
    // unsorted rows would insert a year twice.
    Fb::Statement months(reader, QStringLiteral(
        "select distinct extract(year from DATE_VED) as Y, extract(month from DATE_VED) as M from ARTICLES "
        "where DATE_VED is not null and ID = DOC_ID order by 1 desc, 2"));
    months.execute();
    QList<QPair<int, int>> found;
    while (months.next()) {
        found.append({months.integer(0), months.integer(1)});
    }
    reader.commit();

    BulkWriter writer(main);
    auto insert = writer.prepare(QStringLiteral("insert into TREEBYDATE (ID, NAME, PARENT_ID, SORTINDEX) "
                                                "values (?ID, ?NAME, ?PARENT_ID, ?SORTINDEX)"));
    // Database dates start at year 1, so 0 differs from the first year found and the first row
    // opens a year node.
    int year = 0;
    for (const auto &[y, m] : found) {
        if (y != year) {
            year = y;
            insert->bind(QStringLiteral("ID"), y);
            insert->bind(QStringLiteral("NAME"), QString::number(y));
            insert->bind(QStringLiteral("PARENT_ID"), y);
            insert->bind(QStringLiteral("SORTINDEX"), 0);
            insert->execute();
        }
        // March 2020 becomes 202003 under parent 2020. updateTreeCounts reverses this formula to
        // get the month back.
        insert->bind(QStringLiteral("ID"), y * 100 + m);
        insert->bind(QStringLiteral("NAME"), QString::number(m));
        insert->bind(QStringLiteral("PARENT_ID"), y);
        insert->bind(QStringLiteral("SORTINDEX"), m);
        insert->execute();
        writer.rowDone();
    }
    writer.finish();
}

// The statements run in list order within one transaction, so the new counts become visible
// together at the commit.
void updateTreeCounts(Fb::Attachment &main)
{
    Fb::Transaction writer(main, Fb::TransactionKind::Writer);
    QStringList statements;
    for (int kind : {SectionKind::Catalog, SectionKind::Templates, SectionKind::Consultations, SectionKind::CourtPractice,
                     SectionKind::ReferenceBooks, SectionKind::Regions}) {
        // Counts direct relations only; documents of child sections are not added to the parent.
        statements << QStringLiteral("update %1 t set DOCCOUNT = (select count(*) from %2 r where r.RAZDEL_ID = t.ID)")
                          .arg(SectionKind::treeTable(kind), SectionKind::relationTable(kind));
    }
    // For month node 202003 the start is 2020-3-1, as 202003 - 2020 * 100 = 3, and the end is one
    // month later, exclusive; year node 2020 spans twelve months from 2020-1-1. The two updates
    // for 90001 and 90002 come after the relation counts above, which would otherwise overwrite
    // them. Their "not in" matches nothing once RELATION holds a null ARTICLE_ID.
    statements
        << QStringLiteral("update DOCS t set DOCCOUNT = (select count(*) from ARTICLES a where a.DOC_ID = a.ID and a.DOCTYPE_ID = t.ID)")
        << QStringLiteral("update AUTHORS t set DOCCOUNT = (select count(*) from ARTICLES a where a.DOC_ID = a.ID and a.AUTHOR_ID = t.ID)")
        // A year node counts its year, a month node (ID = year * 100 + month) its month; as a range of
        // DATE_VED, so the index serves it: a large base has a million rows to count.
        << QStringLiteral("update TREEBYDATE t set DOCCOUNT = (select count(*) from ARTICLES a where a.DOC_ID = a.ID and "
                          "a.DATE_VED >= cast(iif(t.ID = t.PARENT_ID, t.ID || '-1-1', "
                          "t.PARENT_ID || '-' || (t.ID - t.PARENT_ID * 100) || '-1') as date) and "
                          "a.DATE_VED < dateadd(iif(t.ID = t.PARENT_ID, 12, 1) month to cast(iif(t.ID = t.PARENT_ID, t.ID || '-1-1', "
                          "t.PARENT_ID || '-' || (t.ID - t.PARENT_ID * 100) || '-1') as date)))")
        << QStringLiteral("update TEL_TREE t set DOCCOUNT = (select count(*) from TELEPHONES p where p.TREELEVEL_ID = t.ID)")
        << QStringLiteral("update KATALOG set DOCCOUNT = (select count(*) from ARTICLES a where a.DOC_ID = a.ID and "
                          "a.SPECIAL = 'F' and a.ID not in (select ARTICLE_ID from RELATION)) where ID = 90001")
        << QStringLiteral("update KATALOG set DOCCOUNT = (select count(*) from ARTICLES a where a.DOC_ID = a.ID and "
                          "a.SPECIAL = 'T' and a.ID not in (select ARTICLE_ID from RELATION)) where ID = 90002");
    // Counts direct children, hidden ones included. The test c.ID <> t.ID leaves out a root's own
    // row, which would otherwise make a root without children report one.
    for (const char *table : {"KATALOG", "DOCS", "AUTHORS", "BLANKTYPES", "KONSUL", "SYD", "SPRAV", "TREEBYDATE", "TEL_TREE",
                              "REGIONLAW"}) {
        statements << QStringLiteral("update %1 t set ITEMSCOUNT = (select count(*) from %1 c where c.PARENT_ID = t.ID and c.ID <> t.ID)")
                          .arg(QLatin1String(table));
    }
    for (const QString &sql : statements) {
        Fb::Statement statement(writer, sql);
        statement.execute();
    }
    writer.commit();
}
