/*
 * Builds a small but complete base out of unusual data: missing sort orders, section cycles, stray
 * quotes, emblem headers in odd places and bodies that are not HTML. build creates five databases,
 * fills the main, texts and user ones in turn, has the word index built, writes the XML
 * description and finally makes the main database read-only. A document is split between ARTICLES
 * in the main database and TEXTS in the texts one, joined by an equal id, so a case with a stored
 * body needs a row in both blocks.
 */
#include "edgebase.h"

#include "demofiles.h"
#include "wordindex.h"

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <fb/attachment.h>
#include <fb/service.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <location/basedescription.h>

#include <QDate>
#include <QDir>

#include <stdexcept>

namespace EdgeBase {

namespace {

// Prepares, binds and executes one statement inside the caller's transaction; the commit stays
// with the caller. Values are bound by name, so the sorted order of the map does not matter, and a
// name used twice in the SQL needs one entry.
void run(Fb::Transaction &transaction, const QString &sql, const QVariantMap &values = {})
{
    Fb::Statement statement(transaction, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        statement.bind(it.key(), it.value());
    }
    statement.execute();
}

// A row with docId equal to id is the main row of a document; a different docId makes it a further
// edition. The name fills both language columns and one date fills DATE_VED and DATEIN. The sort
// index is a QVariant so that a null can be passed. The default type 10 and author 100 are rows
// that build inserts beforehand.
void article(Fb::Transaction &t, int id, int docId, const QString &name, const QVariant &sortIndex, int bodyType = 0,
             int docType = 10, int author = 100)
{
    run(t, QStringLiteral("insert into ARTICLES (ID, DOC_ID, NAME, NAME_RU, NUMBER_VED, DATE_VED, SPECIAL, STATUS, SORTINDEX, "
                          "DOCTYPE_ID, AUTHOR_ID, DATEIN, BODYTYPE) values (?ID, ?DOC_ID, ?NAME, ?NAME, '1', ?DATE_VED, 'F', 1, "
                          "?SORTINDEX, ?DOCTYPE_ID, ?AUTHOR_ID, ?DATE_VED, ?BODYTYPE)"),
        {{QStringLiteral("ID"), id},
         {QStringLiteral("DOC_ID"), docId},
         {QStringLiteral("NAME"), name},
         {QStringLiteral("DATE_VED"), QDate(2020, 1, 1).addDays(id % 1000)},
         {QStringLiteral("SORTINDEX"), sortIndex},
         {QStringLiteral("BODYTYPE"), bodyType},
         {QStringLiteral("DOCTYPE_ID"), docType},
         {QStringLiteral("AUTHOR_ID"), author}});
}

// Stores the bytes exactly as given. The caller decides whether they are packed, encoded text or a
// raw file, and the cases below use these forms on purpose side by side.
void text(Fb::Transaction &t, int id, const QByteArray &body)
{
    run(t, QStringLiteral("insert into TEXTS (ID, HTML) values (?ID, ?HTML)"), {{QStringLiteral("ID"), id}, {QStringLiteral("HTML"), body}});
}

// Page texts are stored as Windows-1251 bytes, one byte per character, so lengths counted on the
// QString still hold in the stored body.
QByteArray cp(const QString &s)
{
    return Cp1251::fromUnicode(s);
}

} // namespace

void build(const BaseFiles &files)
{
    // The folder has to exist before edge.xml is written into it at the end. mkpath also creates
    // missing parents and accepts a folder that is already there.
    QDir().mkpath(files.infFolder());
    BaseCreation::createDatabase(files.mainFile(), Schema::Database::Main, Schema::mainWithoutStartupAdditions());
    BaseCreation::createDatabase(files.textsFile(), Schema::Database::Texts);
    BaseCreation::createDatabase(files.indexFile(), Schema::Database::Index);
    BaseCreation::createDatabase(files.pictureTemplate(), Schema::Database::Pictures);
    BaseCreation::createDatabase(files.userFile(), Schema::Database::User);

    {
        Fb::Attachment main(files.mainFile());
        main.connect();
        Fb::Transaction t(main, Fb::TransactionKind::Writer);
        // Section rows whose parent is their own id are roots, here 1 and 9999; types 10 and 11
        // hang below 1. Article rows refer to these ids, so they come first.
        run(t, QStringLiteral("insert into DOCS (ID, NAME, PARENT_ID) values (1, 'Закони', 1)"));
        run(t, QStringLiteral("insert into DOCS (ID, NAME, PARENT_ID) values (10, 'Закон', 1)"));
        run(t, QStringLiteral("insert into DOCS (ID, NAME, PARENT_ID) values (11, 'Лист', 1)"));
        run(t, QStringLiteral("insert into DOCS (ID, NAME, PARENT_ID) values (9999, 'Без типу', 9999)"));
        run(t, QStringLiteral("insert into AUTHORS (ID, NAME, PARENT_ID) values (100, 'Верховна Рада України', 100)"));
        run(t, QStringLiteral("insert into AUTHORS (ID, NAME, PARENT_ID) values (101, 'Міністерство фінансів України', 101)"));
        run(t, QStringLiteral("insert into AUTHORS (ID, NAME, PARENT_ID) values (9999, 'Без видавника', 9999)"));
        run(t, QStringLiteral("insert into KATALOG (ID, NAME, PARENT_ID, SORTINDEX) values (1295, 'Конституційний лад', 1295, 0)"));
        // Names are stored with double quotes where an apostrophe was typed.
        run(t, QStringLiteral("insert into KATALOG (ID, NAME, PARENT_ID) values (?ID, ?NAME, 1295)"),
            {{QStringLiteral("ID"), QuotedSection}, {QStringLiteral("NAME"), QStringLiteral("Положення \"Про порядок\" і м\"ясо")}});
        run(t, QStringLiteral("insert into KATALOG (ID, NAME, PARENT_ID, VISIBLE) values (1301, 'Прихований розділ', 1295, 0)"));
        // Each of the two rows names the other as its parent, so climbing by PARENT_ID from either
        // one does not end at a root. Code that walks the tree has to stop by itself here.
        run(t, QStringLiteral("insert into KATALOG (ID, NAME, PARENT_ID) values (?A, 'Цикл А', ?B)"),
            {{QStringLiteral("A"), CycleA}, {QStringLiteral("B"), CycleB}});
        run(t, QStringLiteral("insert into KATALOG (ID, NAME, PARENT_ID) values (?B, 'Цикл Б', ?A)"),
            {{QStringLiteral("A"), CycleA}, {QStringLiteral("B"), CycleB}});
        // Has to follow the last KATALOG insert. Section 1295 gets 2, since the hidden 1301 counts
        // and its own row does not; the two cycle rows get 1 each.
        run(t, QStringLiteral("update KATALOG k set ITEMSCOUNT = (select count(*) from KATALOG c where c.PARENT_ID = k.ID and c.ID <> k.ID)"));

        // Takes three consecutive ids under one DOC_ID, so the two ids after ThreeEditions must
        // stay free. The texts block writes bodies for the same three ids.
        for (int e = 0; e < 3; ++e) {
            article(t, ThreeEditions + e, ThreeEditions, QStringLiteral("Закон про три редакції (редакція %1)").arg(e + 1), QVariant(0));
        }
        article(t, HiddenDocument, HiddenDocument, QStringLiteral("Прихований документ"), QVariant(-2));
        // A null QVariant of type int, unlike QVariant(0), which would be a real sort value.
        article(t, NullSortDocument, NullSortDocument, QStringLiteral("Документ без порядку"), QVariant(QMetaType(QMetaType::Int)));
        article(t, PictureBody, PictureBody, QStringLiteral("Сканований документ"), QVariant(0), 7);
        article(t, HeaderAtStart, HeaderAtStart, QStringLiteral("Документ з гербом на початку"), QVariant(0));
        article(t, HeaderInside, HeaderInside, QStringLiteral("Документ з гербом усередині"), QVariant(0));
        article(t, EmblemShown, EmblemShown, QStringLiteral("Закон про \"герб\" і м\"ясо"), QVariant(0));
        // This document differs from EmblemShown by author 101 alone, and the next one by type 11
        // alone, so the two entries of GERB_INFO below are exercised separately.
        article(t, EmblemByAuthor, EmblemByAuthor, QStringLiteral("Наказ без герба видавника"), QVariant(0), 0, 10, 101);
        article(t, EmblemByType, EmblemByType, QStringLiteral("Лист без герба типу"), QVariant(0), 0, 11, 100);
        article(t, StoredPage, StoredPage, QStringLiteral("Збережена сторінка"), QVariant(0));
        article(t, FilePdf, FilePdf, QStringLiteral("Документ у PDF"), QVariant(0), 5);
        article(t, FileTooShort, FileTooShort, QStringLiteral("Закороткий текст"), QVariant(0), 6);
        article(t, FileDjvu, FileDjvu, QStringLiteral("Документ у DjVu"), QVariant(0), 4);
        article(t, FileJpeg, FileJpeg, QStringLiteral("Схема"), QVariant(0), 3);
        // With the next insert, EmblemShown stands once on the DOC_ID side and once on the REPL_ID
        // side, so a single document shows both directions of a replacement.
        run(t, QStringLiteral("insert into DOC_REPLACING (DOC_ID, REPL_ID, DATE_REPL, REPL_INFO, REPLACED_INFO) values (?D, ?R, ?W, ?I, ?X)"),
            {{QStringLiteral("D"), EmblemShown}, {QStringLiteral("R"), EmblemByAuthor}, {QStringLiteral("W"), QDate(2020, 3, 1)},
             {QStringLiteral("I"), QStringLiteral("замість наказу")}, {QStringLiteral("X"), QStringLiteral("замінено законом")}});
        run(t, QStringLiteral("insert into DOC_REPLACING (DOC_ID, REPL_ID, DATE_REPL, REPL_INFO, REPLACED_INFO) values (?D, ?R, ?W, ?I, ?X)"),
            {{QStringLiteral("D"), EmblemByType}, {QStringLiteral("R"), EmblemShown}, {QStringLiteral("W"), QDate(2021, 5, 1)},
             {QStringLiteral("I"), QStringLiteral("нова редакція")}, {QStringLiteral("X"), QStringLiteral("втратив чинність")}});
        run(t, QStringLiteral("insert into DOC_ADD (DOC_ID, ADD_ID, DATE_ADD, ADD_INFO) values (?D, ?A, ?W, ?I)"),
            {{QStringLiteral("D"), EmblemShown}, {QStringLiteral("A"), EmblemByType}, {QStringLiteral("W"), QDate(2020, 6, 1)},
             {QStringLiteral("I"), QStringLiteral("зміни до ст. 2 <i>&</i>")}});
        // EmblemShown and EmblemByAuthor link to each other, the other two links go one way.
        // HeaderMissing gets its ARTICLES row further down in the same transaction.
        for (const auto &[from, to] : {std::pair {EmblemShown, EmblemByAuthor}, std::pair {EmblemShown, EmblemByType},
                                       std::pair {EmblemShown, HeaderMissing}, std::pair {EmblemByAuthor, EmblemShown}}) {
            run(t, QStringLiteral("insert into REL_LINKS (ART_FROM, ART_TO) values (?F, ?T)"), {{QStringLiteral("F"), from}, {QStringLiteral("T"), to}});
        }
        run(t, QStringLiteral("insert into ARTICLESINFO (ID, DOC_INFO, PUBLICS_INFO) values (?ID, ?N, ?P)"),
            {{QStringLiteral("ID"), EmblemShown}, {QStringLiteral("N"), QStringLiteral("Примітка <b>не тег</b>")},
             {QStringLiteral("P"), QStringLiteral("Офіційний вісник України, 2020, № 1")}});
        // MergedNumber has no ARTICLES row; DOCVER is what leads from that number to EmblemByType.
        run(t, QStringLiteral("insert into DOCVER (ID, ID_LAST) values (?ID, ?LAST)"),
            {{QStringLiteral("ID"), MergedNumber}, {QStringLiteral("LAST"), EmblemByType}});
        article(t, HeaderMissing, HeaderMissing, QStringLiteral("Документ без адреси герба"), QVariant(0));
        article(t, EmptyStoredPage, EmptyStoredPage, QStringLiteral("Порожня сторінка"), QVariant(0));
        article(t, OwnStylePage, OwnStylePage, QStringLiteral("Сторінка з власним стилем"), QVariant(0));
        article(t, EmptyBody, EmptyBody, QStringLiteral("Порожній текст"), QVariant(0));
        // Of the three editions just the main row is attached to the section, next to a document
        // with sort index -2 and one with none.
        for (int id : {ThreeEditions, HiddenDocument, NullSortDocument}) {
            run(t, QStringLiteral("insert into RELATION (RAZDEL_ID, ARTICLE_ID) values (?S, ?D)"),
                {{QStringLiteral("S"), QuotedSection}, {QStringLiteral("D"), id}});
        }
        run(t, QStringLiteral("insert into HTMLMACRO (NAME, MACRO) values ('PAGE_BEGIN', '<HTML>')"));
        // A telephone section whose texts hold markup, a blank telephone beside a fax.
        const QList<QStringList> phones = {
            {QStringLiteral("Служба <b>\"Довідка\"</b> & Ко"), QStringLiteral("м. Київ, вул. Хрещатик, 1 <script>x()</script>"),
             QStringLiteral("   "), QStringLiteral("(044) 123-45-67")},
            {QStringLiteral("Приймальня"), QStringLiteral("м. Київ, пл. Лесі Українки, 2"), QStringLiteral(" (044) 765-43-21 "),
             QString()},
        };
        // The fields are name, address, telephone and fax by position, so a list must have four
        // entries. The second telephone has spaces around it, and its fax is a null string rather
        // than blanks.
        for (const QStringList &phone : phones) {
            run(t, QStringLiteral("insert into TELEPHONES (TREELEVEL_ID, NAME, ADRESSFULL, TEL, FAX) values (?L, ?N, ?A, ?T, ?F)"),
                {{QStringLiteral("L"), TelephoneSection}, {QStringLiteral("N"), phone.at(0)}, {QStringLiteral("A"), phone.at(1)},
                 {QStringLiteral("T"), phone.at(2)}, {QStringLiteral("F"), phone.at(3)}});
        }
        // Documents of publisher 101 and of type 11 show no emblem.
        run(t, QStringLiteral("insert into BASE_INFO (ID, DOC_COUNT, DATE_ACTUAL, DATEMOD, LAST_BLOCK, GERB, GERB_INFO) "
                              "values (1, 9, ?D, ?D, 1, ?GERB, ?INFO)"),
            {{QStringLiteral("D"), QDate(2026, 11, 30)},
             {QStringLiteral("GERB"), DemoFiles::gif(32, 40, 7)},
             {QStringLiteral("INFO"), QStringLiteral("A:101\r\nD:11")}});
        // Uncommitted rows would be lost on disconnect. The connection is closed here also because
        // the switch to read-only at the end needs the database to itself.
        t.commit();
        main.disconnect();
    }

    {
        Fb::Attachment texts(files.textsFile());
        texts.connect();
        Fb::Transaction t(texts, Fb::TransactionKind::Writer);
        const QString address = QStringLiteral("http://www.tovira-demo.ua/gb/images/Gerb.gif");
        const QString after25 = QStringLiteral("\" width=64 height=80></p>");
        const QString tail30 = QStringLiteral("<p>") + QString(23, QLatin1Char('-')) + QStringLiteral("</p>");
        // The viewer cuts the address with the 25 characters after it, and the last 30 characters.
        if (address.size() != 44 || after25.size() != 25 || tail30.size() != 30) {
            throw std::logic_error("the emblem header pieces have the wrong length");
        }
        // These bodies are packed while the next two are plain bytes, so a reader has to handle
        // both forms. The edition number is filled in before the text is repeated twenty times.
        for (int e = 0; e < 3; ++e) {
            text(t, ThreeEditions + e, PackedBlob::pack(cp(QStringLiteral("<p>Редакція %1. Стаття 1. Текст.</p>").arg(e + 1).repeated(20))));
        }
        text(t, HiddenDocument, cp(QStringLiteral("<p>Прихований</p>")));
        text(t, NullSortDocument, cp(QStringLiteral("<p>Без порядку</p>")));
        // Cutting 44 + 25 characters at the front and 30 at the end leaves exactly the one
        // paragraph between them.
        text(t, HeaderAtStart, cp(address + after25 + QStringLiteral("<p>Текст після герба.</p>") + tail30));
        text(t, HeaderMissing, cp(QStringLiteral("<p>Текст без герба.</p>")));
        text(t, EmptyStoredPage, cp(QStringLiteral("<html><body></body></html>")));
        text(t, OwnStylePage, cp(QStringLiteral("<html><head><style>table.visTbl{border:1px}</style></head><body><table class=visTbl><tr><td>1</td></tr></table></body></html>")));
        // An empty but non-null array, so the row holds an empty body instead of a null.
        text(t, EmptyBody, QByteArray(""));
        // The address starts after a 13-character paragraph instead of at position 0, and forty
        // paragraphs follow it before the tail.
        text(t, HeaderInside, cp(QStringLiteral("<p>Вступ.</p>") + address + after25 + QStringLiteral("<p>Текст після герба.</p>").repeated(40) + tail30));
        // Plain text with line breaks is mixed with a table, an unquoted background path, an
        // upper-case tag and the bare word src outside a tag. Both pictures it names, 1 and 3, are
        // stored below.
        text(t, EmblemShown, cp(QStringLiteral("Стаття 1. Закон набирає чинності з дня опублікування.\r\n"
                                               "<table border=1><tr><td>Показник</td><td>Значення</td></tr>"
                                               "<tr><td background=img\\3.png bgcolor=#ffffff>Ставка</td><td>20%</td></tr></table>\r\n"
                                               "<IMG SRC=\"img\\1.png\"> src у тексті не посилання.")));
        // An update, so the TEXTS row must already exist. Leading tabs give the depth of an
        // outline entry: 0, 1, 2 and back to 0.
        run(t, QStringLiteral("update TEXTS set CONTENT = ?C where ID = ?ID"),
            {{QStringLiteral("ID"), EmblemShown},
             {QStringLiteral("C"), PackedBlob::pack(cp(QStringLiteral("Стаття 1\r\n\tПоказники\r\n\t\tСтавка\r\nСтаття 2")))}});
        // The document numbers in these links are literal text and do not follow a change of the
        // constants used for the rows.
        text(t, EmblemByAuthor, cp(QStringLiteral("Наказ. Текст наказу. Див. <a id=\"go\" href=\"300003\">лист</a>, "
                                                  "<a id=\"merged\" href=\"4999990\">об'єднаний</a>, "
                                                  "<a id=\"site\" href=\"http://example.org/12345\">сайт</a>, "
                                                  "<a id=\"section\" href=\"KVIR1300\">розділ</a>.")));
        text(t, FilePdf, QByteArray("%PDF-1.4\n% a small test body that stands for a file\n%%EOF\n"));
        // 26 bytes, one fewer than the DjVu body on the next line, which has 8 + 19 = 27; keep
        // that difference when editing either.
        text(t, FileTooShort, QByteArray(26, 'x'));
        text(t, FileDjvu, QByteArray("AT&TFORM") + QByteArray(19, 'd'));
        text(t, FileJpeg, PackedBlob::pack(DemoFiles::jpeg(QStringLiteral("1"), 60, 40, 3)));
        text(t, EmblemByType, cp(QStringLiteral("Лист. Текст листа.")));
        // Picture 2 exists, picture 99 does not, and the third file name is not a plain number, so
        // one page covers a found, an absent and an unparsable picture.
        text(t, StoredPage, cp(QStringLiteral("<html><head><title>Сторінка</title></head><body><h1>Збережена сторінка</h1>"
                                              "<img src=\"img\\2.png\"><img src=\"img\\99.png\"><img src=\"img\\1 or 1=1.png\">"
                                              "</body></html>")));
        for (int picture = 1; picture <= 3; ++picture) {
            run(t, QStringLiteral("insert into IMAGES (ID, IMAGE, EXT) values (?ID, ?IMAGE, 'png')"),
                {{QStringLiteral("ID"), picture}, {QStringLiteral("IMAGE"), DemoFiles::png(QStringLiteral("%1").arg(picture), 40, 30, quint32(picture))}});
        }
        t.commit();
        texts.disconnect();
    }

    {
        Fb::Attachment user(files.userFile());
        user.connect();
        Fb::Transaction t(user, Fb::TransactionKind::Writer);
        run(t, QStringLiteral("insert into USERS (ID, NAME, PARENT_ID) values (1, 'Личные папки', 1)"));
        run(t, QStringLiteral("select gen_id(GEN_USERS_ID, 1) from RDB$DATABASE"));
        t.commit();
        user.disconnect();
    }

    // Comes after the commits above, so that the documents are in place when the index is built.
    buildWordIndex(files, WordIndexOptions());

    TXMLBASEINFOType description;
    description.identification.id = BaseId;
    description.identification.level = 5;
    description.description.name = QStringLiteral("Крайові випадки");
    description.location.main = BaseLocation::MainFile;
    description.location.second = BaseLocation::TextsFile;
    description.location.index = BaseLocation::IndexFile;
    QString error;
    // A failed write is turned into an exception carrying the reported text, and the main database
    // is then not yet read-only.
    if (!description.write(files.infFolder() + QStringLiteral("/edge.xml"), &error)) {
        throw std::runtime_error(error.toStdString());
    }

    // Like a copy from a CD: the main database is marked read-only.
    Fb::Service::setAccessMode(files.mainFile(), Fb::ConnectParams(), Fb::Service::AccessMode::ReadOnly);
}

} // namespace EdgeBase
