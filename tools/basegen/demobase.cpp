// The demo base: every table of a small base filled in one pass, in the order their references
// need. One unit past the usual size because its builders share one seeded Generator, so the same
// seed makes the same base; the words, titles and bodies it writes come from content/.

#include "demobase_p.h"
#include "demofiles.h"
#include "largeload.h"
#include "wordindex.h"

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <core/records.h>
#include <location/basedescription.h>
#include <schema/sectionkinds.h>

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

// The demo base: catalog trees, documents of every family with their editions, bodies and
// relations, then the extras and the word index. The documents are written by one class,
// DocumentBuilder, because they share its running state (identifier ranges, file pools, the
// documents already written that later ones refer to); split up, that state would have to be
// passed around, so this file runs somewhat past 600 lines.

using DemoContent::Family;
using DemoContent::Generator;

namespace {

// How the viewer treats a document's stored text depends only on its number.
enum class Storage { StoredPage, ComposedWithHeader, Composed };

// A block of document numbers handed out in rising order. build() keeps each range as a local and
// addFamily takes it by reference, so every family written advances it for the next one. The
// storage goes with the range because the number alone decides how the text is treated.
struct IdRange
{
    // The first number not yet taken. A family of three editions moves it on by three.
    int next;
    // Inclusive: a family may end exactly on this number.
    int last;
    Storage storage;
};

struct Picture
{
    int id;
    QString reference; // as the editor writes it into a text: img\ID.EXT
};

// A scan waiting to be written. These collect while the documents are made and go out at the end
// of build(), grouped by the database their number belongs to.
struct PictureBody
{
    int id;
    QByteArray bytes;
};

// Call makePictures and makeFilePools before build: composeBody draws from the pictures and
// addFamily from the file pools, and neither checks for an empty list. Random draws are taken
// throughout, so adding, dropping or moving one changes everything drawn after it for the same
// seed.
class DocumentBuilder
{
public:
    // The arguments are kept as references and must outlive the builder. The random source is the
    // generator's own, so the draws made here and those made inside its titles and texts come from
    // one sequence.
    DocumentBuilder(const BaseFiles &files, const DemoOptions &options, Generator &generator, const DemoTrees &trees,
                    Fb::Attachment &main, Fb::Attachment &texts)
        : m_files(files)
        , m_options(options)
        , m_gen(generator)
        , m_rng(generator.random())
        , m_trees(trees)
        , m_main(main)
        , m_mainWriter(main)
        , m_textsWriter(texts)
    {
        // Prepared once and bound again for each edition. The text of an edition goes into TEXTS
        // or a pictures database under the same ID, never into this row.
        m_insertArticle = m_mainWriter.prepare(QStringLiteral(
            "insert into ARTICLES (ID, DOC_ID, NAME, NAME_RU, NUMBER_VED, DATE_VED, NUMBER_MU, DATE_MU, DATE_ACTUAL, "
            "ACTUAL, SPECIAL, STATUS, SORTINDEX, DOCTYPE_ID, AUTHOR_ID, DATEIN, DATE_INPUT, FOND_NUM, FOND_EXISTS, BODYTYPE) "
            "values (?ID, ?DOC_ID, ?NAME, ?NAME_RU, ?NUMBER_VED, ?DATE_VED, ?NUMBER_MU, ?DATE_MU, ?DATE_ACTUAL, "
            "?ACTUAL, ?SPECIAL, ?STATUS, ?SORTINDEX, ?DOCTYPE_ID, ?AUTHOR_ID, ?DATEIN, ?DATE_INPUT, ?FOND_NUM, ?FOND_EXISTS, ?BODYTYPE)"));
        m_insertText = m_textsWriter.prepare(QStringLiteral("insert into TEXTS (ID, HTML, CONTENT) values (?ID, ?HTML, ?CONTENT)"));
        m_insertInfo = m_mainWriter.prepare(QStringLiteral(
            "insert into ARTICLESINFO (ID, PUBLIC_COUNT, PUBLICS_INFO, DOC_INFO) values (?ID, ?COUNT, ?PUBLICS, ?INFO)"));
        m_insertLink = m_mainWriter.prepare(QStringLiteral("insert into REL_LINKS (ART_FROM, ART_TO) values (?FROM_ID, ?TO_ID)"));
        m_insertReplacing = m_mainWriter.prepare(QStringLiteral(
            "insert into DOC_REPLACING (DOC_ID, REPL_ID, DATE_REPL, REPL_INFO, REPLACED_INFO) "
            "values (?DOC_ID, ?REPL_ID, ?DATE_REPL, ?REPL_INFO, ?REPLACED_INFO)"));
        // Works by DOC_ID, so one call cancels all editions of a document. The DOCVER test relies
        // on addFamily having written those rows already, which holds because only documents
        // finished earlier are cancelled.
        m_cancel = m_mainWriter.prepare(QStringLiteral(
            "update ARTICLES set STATUS = 2, ACTUAL = 'F', "
            // Editions keep their own dates: the tabs show them.
            "DATE_ACTUAL = case when exists(select 1 from DOCVER v where v.ID = ARTICLES.ID) then DATE_ACTUAL "
            "else cast(?DATE_ACTUAL as date) end where DOC_ID = ?DOC_ID"));
        m_insertAdd = m_mainWriter.prepare(QStringLiteral(
            "insert into DOC_ADD (DOC_ID, ADD_ID, DATE_ADD, ADD_INFO) values (?DOC_ID, ?ADD_ID, ?DATE_ADD, ?ADD_INFO)"));
        m_insertChange = m_mainWriter.prepare(QStringLiteral("insert into DOCHANGE (ID) values (?ID)"));
        m_insertRevision = m_mainWriter.prepare(QStringLiteral("insert into DOCREVS (ID, REV_ID) values (?ID, ?REV_ID)"));
        m_insertVersion = m_mainWriter.prepare(QStringLiteral("insert into DOCVER (ID, ID_LAST) values (?ID, ?ID_LAST)"));
        // A table name cannot be a statement parameter, so each relation table gets a statement of
        // its own, looked up by name in link().
        for (const QString &table : {QStringLiteral("RELATION"), QStringLiteral("RELATION_BLANKS"), QStringLiteral("RELATION_KONSUL"),
                                     QStringLiteral("RELATION_SYD"), QStringLiteral("RELATION_SPRAV"), QStringLiteral("RELATION_REGIONLAW")}) {
            m_insertRelation.insert(table, m_mainWriter.prepare(
                QStringLiteral("insert into %1 (RAZDEL_ID, ARTICLE_ID) values (?RAZDEL_ID, ?ARTICLE_ID)").arg(table)));
        }
        const QList<DemoContent::NamedItem> types = Generator::documentTypes();
        // Type numbers start at 10 in the order of documentTypes(), so the first type is 10 and
        // the second 11. composeBody subtracts the same 10 to get back to the index; change both
        // together.
        for (int i = 0; i < types.size(); ++i) {
            m_typeItems.insert(10 + i, types[i]);
        }
    }

    // Fills IMAGES with the pictures that texts can show and remembers how a text refers to each.
    // It uses a writer of its own, finished here, so the rows are complete before any document is
    // made.
    void makePictures(Fb::Attachment &texts)
    {
        BulkWriter writer(texts);
        auto insert = writer.prepare(QStringLiteral("insert into IMAGES (ID, IMAGE, EXT, HASH) values (?ID, ?IMAGE, ?EXT, ?HASH)"));
        for (int id = 1; id <= 40; ++id) {
            // Odd numbers become PNG and even ones JPEG: picture 1 is img\1.png, picture 2 is
            // img\2.jpg. The number is added to the seed, so each picture has a seed of its own.
            const bool jpeg = id % 2 == 0;
            const QByteArray bytes = jpeg ? DemoFiles::jpeg(QStringLiteral("Рисунок %1").arg(id), 320, 200, m_options.seed + id)
                                          : DemoFiles::png(QStringLiteral("Схема %1").arg(id), 320, 200, m_options.seed + id);
            const QString ext = jpeg ? QStringLiteral("jpg") : QStringLiteral("png");
            insert->bind(QStringLiteral("ID"), id);
            insert->bind(QStringLiteral("IMAGE"), bytes);
            insert->bind(QStringLiteral("EXT"), ext);
            insert->bind(QStringLiteral("HASH"), QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
            insert->execute();
            m_pictures.append({id, QStringLiteral("img\\%1.%2").arg(id).arg(ext)});
        }
        // The rows above took explicit numbers, which leaves the database's counter behind. Moving
        // it by 40 makes a counter that stood at zero give 41 next, clear of the pictures written
        // here. The local name hides the Generator type's usual variable: this one is an SQL
        // statement.
        Fb::Statement generator(writer.transaction(), QStringLiteral("select gen_id(GEN_IMAGES_ID, cast(?STEP as bigint)) from RDB$DATABASE"));
        // Must equal the number of pictures made in the loop, as must the count reported by
        // buildDemoBase.
        generator.bind(QStringLiteral("STEP"), 40);
        generator.executeFirst();
        writer.finish();
    }

    // The keys of the pool are the BODYTYPE values 1 to 7; 0 is left out because it means a
    // composed text rather than a file. Sharing a few files saves making one for each document.
    void makeFilePools()
    {
        // A few real files of each kind, shared by the documents that have a file body.
        for (int v = 0; v < 3; ++v) {
            const QString title = QStringLiteral("Зразок документа %1").arg(v + 1);
            const QString text = QStringLiteral("Текст зразка документа номер %1. Заповнюється відповідно до вимог.").arg(v + 1);
            m_filePool[1] << DemoFiles::docx(title, text);
            m_filePool[2] << DemoFiles::xlsx(title, {{QStringLiteral("Показник"), QStringLiteral("Значення")},
                                                     {QStringLiteral("Обсяг, тис. грн"), QString::number(1200 + v * 35)},
                                                     {QStringLiteral("Кількість"), QString::number(17 + v)}});
            // The offsets 100, 200 and 300 keep the seeds of these files apart from each other and
            // from the pictures, which use 1 to 40.
            m_filePool[3] << DemoFiles::jpeg(title, 800, 1100, m_options.seed + 100 + v);
            m_filePool[4] << DemoFiles::djvu(title, m_options.seed + 200 + v);
            m_filePool[5] << DemoFiles::pdf(title, text);
            m_filePool[6] << Cp1251::fromUnicode(m_gen.plainText({title, title}));
            m_filePool[7] << DemoFiles::tiff(title, 800, 1100, m_options.seed + 300 + v);
        }
        // A maker that could not produce its file leaves an empty array. Dropping those makes the
        // whole list empty when a kind is unavailable, which is what madeKind tests.
        for (auto it = m_filePool.begin(); it != m_filePool.end(); ++it) {
            it->removeAll(QByteArray());
        }
    }

    // Writes every family of the demo base.
    void build(const std::function<void(const QString &)> &progress)
    {
        // The count is of documents, not editions, and never falls below 20. The small families
        // have a floor of two each and normative documents take the rest: 100 gives 5, 10, 5 and
        // 10, leaving 70; 20 gives 2 of each, leaving 12.
        const int n = qMax(m_options.documents, 20);
        const int templates = qMax(2, n * 5 / 100);
        const int consultations = qMax(2, n * 10 / 100);
        const int references = qMax(2, n * 5 / 100);
        const int court = qMax(2, n * 10 / 100);
        const int normative = n - templates - consultations - references - court;

        // No two of these ranges overlap, so a number is unique over all families and can serve as
        // the key in every table. Keep that when moving a limit.
        IdRange templateIds {1000001, 1999999, Storage::StoredPage};
        IdRange consultationIds {2000001, 2999999, Storage::StoredPage};
        IdRange referenceIds {3000001, 3999999, Storage::StoredPage};
        IdRange courtIds {4000001, 4999999, Storage::StoredPage};
        // Normative documents in every range that the viewer treats differently.
        IdRange storedA {5000001, 6699999, Storage::StoredPage};
        IdRange withHeader {6700001, 7999999, Storage::ComposedWithHeader};
        IdRange storedB {8000001, 12499999, Storage::StoredPage};
        IdRange composedHigh {12500001, 2000000000, Storage::Composed};
        IdRange lowHeader {500001, 699999, Storage::ComposedWithHeader};
        IdRange low {100001, 499999, Storage::Composed};

        // The family that the viewer shows without edition tabs.
        IdRange special {28944, 28946, Storage::Composed};
        // Written first and exactly filling its range: 28944, 28945 and 28946. With nothing
        // written before it, it has no links or relations to other documents. It counts as the
        // first normative document, which is why the loop below starts at 1.
        addFamily(Family::Normative, special, 3);

        int done = 1;
        // The large load hears of every document passed here, while the progress text appears
        // about ten times in a run: with 200 documents, whenever the count divides by 20.
        auto report = [&] {
            if (m_options.large) {
                m_options.large->documentDone(done, n);
            }
            if (progress && done % qMax(1, n / 10) == 0) {
                progress(QStringLiteral("documents: %1 of %2").arg(done).arg(n));
            }
        };
        for (int i = 1; i < normative; ++i, ++done) {
            // One draw settles the range: 30 in 100 go to storedA, 30 to withHeader, 20 to
            // storedB, 17 to composedHigh, 2 to lowHeader and 1 to low. A pick of 96 is still
            // composedHigh, 97 and 98 are lowHeader, 99 is low.
            const int pick = int(m_rng.bounded(100));
            IdRange &range = pick < 30 ? storedA
                : pick < 60          ? withHeader
                : pick < 80          ? storedB
                : pick < 97          ? composedHigh
                : pick < 99          ? lowHeader
                                     : low;
            // Six in 100 get two or three editions, with equal chance; the second draw is made
            // only for those.
            const int editions = m_rng.bounded(100) < 6 ? 2 + int(m_rng.bounded(2)) : 1;
            addFamily(Family::Normative, range, editions);
            report();
        }
        for (int i = 0; i < templates; ++i, ++done) {
            addFamily(Family::Template, templateIds, 1);
            report();
        }
        for (int i = 0; i < consultations; ++i, ++done) {
            addFamily(Family::Consultation, consultationIds, 1);
            report();
        }
        for (int i = 0; i < references; ++i, ++done) {
            addFamily(Family::ReferenceBook, referenceIds, 1);
            report();
        }
        for (int i = 0; i < court; ++i, ++done) {
            addFamily(Family::CourtDecision, courtIds, m_rng.bounded(100) < 3 ? 2 : 1);
            report();
        }
        // Both writers are finished before the scans are written, since those go to separate
        // databases over attachments of their own.
        m_mainWriter.finish();
        m_textsWriter.finish();
        writeFileBodiesToPictures();
    }

    // The number of the first edition of each family, in the order written, whatever the family.
    QList<int> representatives() const { return m_representatives; }
    // Editions written, so it exceeds the number of representatives when some documents have
    // several.
    int rows() const { return m_rows; }
    int fileBodies() const { return m_fileBodyCount; }

private:
    // Both ends can come up: from the 1st to the 3rd the span is 2 and the draw is 0, 1 or 2. When
    // the end lies before the start, the span becomes 0 and the start is returned, still at the
    // cost of one draw.
    QDate randomDate(const QDate &from, const QDate &to)
    {
        const qint64 span = qMax<qint64>(0, from.daysTo(to));
        return from.addDays(qint64(m_rng.bounded(quint32(span + 1))));
    }

    // One document in 200 gets the excluded type; the others share the listed types evenly. The
    // family has no influence on the choice.
    int pickType(Family family)
    {
        if (m_rng.bounded(200) == 0) {
            return m_trees.excludedType;
        }
        Q_UNUSED(family);
        return m_trees.documentTypes.at(int(m_rng.bounded(quint32(m_trees.documentTypes.size()))));
    }

    // The list must not be empty, as there is no element to return then. The result refers into
    // the list, so copy it if the list may change while it is in use.
    template<typename T>
    const T &pickFrom(const QList<T> &list)
    {
        return list.at(int(m_rng.bounded(quint32(list.size()))));
    }

    // Returns the BODYTYPE: 0 for a text to compose, otherwise a key of the file pool. It changes
    // the counters, so call it once per document; all editions share the answer.
    int bodyTypeFor(Family family)
    {
        // The first normative documents cycle through every file kind, so even a small base has each.
        if (family == Family::Normative && m_forcedBodyType <= 7 && ++m_normativeSeen % 3 == 0) {
            // The third normative document gets kind 1, the sixth kind 2 and so on to the 21st
            // with kind 7. These take no draw. After that the condition stops at the
            // m_forcedBodyType test, and the chances below decide for normative documents too.
            return madeKind(m_forcedBodyType++);
        }
        // In 100 documents, about 40 templates but only 3 of any other family have a file for a
        // body.
        const int chance = family == Family::Template ? 40 : 3;
        if (int(m_rng.bounded(100)) >= chance) {
            return 0;
        }
        if (family == Family::Template) {
            // Templates keep to kinds 1 and 2, two of the first for one of the second.
            return m_rng.bounded(3) == 0 ? 2 : 1;
        }
        return madeKind(1 + int(m_rng.bounded(7)));
    }

    // A kind of file this machine could not make (no encoder, no fonts without a display) gives
    // way to a PDF, and a PDF to a Word file, which is always made.
    int madeKind(int type) const
    {
        // The answer must name a pool with something in it, because addFamily picks from that pool
        // unchecked and stores the same number in BODYTYPE. With no DjVu made, 4 becomes 5; with
        // no PDF either, it becomes 1. Reading with value() leaves the pool without new empty
        // entries.
        if (!m_filePool.value(type).isEmpty()) {
            return type;
        }
        return m_filePool.value(5).isEmpty() ? 1 : 5;
    }

    // What a text's heading says of its document: the row's own publisher, type, date and number.
    struct Heading
    {
        int publisher = 0;
        int typeId = 0;
        QDate adopted;
        QString number;
    };

    // Makes the text of one edition from random options. It also writes the link rows and advances
    // the counter of the storage kind, so calling it twice for one edition would duplicate links
    // and shift which texts become the rare variants.
    QString composeBody(Storage storage, int id, const DemoContent::Title &title, int edition, const Heading &heading)
    {
        Generator::BodyOptions options;
        // Passed separately because value() below gives an empty name for an unknown publisher,
        // which would not tell a missing publisher from an unnamed one.
        options.noPublisher = !m_trees.publisherNames.contains(heading.publisher);
        options.publisher = m_trees.publisherNames.value(heading.publisher);
        options.docType = m_typeItems.value(heading.typeId).uk;
        options.date = Generator::longDate(heading.adopted.day(), heading.adopted.month(), heading.adopted.year());
        options.number = heading.number;
        // Three to ten articles.
        options.articles = 3 + int(m_rng.bounded(8));
        options.table = m_rng.bounded(4) == 0;
        options.catalogLink = m_rng.bounded(10) == 0;
        // One text in 25 shows a picture, and half of those take a second, which may be the same
        // picture again.
        if (m_rng.bounded(25) == 0) {
            options.pictureFiles << pickFrom(m_pictures).reference;
            if (m_rng.bounded(2) == 0) {
                options.pictureFiles << pickFrom(m_pictures).reference;
            }
        }
        // Up to three links, to normative documents already finished. A document joins m_normative
        // only at the end of addFamily, so a text never links to its own family.
        if (!m_normative.isEmpty()) {
            const int links = int(m_rng.bounded(4));
            for (int l = 0; l < links; ++l) {
                const int at = int(m_rng.bounded(quint32(m_normative.size())));
                const int target = m_normative.at(at);
                // A repeated target is dropped rather than drawn again, so two draws of one
                // document give one link. Targets and words are added together and must stay the
                // same length, as each pair makes one link.
                if (!options.linkTargets.contains(target)) {
                    options.linkTargets << target;
                    // The link's words name the document it opens.
                    const Cited &cited = m_cited.at(at);
                    options.linkWords << Generator::citation(cited.typeId - 10, cited.adopted.day(), cited.adopted.month(),
                                                             cited.adopted.year(), cited.number);
                }
            }
        }
        // Links are recorded once, under the first edition, whose number is also the DOC_ID. Later
        // editions draw links for their own texts but leave no rows.
        if (edition == 0) {
            for (int target : std::as_const(options.linkTargets)) {
                m_insertLink->bind(QStringLiteral("FROM_ID"), id);
                m_insertLink->bind(QStringLiteral("TO_ID"), target);
                m_insertLink->execute();
            }
        }
        // Counts the composed texts of each storage kind, editions included and file bodies not.
        // Choosing rare variants by position instead of by a draw makes them turn up early, even
        // in a small base.
        ++m_storageCounter[int(storage)];
        const int nth = m_storageCounter[int(storage)];
        switch (storage) {
        case Storage::StoredPage:
            // Holds for the 3rd such page, the 503rd and so on.
            if (nth % 500 == 3) {
                return QStringLiteral("<html><body></body></html>"); // a stored page with nothing in it
            }
            return m_gen.storedPage(title, options);
        case Storage::ComposedWithHeader:
            // Every fifth text of this range goes without the emblem header, so that both forms
            // occur among its numbers.
            return nth % 5 == 0 ? m_gen.bodyFragment(title, options) : m_gen.emblemHeaderFragment(title, options);
        case Storage::Composed:
            // Holds for the 2nd composed text, the 302nd and so on.
            if (nth % 300 == 2) {
                // A complete page with its own table style, shown as stored even in a composed range.
                QString page = m_gen.storedPage(title, options);
                // The 7 is the length of the opening style tag, which puts the rule inside the
                // style block. A page without that tag gets the rule at its very start.
                const qsizetype at = page.indexOf(QLatin1String("<style>"), 0, Qt::CaseInsensitive);
                page.insert(at < 0 ? 0 : at + 7, QStringLiteral("table.visTbl{border:1px solid #888;border-collapse:collapse}"));
                return page;
            }
            return m_gen.bodyFragment(title, options);
        }
        return QString();
    }

    // The outline of a composed body, one heading per line, indented by its depth: sections,
    // chapters and articles, numbered so that the viewer finds their anchors.
    static QString outlineOf(const QString &body)
    {
        // Captures the anchor's kind letter, its number, the bold part and the rest of the
        // paragraph. The dot does not match a line break, so a heading must stand on one line of
        // the body, in exactly this order of tags, to enter the outline. A change to the markup of
        // headings has to be matched here.
        static const QRegularExpression heading(
            QStringLiteral("<a name=\"([RGS])(\\d+)\"></a><p[^>]*><b>(.*?)</b>(.*?)</p>"));
        QString outline;
        for (auto it = heading.globalMatch(body); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QChar kind = match.captured(1).at(0);
            const QString number = match.captured(2);
            static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
            QString caption = match.captured(3) + match.captured(4);
            // Tags turn into spaces instead of vanishing, so words parted only by a line break tag
            // do not run together; simplified() then removes the surplus spaces.
            caption = caption.replace(tag, QStringLiteral(" ")).simplified();
            if (kind == QLatin1Char('R')) {
                // "Розділ I<br>ЗАГАЛЬНІ …": the outline numbers it as its anchor does.
                caption = QStringLiteral("Розділ %1. %2").arg(number, caption.section(QLatin1Char(' '), 2));
            } else if (kind == QLatin1Char('G')) {
                caption.prepend(QLatin1Char('\t'));
            } else {
                caption.prepend(QStringLiteral("\t\t"));
            }
            outline += caption + QStringLiteral("\r\n");
        }
        return outline;
    }

    // The single way to store a body, except for kind 7. The flag tells a large load whether the
    // bytes are a composed text or a file.
    void storeText(int id, const QByteArray &bytes, bool composed = false, const QString &outline = QString())
    {
        // Most bodies are packed, some stored raw: readers accept both. A large base draws too, so
        // that its rows stay those of the demo base of the same seed.
        const bool pack = m_rng.bounded(10) < 7;
        if (m_options.large) {
            m_options.large->storeBody(id, bytes, composed);
            return;
        }
        const QByteArray stored = pack ? PackedBlob::pack(bytes) : bytes;
        m_insertText->bind(QStringLiteral("ID"), id);
        m_insertText->bind(QStringLiteral("HTML"), stored);
        // A file body, or a text in which no heading was found, gets NULL. An outline is always
        // packed, whatever was drawn for the body.
        if (outline.isEmpty()) {
            m_insertText->bindNull(QStringLiteral("CONTENT"));
        } else {
            m_insertText->bind(QStringLiteral("CONTENT"), PackedBlob::pack(Cp1251::fromUnicode(outline)));
        }
        m_insertText->execute();
        m_textsWriter.rowDone();
    }

    // Writes one document with everything that belongs to it. Editions take consecutive numbers
    // from the range: the first is also the DOC_ID of all, and the section links and relations
    // name only that one.
    void addFamily(Family family, IdRange &range, int editions)
    {
        // Tested before anything is drawn or written, so a family is never cut short by the end of
        // its range. The exception ends the build.
        if (range.next + editions - 1 > range.last) {
            throw std::runtime_error("identifier range exhausted");
        }
        const int docId = range.next;
        range.next += editions;
        const int typeId = pickType(family);
        const DemoContent::Title title = m_gen.documentTitle(family, m_typeItems.value(typeId, m_typeItems.constBegin().value()));
        // One document in 50 gets the publisher number 9999 in place of one from the list.
        const int publisher = m_rng.bounded(50) == 0 ? 9999 : pickFrom(m_trees.publishers);
        const QString number = m_gen.documentNumber();
        const QDate adopted = randomDate(QDate(1996, 1, 1), DemoBaseDate.addDays(-1));
        const int statusPick = int(m_rng.bounded(100));
        // Of 100 documents about 80 get status 1, 15 status 2 and 5 status 3. A later replacement
        // can still turn any of them to 2.
        const int status = statusPick < 80 ? 1 : statusPick < 95 ? 2 : 3;
        // Documents outside the normative family are all special and take no draw here, because
        // the first test already decides.
        const bool special = family != Family::Normative || m_rng.bounded(10) == 0;
        const int bodyType = bodyTypeFor(family);
        const bool hidden = m_rng.bounded(100) == 0;
        const bool registered = m_rng.bounded(10) == 0;
        const bool inFond = m_rng.bounded(5) == 0;

        // Each later edition takes its own share of the time from adoption to the base's date, so
        // the editions of a family follow one another with dates of their own.
        const qint64 span = qMax<qint64>(0, adopted.daysTo(DemoBaseDate.addDays(-1)));
        QDate previousEdition = adopted;
        for (int e = 0; e < editions; ++e) {
            const int id = docId + e;
            QDate editionDate = adopted;
            if (e > 0) {
                const qint64 drawn = adopted.daysTo(randomDate(adopted, DemoBaseDate.addDays(-1)));
                // Edition e lands in the e-th share of the span. With 3 editions over 1000 days, a
                // draw of 500 puts edition 1 at (1000 + 500) / 3 = 500 days, and a draw of 250
                // puts edition 2 at (2000 + 250) / 3 = 750 days.
                editionDate = adopted.addDays((span * e + drawn) / editions);
                // Neighbouring shares touch and a short span rounds to the same day, so dates
                // could coincide. Moving to the next day keeps them strictly rising.
                if (editionDate <= previousEdition) {
                    editionDate = previousEdition.addDays(1);
                }
            }
            previousEdition = editionDate;
            // Three in 100 editions are entered within the last 30 days, base date included, so
            // the base has recent arrivals even when its documents are old.
            const QDate entered = m_rng.bounded(100) < 3 ? DemoBaseDate.addDays(-qint64(m_rng.bounded(30)))
                                                         : randomDate(editionDate, DemoBaseDate);
            // A copy for each edition: the suffix would otherwise pile up from one edition to the
            // next.
            DemoContent::Title editionTitle = title;
            if (e > 0) {
                editionTitle.uk += QStringLiteral(" (редакція від %1)").arg(editionDate.toString(QStringLiteral("dd.MM.yyyy")));
                editionTitle.ru += QStringLiteral(" (редакция от %1)").arg(editionDate.toString(QStringLiteral("dd.MM.yyyy")));
            }
            auto &a = *m_insertArticle;
            a.bind(QStringLiteral("ID"), id);
            a.bind(QStringLiteral("DOC_ID"), docId);
            a.bind(QStringLiteral("NAME"), editionTitle.uk);
            a.bind(QStringLiteral("NAME_RU"), editionTitle.ru);
            a.bind(QStringLiteral("NUMBER_VED"), number);
            a.bind(QStringLiteral("DATE_VED"), adopted);
            a.bind(QStringLiteral("NUMBER_MU"), registered ? QStringLiteral("%1/%2").arg(m_rng.bounded(2000)).arg(m_rng.bounded(40000)) : QString());
            // A variant made from the type alone is null but still knows it is a date, so the
            // column gets NULL and not an invalid date. The same form is used for the other
            // optional columns below.
            a.bind(QStringLiteral("DATE_MU"), registered ? QVariant(adopted.addDays(10)) : QVariant(QMetaType(QMetaType::QDate)));
            // An edition's date is its DATE_ACTUAL, the date its tab shows; a document of one
            // edition has one only when it is no longer in force.
            const QVariant cancelled =
                status == DocumentStatus::Cancelled ? QVariant(randomDate(adopted, DemoBaseDate)) : QVariant(QMetaType(QMetaType::QDate));
            a.bind(QStringLiteral("DATE_ACTUAL"), editions > 1 ? QVariant(editionDate) : cancelled);
            a.bind(QStringLiteral("ACTUAL"), status == DocumentStatus::InForce ? QStringLiteral("T") : QStringLiteral("F"));
            a.bind(QStringLiteral("SPECIAL"), special ? QStringLiteral("T") : QStringLiteral("F"));
            a.bind(QStringLiteral("STATUS"), status);
            // A hidden family has -2 in all its editions. For the others, each edition draws on
            // its own: 0 in one case of three, otherwise NULL.
            a.bind(QStringLiteral("SORTINDEX"), hidden ? QVariant(-2) : (m_rng.bounded(3) == 0 ? QVariant(0) : QVariant(QMetaType(QMetaType::Int))));
            a.bind(QStringLiteral("DOCTYPE_ID"), typeId);
            a.bind(QStringLiteral("AUTHOR_ID"), publisher);
            a.bind(QStringLiteral("DATEIN"), entered);
            a.bind(QStringLiteral("DATE_INPUT"), editionDate.addDays(qint64(m_rng.bounded(30))));
            // Takes the last five digits of the number, so document 5000001 has "Ф-1".
            a.bind(QStringLiteral("FOND_NUM"), inFond ? QStringLiteral("Ф-%1").arg(docId % 100000) : QString());
            a.bind(QStringLiteral("FOND_EXISTS"), inFond ? 1 : 0);
            a.bind(QStringLiteral("BODYTYPE"), bodyType);
            a.execute();
            m_mainWriter.rowDone();
            ++m_rows;

            if (bodyType == 0) {
                const QString body = composeBody(range.storage, id, editionTitle, e, Heading {publisher, typeId, adopted, number});
                // The outline is made from the Unicode text, before its conversion to the code
                // page. A large load does not take one, so the search for headings is skipped.
                storeText(id, Cp1251::fromUnicode(body), true, m_options.large ? QString() : outlineOf(body));
            } else if (bodyType == 7) {
                // Kind 7 has no row in TEXTS: its bytes wait here and are stored under the same
                // number in a pictures database.
                m_pictureBodies.append({id, pickFrom(m_filePool[7])});
            } else {
                storeText(id, pickFrom(m_filePool[bodyType]));
            }
            if (bodyType != 0) {
                ++m_fileBodyCount;
            }
            // Every edition gets a row, the last one too, all pointing to the last number: 28944,
            // 28945 and 28946 each point to 28946. A document of one edition has no row, which the
            // cancelling statement relies on.
            if (editions > 1) {
                m_insertVersion->bind(QStringLiteral("ID"), id);
                m_insertVersion->bind(QStringLiteral("ID_LAST"), docId + editions - 1);
                m_insertVersion->execute();
            }
        }

        // Three in ten documents have publication details, kept under the first edition only.
        if (m_rng.bounded(10) < 3) {
            m_insertInfo->bind(QStringLiteral("ID"), docId);
            m_insertInfo->bind(QStringLiteral("COUNT"), 1 + int(m_rng.bounded(3)));
            m_insertInfo->bind(QStringLiteral("PUBLICS"), QStringLiteral("Офіційний вісник України, %1, № %2, ст. %3")
                                                             .arg(adopted.year()).arg(1 + m_rng.bounded(100)).arg(1 + m_rng.bounded(4000)));
            m_insertInfo->bind(QStringLiteral("INFO"), m_rng.bounded(2) ? QStringLiteral("Текст документа наведено станом на %1.")
                                                                            .arg(DemoBaseDate.toString(QStringLiteral("dd.MM.yyyy")))
                                                                      : QString());
            m_insertInfo->execute();
        }

        linkToSections(family, docId);
        if (family == Family::Normative) {
            // Must come before the document is added to the lists, or it could be drawn as its own
            // predecessor.
            addRelationsToEarlier(docId, adopted);
            m_normative << docId;
            // m_cited and m_normative share their indexes, so nothing may be added to one without
            // the other.
            m_cited.append({typeId, adopted, number});
        }
        m_representatives << docId;
    }

    void link(const QString &table, int section, int docId)
    {
        // The table must be one of the names prepared in the constructor; for any other, value()
        // returns a null pointer. The statement stays alive after the temporary copy of the
        // pointer is gone because the hash holds it too.
        auto &insert = *m_insertRelation.value(table);
        insert.bind(QStringLiteral("RAZDEL_ID"), section);
        insert.bind(QStringLiteral("ARTICLE_ID"), docId);
        insert.execute();
    }

    void linkToSections(Family family, int docId)
    {
        switch (family) {
        case Family::Normative: {
            if (m_rng.bounded(100) < 12) {
                break; // outside the catalog: listed under 90001/90002
            }
            const int first = pickFrom(m_trees.catalogLeaves);
            link(QStringLiteral("RELATION"), first, docId);
            if (m_rng.bounded(4) == 0) {
                const int second = pickFrom(m_trees.catalogLeaves);
                // The second draw may hit the same section; skipping it keeps a document from
                // being listed twice in one place.
                if (second != first) {
                    link(QStringLiteral("RELATION"), second, docId);
                }
            }
            if (m_rng.bounded(10) == 0) {
                link(QStringLiteral("RELATION_REGIONLAW"), pickFrom(m_trees.regionSections), docId);
            }
            break;
        }
        case Family::Template:
            link(QStringLiteral("RELATION_BLANKS"), pickFrom(m_trees.templateLeaves), docId);
            break;
        case Family::Consultation:
            link(QStringLiteral("RELATION_KONSUL"), pickFrom(m_trees.consultationLeaves), docId);
            break;
        case Family::CourtDecision:
            link(QStringLiteral("RELATION_SYD"), pickFrom(m_trees.courtLeaves), docId);
            break;
        case Family::ReferenceBook:
            link(QStringLiteral("RELATION_SPRAV"), pickFrom(m_trees.referenceLeaves), docId);
            break;
        }
    }

    // Replacements, amendments and revisions always point back to documents written earlier.
    void addRelationsToEarlier(int docId, const QDate &adopted)
    {
        // Waits for five normative documents, so that the first relations do not all fall on the
        // same one or two.
        if (m_normative.size() < 5) {
            return;
        }
        // One roll chooses at most one relation: 0 to 2 a replacement, 3 to 7 an amendment, 8 a
        // revision. The remaining 91 in 100 documents get none, though the draw of an earlier
        // document is made all the same.
        const int roll = int(m_rng.bounded(100));
        const int earlier = pickFrom(m_normative);
        if (roll < 3) {
            m_insertReplacing->bind(QStringLiteral("DOC_ID"), docId);
            m_insertReplacing->bind(QStringLiteral("REPL_ID"), earlier);
            m_insertReplacing->bind(QStringLiteral("DATE_REPL"), adopted);
            m_insertReplacing->bind(QStringLiteral("REPL_INFO"), QStringLiteral("Замість документа, що втратив чинність"));
            m_insertReplacing->bind(QStringLiteral("REPLACED_INFO"), QStringLiteral("Замінено новим документом з %1")
                                                                          .arg(adopted.toString(QStringLiteral("dd.MM.yyyy"))));
            m_insertReplacing->execute();
            if (m_options.large) {
                m_options.large->cancelLater(earlier, adopted); // no index on DOC_ID until the load ends
            } else {
                m_cancel->bind(QStringLiteral("DOC_ID"), earlier);
                m_cancel->bind(QStringLiteral("DATE_ACTUAL"), adopted);
                m_cancel->execute();
            }
        } else if (roll < 8) {
            // The direction is the reverse of DOC_REPLACING: here DOC_ID is the earlier document
            // and the new one is the addition. DOCREVS below likewise has the earlier one in ID.
            m_insertAdd->bind(QStringLiteral("DOC_ID"), earlier);
            m_insertAdd->bind(QStringLiteral("ADD_ID"), docId);
            m_insertAdd->bind(QStringLiteral("DATE_ADD"), adopted);
            // The first number lies in 1 to 10 and the second in 11 to 20, so the two articles
            // differ and stand in rising order.
            m_insertAdd->bind(QStringLiteral("ADD_INFO"), QStringLiteral("Внесено зміни до статей %1 і %2")
                                                               .arg(1 + m_rng.bounded(10)).arg(11 + m_rng.bounded(10)));
            m_insertAdd->execute();
            if (!m_amending.contains(docId)) {
                m_amending.insert(docId);
                m_insertChange->bind(QStringLiteral("ID"), docId);
                m_insertChange->execute();
            }
        } else if (roll < 9) {
            m_insertRevision->bind(QStringLiteral("ID"), earlier);
            m_insertRevision->bind(QStringLiteral("REV_ID"), docId);
            m_insertRevision->execute();
        }
    }

    // Picture bodies live in the pictures database of their number, packed.
    void writeFileBodiesToPictures()
    {
        // Grouping first means each database is created and opened once, however many scans it
        // receives. The map is sorted, so the files are made in the order of their paths.
        QMap<QString, QList<PictureBody>> byFile;
        for (const auto &[id, bytes] : std::as_const(m_pictureBodies)) {
            byFile[m_files.picturesFile(id)].append({id, bytes});
        }
        for (auto it = byFile.cbegin(); it != byFile.cend(); ++it) {
            BaseCreation::createDatabase(it.key(), Schema::Database::Pictures, {}, m_options.connection);
            Fb::Attachment pictures(it.key(), m_options.connection);
            pictures.connect();
            BulkWriter writer(pictures, 500);
            auto insert = writer.prepare(QStringLiteral("insert into IMAGES (ID, IMAGE, EXT, HASH) values (?ID, ?IMAGE, ?EXT, ?HASH)"));
            for (const PictureBody &body : it.value()) {
                insert->bind(QStringLiteral("ID"), body.id);
                insert->bind(QStringLiteral("IMAGE"), PackedBlob::pack(body.bytes));
                insert->bind(QStringLiteral("EXT"), QStringLiteral(".tif"));
                insert->bind(QStringLiteral("HASH"), QStringLiteral("1"));
                insert->execute();
                writer.rowDone();
            }
            // Has to come before the disconnect, while the attachment the writer works through is
            // still open.
            writer.finish();
            pictures.disconnect();
            m_pictureFiles << it.key();
        }
    }

public:
    // Filled at the end of build() and empty before it. Holds only the databases created for
    // scans.
    QStringList pictureFiles() const { return m_pictureFiles; }

private:
    const BaseFiles &m_files;
    const DemoOptions &m_options;
    Generator &m_gen;
    QRandomGenerator &m_rng;
    const DemoTrees &m_trees;
    Fb::Attachment &m_main;
    // The writers are declared before the statements they prepare. Members are destroyed in
    // reverse order, so the statements go first.
    BulkWriter m_mainWriter;
    BulkWriter m_textsWriter;
    std::unique_ptr<Fb::Statement> m_insertArticle, m_insertText, m_insertInfo, m_insertLink, m_insertReplacing, m_cancel,
        m_insertAdd, m_insertChange, m_insertRevision, m_insertVersion;
    // Shared pointers, because value() returns a copy of what the hash holds.
    QHash<QString, std::shared_ptr<Fb::Statement>> m_insertRelation;
    QHash<int, DemoContent::NamedItem> m_typeItems;
    QList<Picture> m_pictures;
    QHash<int, QList<QByteArray>> m_filePool;
    QList<PictureBody> m_pictureBodies;
    QList<int> m_normative;
    // What a link to each of m_normative names: its type, adoption date and number.
    struct Cited
    {
        int typeId;
        QDate adopted;
        QString number;
    };
    QList<Cited> m_cited;
    QList<int> m_representatives;
    QSet<int> m_amending;
    QStringList m_pictureFiles;
    // Indexed by the value of Storage; a new kind of storage needs a longer array.
    int m_storageCounter[3] = {0, 0, 0};
    int m_forcedBodyType = 1;
    int m_normativeSeen = 0;
    int m_rows = 0;
    int m_fileBodyCount = 0;
};

} // namespace

// The steps depend on each other: the trees supply the types, publishers and sections that
// documents draw from, and the counts and extras need the documents. Trees, documents and extras
// also draw from one generator in this order, so swapping them changes the base made from a seed.
// Failures leave as exceptions, and files created until then remain.
BuildReport buildDemoBase(const BaseFiles &files, const DemoOptions &options, const std::function<void(const QString &)> &progress)
{
    // The callback may be empty, and calling an empty std::function throws, hence the test.
    auto say = [&](const QString &text) {
        if (progress) {
            progress(text);
        }
    };
    // The folders must exist before the databases and the description are created in them.
    QDir().mkpath(files.infFolder());
    QDir().mkpath(QFileInfo(files.userFile()).absolutePath());

    say(QStringLiteral("creating the databases"));
    BaseCreation::createDatabase(files.mainFile(), Schema::Database::Main, {}, options.connection);
    BaseCreation::createDatabase(files.textsFile(), Schema::Database::Texts, {}, options.connection, options.textsPageSize);
    BaseCreation::createDatabase(files.indexFile(), Schema::Database::Index, {}, options.connection);
    BaseCreation::createDatabase(files.pictureTemplate(), Schema::Database::Pictures, {}, options.connection);
    BaseCreation::createDatabase(files.userFile(), Schema::Database::User, {}, options.connection);

    TXMLBASEINFOType description;
    description.identification.id = options.baseId;
    description.identification.level = 1;
    description.description.name = options.baseName;
    description.description.info = QStringLiteral("Демонстраційна база нормативних документів.\n%1 документів, згенеровано з початкового числа %2.")
                                       .arg(options.documents)
                                       .arg(options.seed);
    description.location.main = BaseLocation::MainFile;
    description.location.second = BaseLocation::TextsFile;
    description.location.index = BaseLocation::IndexFile;
    description.updating.prefix = QStringLiteral("demo");
    description.updating.publicKey = options.publicKey;
    const QString descriptionFile = files.infFolder() + QStringLiteral("/tovira-demo.xml");
    QString error;
    if (!description.write(descriptionFile, &error)) {
        throw std::runtime_error(error.toStdString());
    }

    Generator generator(options.seed);
    Fb::Attachment main(files.mainFile(), options.connection);
    Fb::Attachment texts(files.textsFile(), options.connection);
    Fb::Attachment user(files.userFile(), options.connection);
    main.connect();
    texts.connect();
    user.connect();

    say(QStringLiteral("catalog trees"));
    DemoTrees trees;
    buildDemoTrees(main, generator, trees);

    // The large load is told before the builder prepares its statements and again after its
    // writers have finished, so it can work on the tables at both ends.
    if (options.large) {
        options.large->documentsStarting(main, texts);
    }
    DocumentBuilder documents(files, options, generator, trees, main, texts);
    say(QStringLiteral("pictures and file bodies"));
    documents.makePictures(texts);
    documents.makeFilePools();
    say(QStringLiteral("documents"));
    documents.build(progress);
    if (options.large) {
        options.large->documentsWritten(main, texts);
    }

    say(QStringLiteral("adoption dates and section counts"));
    // Run only now because both work over the whole set of documents and their section links,
    // through the main attachment alone.
    fillDateTree(main);
    updateTreeCounts(main);
    say(QStringLiteral("dictionary, telephones, banners, base information"));
    buildDemoExtras(main, generator, trees, documents.representatives(), options.documents);
    buildDemoUserDatabase(user, options.baseId, documents.representatives());

    // The attachments are closed before indexing, which receives only the file names and
    // connection options and not these objects.
    user.disconnect();
    texts.disconnect();
    main.disconnect();
    if (!options.large) {
        // A large base indexes its words once its bodies are all written (largebase.cpp).
        say(QStringLiteral("word index"));
        WordIndexOptions indexing;
        indexing.connection = options.connection;
        buildWordIndex(files, indexing);
    }

    BuildReport report;
    // Documents are families and editions are rows: the three editions written first count as one
    // document and three editions.
    report.documents = int(documents.representatives().size());
    report.editions = documents.rows();
    report.sections = trees.sections;
    report.pictures = 40;
    report.fileBodies = documents.fileBodies();
    report.files = QStringList {descriptionFile, files.mainFile(), files.textsFile(), files.indexFile(), files.pictureTemplate(),
                                files.userFile()}
        + documents.pictureFiles();
    return report;
}
