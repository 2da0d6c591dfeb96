/*
 * Writes the rows that surround the documents of a demo base: page frame pieces, dictionary,
 * banners, exclusions, viewing history and base information into the main database, folders with
 * linked documents into the user database. Each builder owns one BulkWriter and does not call
 * rowDone(), so its rows go out in the single commit of finish(). The main builder draws from the
 * generator handed in, so adding, dropping or reordering draws changes the rows that depend on
 * later ones.
 */
#include "demobase_p.h"
#include "demofiles.h"

#include <core/cp1251.h>
#include <core/packedblob.h>

#include <QSet>

// The ids in trees must be set before the call: they are written as they stand, and an unset one
// would go in as 0. With no representatives, the single exclusions and the history get no rows.
void buildDemoExtras(Fb::Attachment &main, DemoContent::Generator &generator, const DemoTrees &trees,
                     const QList<int> &representatives, int documentCount)
{
    BulkWriter writer(main);
    QRandomGenerator &rng = generator.random();

    // Pieces of the page frame around composed documents.
    {
        auto insert = writer.prepare(QStringLiteral("insert into HTMLMACRO (NAME, MACRO) values (?NAME, ?MACRO)"));
        const QList<QPair<QString, QString>> macros = {
            {QStringLiteral("PAGE_BEGIN"), QStringLiteral("<HTML>")},
            {QStringLiteral("HEAD_BEGIN"), QStringLiteral("<HEAD>")},
            {QStringLiteral("META"), QStringLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">")},
            {QStringLiteral("HEAD_END"), QStringLiteral("</HEAD>")},
            {QStringLiteral("PAGE_END"), QStringLiteral("</BODY></HTML>")},
        };
        for (const auto &[name, macro] : macros) {
            insert->bind(QStringLiteral("NAME"), name);
            insert->bind(QStringLiteral("MACRO"), macro);
            insert->execute();
        }
    }

    // The terminology dictionary; definitions and sources are packed blobs.
    {
        auto insert = writer.prepare(QStringLiteral("insert into TERMIN (ID, NAME, TEXT, SOURCE) values (?ID, ?NAME, ?TEXT, ?SOURCE)"));
        // A dictionary names each term once. Every draw is made all the same, so that what is
        // drawn after the dictionary stays as it was.
        QSet<QString> named;
        for (int id = 1; id <= 150; ++id) {
            const DemoContent::Generator::Term term = generator.term();
            if (named.contains(term.name)) {
                // A repeated term leaves a gap in the ids: if the draw for 7 repeats an earlier
                // name, 6 is followed by 8.
                continue;
            }
            named.insert(term.name);
            insert->bind(QStringLiteral("ID"), id);
            insert->bind(QStringLiteral("NAME"), term.name);
            insert->bind(QStringLiteral("TEXT"), PackedBlob::pack(Cp1251::fromUnicode(term.definition)));
            insert->bind(QStringLiteral("SOURCE"), PackedBlob::pack(Cp1251::fromUnicode(term.source)));
            insert->execute();
        }
        // Steps by the 150 ids tried, not by the rows written, so that skipped repeats cannot
        // leave the generator short of the highest id. Firebird generators stand outside
        // transactions, so a rollback does not undo this step.
        Fb::Statement step(writer.transaction(), QStringLiteral("select gen_id(GEN_TERMIN_ID, cast(?STEP as bigint)) from RDB$DATABASE"));
        step.bind(QStringLiteral("STEP"), 150);
        step.executeFirst();
    }

    // Banners: five shown in order (two columns of the document area), one switched off.
    {
        auto insert = writer.prepare(QStringLiteral("insert into BANERS (ID, URL, IMG, SORT_INDEX) values (?ID, ?URL, ?IMG, ?SORT)"));
        const QStringList captions = {QStringLiteral("Оновлення бази щотижня"), QStringLiteral("Консультації фахівців"),
                                      QStringLiteral("Судова практика"), QStringLiteral("Шаблони договорів"),
                                      QStringLiteral("Навчання користувачів"), QStringLiteral("Архівний банер")};
        for (int i = 0; i < captions.size(); ++i) {
            const QString address = QStringLiteral("https://tovira-demo.ua/promo/%1").arg(i + 1);
            insert->bind(QStringLiteral("ID"), i + 1);
            insert->bind(QStringLiteral("URL"), address);
            insert->bind(QStringLiteral("IMG"), DemoFiles::bannerBmp(captions[i], QStringLiteral("tovira-demo.ua"), 900 + quint32(i)));
            // The last caption gets -1, which marks it as switched off; a caption appended to the
            // list would take over that role and switch this one on.
            insert->bind(QStringLiteral("SORT"), i < captions.size() - 1 ? i : -1);
            insert->execute();
        }
    }

    // Documents this program must not show: one type, a few single documents.
    {
        auto type = writer.prepare(QStringLiteral("insert into NOTUSEDOCS (ID) values (?ID)"));
        type->bind(QStringLiteral("ID"), trees.excludedType);
        type->execute();
        auto single = writer.prepare(QStringLiteral("insert into NOTUSEID (ID) values (?ID)"));
        // Takes indexes 7, 14 and 21 as far as the list reaches: with 15 representatives only 7
        // and 14 are excluded, with 7 or fewer none.
        for (int i = 1; i <= 3 && i * 7 < representatives.size(); ++i) {
            single->bind(QStringLiteral("ID"), representatives.at(i * 7));
            single->execute();
        }
    }

    // A short viewing history.
    {
        auto insert = writer.prepare(QStringLiteral("insert into LASTDOC (ID, OPDATE, USERID) values (?ID, ?OPDATE, '')"));
        QSet<QPair<int, int>> seen; // one row per document and day
        // Three draws fall on each day: i from 0 to 2 gives the base date, 9 to 11 three days
        // before it. Repeats within a day are skipped, so there may be fewer than 12 rows.
        for (int i = 0; i < 12 && !representatives.isEmpty(); ++i) {
            const int id = representatives.at(int(rng.bounded(quint32(representatives.size()))));
            if (seen.contains({id, i / 3})) {
                continue;
            }
            seen.insert({id, i / 3});
            insert->bind(QStringLiteral("ID"), id);
            insert->bind(QStringLiteral("OPDATE"), DemoBaseDate.addDays(-qint64(i / 3)));
            insert->execute();
        }
    }

    // The base information with the publisher's emblem and the list of what is shown without it.
    {
        auto insert = writer.prepare(QStringLiteral(
            "insert into BASE_INFO (ID, DOC_COUNT, DATE_ACTUAL, DATEIN, DATEMOD, LAST_BLOCK, DB_VERSION, GERB, GERB_INFO) "
            "values (1, ?DOC_COUNT, ?DATE_ACTUAL, ?DATEIN, ?DATEMOD, ?LAST_BLOCK, ?DB_VERSION, ?GERB, ?GERB_INFO)"));
        insert->bind(QStringLiteral("DOC_COUNT"), qMax(documentCount, int(representatives.size())));
        insert->bind(QStringLiteral("DATE_ACTUAL"), DemoBaseDate);
        insert->bind(QStringLiteral("DATEIN"), DemoBaseDate);
        insert->bind(QStringLiteral("DATEMOD"), DemoBaseDate);
        insert->bind(QStringLiteral("LAST_BLOCK"), 120);
        insert->bind(QStringLiteral("DB_VERSION"), 3);
        insert->bind(QStringLiteral("GERB"), DemoFiles::gif(64, 80, 7));
        // Publisher 12 and type 5, say, give two lines, A:12 and D:5, each closed by CR LF.
        insert->bind(QStringLiteral("GERB_INFO"), QStringLiteral("A:%1\r\nD:%2\r\n").arg(trees.emblemlessPublisher).arg(trees.emblemlessType));
        insert->execute();
    }
    writer.finish();
}

// Writes the folders, then the links to documents, then the counts, which need all folders in
// place. Rows of a second base stand beside those of baseId, so readers have to filter by BASE_ID.
void buildDemoUserDatabase(Fb::Attachment &user, const QString &baseId, const QList<int> &representatives)
{
    BulkWriter writer(user);
    auto folder = writer.prepare(QStringLiteral(
        "insert into USERS (ID, NAME, PARENT_ID, BASE_ID, VISIBLE, SORTINDEX) values (?ID, ?NAME, ?PARENT_ID, ?BASE_ID, 1, ?SORT)"));
    auto put = writer.prepare(QStringLiteral(
        "insert into RELATION_USERS (RAZDEL_ID, ARTICLE_ID, BASE_ID) values (?RAZDEL_ID, ?ARTICLE_ID, ?BASE_ID)"));
    // The shared root of every base's folders, then folders of this base and of another one.
    struct Folder
    {
        int id;
        const char16_t *name;
        int parent;
        bool thisBase;
    };
    // The root is its own parent, so code walking up PARENT_ID has to stop where a folder's parent
    // equals its own id. Parents come before their children.
    const Folder folders[] = {
        {1, u"Личные папки", 1, false},
        {2, u"Податки", 1, true},
        {3, u"Будівництво", 1, true},
        {4, u"ДБН і стандарти", 3, true},
        {5, u"Папка іншої бази", 1, false},
    };
    for (const Folder &f : folders) {
        folder->bind(QStringLiteral("ID"), f.id);
        folder->bind(QStringLiteral("NAME"), QString::fromUtf16(f.name));
        folder->bind(QStringLiteral("PARENT_ID"), f.parent);
        folder->bind(QStringLiteral("BASE_ID"), f.id == 1 ? QString() : (f.thisBase ? baseId : QStringLiteral("OTHER-BASE")));
        folder->bind(QStringLiteral("SORT"), f.id);
        folder->execute();
    }
    for (int i = 0; i < 9 && i < representatives.size(); ++i) {
        // Links 0 to 2 go to folder 2, 3 to 5 to folder 4, 6 to 8 to folder 5. The BASE_ID below
        // switches at the same i, 6, and must stay in step with this.
        put->bind(QStringLiteral("RAZDEL_ID"), i < 3 ? 2 : i < 6 ? 4 : 5);
        // Strides of three, wrapped at the end of the list: ten representatives give indexes 0, 3,
        // 6, 9, 2, 5, 8, 1 and 4.
        put->bind(QStringLiteral("ARTICLE_ID"), representatives.at(i * 3 % representatives.size()));
        put->bind(QStringLiteral("BASE_ID"), i < 6 ? baseId : QStringLiteral("OTHER-BASE"));
        put->execute();
    }
    // Counts direct subfolders, not documents. Without the comparison of ids the root would count
    // itself; with it, folder 1 gets 3, folder 3 gets 1 and the others 0.
    Fb::Statement counts(writer.transaction(), QStringLiteral(
        "update USERS u set ITEMSCOUNT = (select count(*) from USERS c where c.PARENT_ID = u.ID and c.ID <> u.ID)"));
    counts.execute();
    Fb::Statement step(writer.transaction(), QStringLiteral("select gen_id(GEN_USERS_ID, cast(?STEP as bigint)) from RDB$DATABASE"));
    step.bind(QStringLiteral("STEP"), 5);
    step.executeFirst();
    writer.finish();
}
