/*
 * Assembles the text of made-up documents, as HTML or as plain text, by appending vocabulary
 * pieces to one QString. The HTML variants share appendBody(): one returns its result bare, one
 * wraps it in a complete page, and one puts an emblem block before it and a trailer after it.
 * plainText() takes a separate, simpler path. Choices come from the generator's m_random in a
 * fixed sequence, so the text depends on the seed and on the calls made before. Adding, dropping
 * or reordering a single draw therefore changes whatever is generated after it.
 */
#include "democontent.h"

#include "content/textparts.h"
#include "content/words/acts.h"
#include "content/words/body.h"
#include "content/words/catalog.h"

#include <iterator>

// Document bodies: the heading block, a preamble, sections, chapters and articles of prose with
// lists, tables, links and pictures, and a signature; as a fragment, as a complete stored page,
// under a publisher's emblem, or as plain text.

namespace DemoContent {

namespace {

// Genitive because the name follows a day number; indexed by month - 1.
constexpr Text kMonthsGenitiveUk[] = {
    u"січня", u"лютого",  u"березня",  u"квітня",  u"травня",    u"червня",
    u"липня", u"серпня", u"вересня", u"жовтня", u"листопада", u"грудня",
};

// Writes day 5, month 3, year 2010 as "5 березня 2010 р.", with no zero padding. The month indexes
// the table unchecked, so it must be 1 to 12; the public methods below clamp it before they call.
void appendLongDate(QString &out, const Date &date)
{
    appendNumber(out, date.day);
    out += u' ';
    out += kMonthsGenitiveUk[date.month - 1];
    out += u' ';
    appendNumber(out, date.year);
    out += u" р.";
}

// Figures in tables are written the Ukrainian way: space-grouped, decimal comma.
void appendFigure(QString &out, qint64 tenths, bool whole)
{
    QString plain;
    // For a whole figure the value is taken as it stands, despite the parameter's name. Otherwise
    // it counts tenths: 12345 gives "1 234,5".
    appendNumber(plain, whole ? tenths : tenths / 10);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // A space goes in where the number of digits still to come is a multiple of three; i > 0
        // keeps it from leading the number. The value must not be negative, since a minus sign
        // would be counted as a digit here.
        if (i > 0 && (plain.size() - i) % 3 == 0) {
            out += u' ';
        }
        out += plain.at(i);
    }
    if (!whole) {
        out += u',';
        appendNumber(out, tenths % 10);
    }
}

// The enacting words depend on the kind of act named in the heading.
Text enactingWords(QStringView heading)
{
    // The prefixes are upper case and the comparison is case-sensitive, so the heading has to be
    // in capitals already. The returned words contain markup and must be appended without
    // escaping.
    if (heading.startsWith(u"НАКАЗ")) {
        return u"<b>НАКАЗУЮ</b>:";
    }
    if (heading.startsWith(u"ПОСТАНОВА")) {
        return u"<b>ПОСТАНОВЛЯЄ</b>:";
    }
    if (heading.startsWith(u"РОЗПОРЯДЖЕННЯ")) {
        return u"<b>ЗОБОВ'ЯЗУЮ</b>:";
    }
    if (heading.startsWith(u"РІШЕННЯ")) {
        return u"<b>ВИРІШИЛА</b>:";
    }
    if (heading.startsWith(u"УКАЗ")) {
        return u"<b>постановляю</b>:";
    }
    // Any other kind of act gets this neutral formula, so the preamble always ends in enacting
    // words.
    return u"<b>ЗАТВЕРДЖУЮ</b> такі положення:";
}

// Publisher emblems live in one folder per publisher; the two-letter folder
// keeps the address at its fixed length.
constexpr Text kEmblemFolders[] = {u"vr", u"km", u"mf", u"nb", u"ds", u"pf", u"mj", u"mo", u"mr", u"ms"};
constexpr Text kEmblemHead = u"<table width=\"100%\"><tr><td align=\"center\"><img src=\"";
constexpr Text kEmblemHost = u"http://www.tovira-demo.ua/";
constexpr Text kEmblemFile = u"/images/Gerb.gif";
constexpr Text kEmblemTail = u"\"></td></tr></table><hr>\n";
constexpr Text kEmblemTrailer = u"<br>\n<p align=\"center\">***</p>";
// The address, the tail and the trailer have lengths published as Generator constants, and these
// checks tie the literals to them. The 2 stands for the folder name: 26 + 2 + 16 = 44 characters.
// Changing a literal means changing its constant too.
static_assert(kEmblemHost.size() + 2 + kEmblemFile.size() == Generator::emblemAddressLength);
static_assert(kEmblemTail.size() == Generator::emblemHeaderTailLength);
static_assert(kEmblemTrailer.size() == Generator::emblemTrailerLength);

// All three parts are drawn before anything is appended. No space is put between predicate and
// condition, so a condition has to bring its own separator.
void appendComposedSentence(QRandomGenerator &rng, QString &out)
{
    const Text subject = pickFrom(rng, kSubjects);
    const Text predicate = pickFrom(rng, kPredicates);
    const Text condition = pickFrom(rng, kConditions);
    out += subject;
    out += u' ';
    out += predicate;
    out += condition;
    out += u'.';
}

// Takes a ready sentence in 45 cases of 100 and composes one otherwise. The two ways use different
// numbers of draws, so changing the percentage shifts all later text as well.
void appendSentence(QRandomGenerator &rng, QString &out)
{
    if (chance(rng, 45)) {
        out += pickFrom(rng, kSentences);
    } else {
        appendComposedSentence(rng, out);
    }
}

// Sentences are joined by single spaces with none at the end; a count of zero appends nothing.
void appendProse(QRandomGenerator &rng, QString &out, int sentences)
{
    for (int i = 0; i < sentences; ++i) {
        if (i > 0) {
            out += u' ';
        }
        appendSentence(rng, out);
    }
}

// For strings handed in by the caller, such as titles, numbers and file names. Vocabulary pieces
// are appended raw.
void appendEscaped(QString &out, QStringView text)
{
    out += text.toString().toHtmlEscaped();
}

// The link's address is just the number `target`. Its words are `words`, escaped, or a made-up
// citation when `words` is empty.
void appendLinkParagraph(QRandomGenerator &rng, QString &out, int target, const QString &words)
{
    const Text subject = pickFrom(rng, kSubjects);
    const Text predicate = pickFrom(rng, kPredicates);
    const Text lead = pickFrom(rng, kLinkLeads);
    out += u"<p>";
    out += subject;
    out += u' ';
    out += predicate;
    out += lead;
    out += u"<a href=\"";
    appendNumber(out, target);
    out += u"\">";
    // The made-up words are drawn even where the real ones are given, so that the rest of a base
    // of the same seed stays as it was.
    QString madeUp;
    // The branches consume different numbers of draws, but the choice between them is itself drawn
    // and does not depend on `words`, so the sequence stays the same either way.
    if (chance(rng, 25)) {
        const Pair &law = pickFrom(rng, kLawNames).name;
        madeUp += u"Закону України «";
        madeUp += law.uk;
        madeUp += u"»";
    } else {
        const Text kind = pickFrom(rng, kLinkKinds);
        const Date date = randomDate(rng, 1996, 2024);
        const int number = between(rng, 1, 1999);
        madeUp += kind;
        madeUp += u" від ";
        appendLongDate(madeUp, date);
        madeUp += u" № ";
        appendNumber(madeUp, number);
    }
    if (words.isEmpty()) {
        out += madeUp;
    } else {
        appendEscaped(out, words);
    }
    out += u"</a>.</p>\n";
}

void appendNumberedParagraphs(QRandomGenerator &rng, QString &out, int count)
{
    for (int i = 1; i <= count; ++i) {
        out += u"<p>";
        appendNumber(out, i);
        out += u". ";
        appendProse(rng, out, between(rng, 1, 3));
        out += u"</p>\n";
    }
}

void appendList(QRandomGenerator &rng, QString &out)
{
    const bool documents = chance(rng, 50);
    out += u"<p>";
    out += documents ? Text(u"До заяви додаються:") : Text(u"Уповноважений орган:");
    out += u"</p>\n";
    const int items = between(rng, 3, 5);
    // Items are consecutive entries from a random start, wrapping at the table's end, so they
    // repeat only if the table is shorter than the list. The predicates start at twice the number:
    // 3 begins at entry 6.
    const int start = pick(rng, 8);
    for (int i = 0; i < items; ++i) {
        out += u"<p>";
        appendNumber(out, i + 1);
        out += u") ";
        if (documents) {
            out += kAttachments[(start + i) % std::size(kAttachments)];
        } else {
            out += kPredicates[(start * 2 + i) % std::size(kPredicates)];
        }
        // Items end with a semicolon and the last with a full stop.
        out += i + 1 == items ? u'.' : u';';
        out += u"</p>\n";
    }
}

void appendTable(QRandomGenerator &rng, QString &out)
{
    const int firstYear = between(rng, 2000, 2022);
    const int columns = between(rng, 2, 3);
    out += u"<p align=\"right\">Додаток 1</p>\n<p align=\"center\"><b>Основні показники</b></p>\n";
    out += u"<table border=1 cellspacing=0 cellpadding=4>\n<tr><th>№ з/п</th><th>Найменування показника</th>"
           u"<th>Одиниця виміру</th>";
    for (int c = 0; c < columns; ++c) {
        out += u"<th>";
        appendNumber(out, firstYear + c);
        out += u" рік</th>";
    }
    out += u"</tr>\n";
    const int rows = between(rng, 3, 6);
    const int start = pick(rng, int(std::size(kIndicators)));
    for (int r = 0; r < rows; ++r) {
        // Rows take neighbouring indicators from a random start, wrapping round, which avoids
        // duplicate rows as long as the table has at least as many entries as there are rows.
        const Indicator &indicator = kIndicators[(start + r) % std::size(kIndicators)];
        out += u"<tr><td align=\"center\">";
        appendNumber(out, r + 1);
        out += u"</td><td>";
        out += indicator.name;
        out += u"</td><td align=\"center\">";
        out += indicator.unit;
        out += u"</td>";
        // Whole indicators start between 3 and 5000 units. The others are in tenths, so 50 to
        // 200000 means 5,0 to 20 000,0.
        qint64 value = indicator.whole ? between(rng, 3, 5000) : between(rng, 50, 200000);
        for (int c = 0; c < columns; ++c) {
            out += u"<td align=\"right\">";
            appendFigure(out, value, indicator.whole);
            out += u"</td>";
            // Each year is 90 to 125 percent of the one before, rounded down: 7 at 90 percent
            // becomes 6. The draw is made after the last column too, where its result goes unused.
            value = value * between(rng, 90, 125) / 100;
        }
        out += u"</tr>\n";
    }
    out += u"</table>\n";
}

// Captions are numbered from 1 in the order of `files`. The name is escaped because it sits inside
// a quoted attribute.
void appendPictures(QRandomGenerator &rng, QString &out, const QStringList &files)
{
    int index = 0;
    for (const QString &file : files) {
        ++index;
        const Text caption = pickFrom(rng, kPictureCaptions);
        out += u"<p align=\"center\"><img src=\"";
        appendEscaped(out, file);
        out += u"\"></p>\n<p align=\"center\"><i>Рисунок ";
        appendNumber(out, index);
        out += u". ";
        out += caption;
        out += u"</i></p>\n";
    }
}

} // namespace

// Appends heading, preamble, articles, pictures, catalog link and signature in that order, drawing
// as it goes. Options that add content, such as a table or links, consume draws of their own and
// so alter the text after them.
void Generator::appendBody(QString &out, const Title &title, const BodyOptions &options)
{
    // Heading block.
    // The heading names the document as its row does. What is made up for a heading without
    // them is drawn all the same, so that the rest of a base of the same seed stays as it was.
    const Text madePublisher = kPublishers[pick(m_random, int(std::size(kPublishers)))].full;
    const QString madeType = pickFrom(m_random, kHeadingTypes).toString();
    QString madeDate;
    appendLongDate(madeDate, randomDate(m_random, 1996, 2024));
    const QString madeNumber = documentNumber();
    out += u"<div align=\"center\">\n";
    if (!options.noPublisher) {
        out += u"<p><b>";
        if (options.publisher.isEmpty()) {
            out += madePublisher.toString().toUpper();
        } else {
            appendEscaped(out, options.publisher.toUpper());
        }
        out += u"</b></p>\n";
    }
    out += u"<p><b>";
    // The same string is printed and then passed to enactingWords(), so the preamble's verb agrees
    // with the act named in the heading. A given type is put in capitals for that match.
    const QString heading = options.docType.isEmpty() ? madeType : options.docType.toUpper();
    appendEscaped(out, heading);
    out += u"</b></p>\n<p>від ";
    appendEscaped(out, options.date.isEmpty() ? madeDate : options.date);
    out += u" № ";
    appendEscaped(out, options.number.isEmpty() ? madeNumber : options.number);
    out += u"</p>\n<p>Київ</p>\n<p><b>";
    appendEscaped(out, title.uk);
    out += u"</b></p>\n</div>\n";

    // Preamble.
    {
        const Pair &law = pickFrom(m_random, kLawNames).name;
        out += u"<p>Відповідно до статті ";
        appendNumber(out, between(m_random, 1, 60));
        out += u" Закону України «";
        out += law.uk;
        out += u"» ";
        out += pickFrom(m_random, kPreambleLeads);
        out += enactingWords(heading);
        out += u"</p>\n";
    }

    const int articles = qMax(0, options.articles);
    const int links = int(options.linkTargets.size());
    // Shared by the loop over the articles and the one after it, so no link is written twice.
    int nextLink = 0;
    // Drawn whenever there are articles, even if no table is wanted.
    const int tableAfter = articles > 0 ? pick(m_random, articles) : 0;

    if (articles > 0) {
        // A section holds at most six articles, and rounding up makes the sections started come
        // out at exactly `sections`. Ten articles give 2 sections of 5 with chapters of up to 3,
        // so sections open at articles 1 and 6, and chapters at 1, 4, 6 and 9.
        const int sections = articles >= 4 ? 1 + (articles - 1) / 6 : 1;
        const int perSection = (articles + sections - 1) / sections;
        const int perChapter = qMax(2, (perSection + 1) / 2);
        // Captions run through the lists from a random point, so neighbouring
        // headings differ; the first article always defines its terms.
        const int chapterCaptionStart = pick(m_random, int(std::size(kChapterCaptions)));
        const int articleCaptionStart = pick(m_random, int(std::size(kArticleCaptions)));
        // Neither counter is reset. Chapters number on across sections, which keeps the G anchors
        // unique within a body.
        int section = 0;
        int chapter = 0;
        for (int i = 0; i < articles; ++i) {
            const int inSection = i % perSection;
            if (inSection == 0) {
                ++section;
                out += u"<a name=\"R";
                appendNumber(out, section);
                out += u"\"></a><p align=\"center\"><b>Розділ ";
                out += romanNumeral(section);
                out += u"<br>";
                if (section == 1) {
                    out += u"ЗАГАЛЬНІ ПОЛОЖЕННЯ";
                } else if (section == sections && sections > 2) {
                    // The closing caption needs at least three sections; with two, the second
                    // takes an ordinary caption from the list.
                    out += u"ПРИКІНЦЕВІ ТА ПЕРЕХІДНІ ПОЛОЖЕННЯ";
                } else {
                    out += kSectionCaptions[(section - 2) % std::size(kSectionCaptions)];
                }
                out += u"</b></p>\n";
            }
            if (inSection % perChapter == 0) {
                ++chapter;
                const Text caption =
                    kChapterCaptions[(chapterCaptionStart + chapter) % std::size(kChapterCaptions)];
                out += u"<a name=\"G";
                appendNumber(out, chapter);
                out += u"\"></a><p align=\"center\"><b>Глава ";
                appendNumber(out, chapter);
                out += u". ";
                out += caption;
                out += u"</b></p>\n";
            }
            const int number = i + 1;
            constexpr int otherCaptions = int(std::size(kArticleCaptions)) - 1;
            // Entry 0 is kept for the first article. The modulus runs over the remaining entries
            // and the added 1 skips entry 0, so it does not come up again.
            const Text caption =
                i == 0 ? kArticleCaptions[0] : kArticleCaptions[1 + (articleCaptionStart + i) % otherCaptions];
            out += u"<a name=\"S";
            appendNumber(out, number);
            out += u"\"></a><p><b>Стаття ";
            appendNumber(out, number);
            out += u".</b> ";
            out += caption;
            out += u"</p>\n";
            appendNumberedParagraphs(m_random, out, between(m_random, 1, 3));
            if (chance(m_random, 20)) {
                appendList(m_random, out);
            }
            // Links are spread evenly over the articles.
            while (nextLink < links && nextLink * articles / links <= i) {
                // Link k follows the article with index k * articles / links: 3 links over 10
                // articles land after articles 1, 4 and 7. With more links than articles, several
                // share one. value() yields an empty string where linkWords is shorter than
                // linkTargets, which selects the made-up words.
                appendLinkParagraph(m_random, out, options.linkTargets.at(nextLink), options.linkWords.value(nextLink));
                ++nextLink;
            }
            if (options.table && i == tableAfter) {
                appendTable(m_random, out);
            }
        }
    } else {
        out += u"<p>";
        appendProse(m_random, out, between(m_random, 3, 6));
        out += u"</p>\n";
        if (options.table) {
            appendTable(m_random, out);
        }
    }
    // With articles present the loop above has already placed all links, so this does work only
    // for a body without articles.
    while (nextLink < links) {
        appendLinkParagraph(m_random, out, options.linkTargets.at(nextLink), options.linkWords.value(nextLink));
        ++nextLink;
    }
    if (!options.pictureFiles.isEmpty()) {
        appendPictures(m_random, out, options.pictureFiles);
    }
    if (options.catalogLink) {
        out += u"<p>Перелік пов'язаних документів наведено в розділі <a href=\"KVIR";
        appendNumber(out, options.catalogNode);
        out += u"\">«";
        // The words name the section the link opens: the catalog's topics are numbered from 1295.
        static const QList<NamedItem> topics = catalogTopics();
        // Node 1295 is the first topic and 1297 the third. A node outside the list still gets its
        // link, but with general words.
        const int topic = options.catalogNode - 1295;
        out += topic >= 0 && topic < topics.size() ? topics.at(topic).uk : QStringLiteral("Нормативна база");
        out += u"»</a> тематичного каталогу.</p>\n";
    }

    const Text position = pickFrom(m_random, kSignatories);
    const Text initial = pickFrom(m_random, kInitials);
    const Text surname = pickFrom(m_random, kSurnames);
    // BodyFiller::Padding::fill() finds the signature as the last paragraph tag followed directly
    // by a bold tag and inserts its text before it. Keep this opening as it is, and put nothing
    // after it that starts the same way, or padding will land in the wrong place or be skipped.
    out += u"<p><b>";
    out += position;
    out += u"</b>&nbsp;&nbsp;&nbsp;&nbsp;<b>";
    out += initial;
    out += u' ';
    out += surname;
    out += u"</b></p>\n";
}

// Only the month is clamped, because it indexes a table: month 13 is written as December. Day and
// year are printed as given.
QString Generator::longDate(int day, int month, int year)
{
    QString out;
    appendLongDate(out, Date {day, qBound(1, month, 12), year});
    return out;
}

// An index outside the type table falls back to its nearest end, and the month is clamped
// likewise. The result is plain text with `number` unescaped, so it needs escaping before it goes
// into HTML.
QString Generator::citation(int typeIndex, int day, int month, int year, const QString &number)
{
    QString out;
    out += kDocumentTypesGenitive[qBound(0, typeIndex, int(std::size(kDocumentTypesGenitive)) - 1)];
    out += u" від ";
    appendLongDate(out, Date {day, qBound(1, month, 12), year});
    out += u" № ";
    out += number;
    return out;
}

QString Generator::bodyFragment(const Title &title, const BodyOptions &options)
{
    QString out;
    // An estimate to save reallocations, not a limit; the string grows beyond it if needed.
    out.reserve(4096 + options.articles * 900 + int(options.linkTargets.size()) * 200);
    appendBody(out, title, options);
    return out;
}

// Makes no draws besides those of appendBody(), so for the same generator state and arguments the
// body equals that of bodyFragment(). The head declares windows-1251, so the returned string has
// to be encoded that way when it is turned into bytes.
QString Generator::storedPage(const Title &title, const BodyOptions &options)
{
    QString out;
    out.reserve(4608 + options.articles * 900 + int(options.linkTargets.size()) * 200);
    out += u"<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\n"
           u"<title>";
    appendEscaped(out, title.uk);
    out += u"</title>\n<style>\n"
           u"body { font-family: \"Times New Roman\", serif; font-size: 12pt; }\n"
           u"p { margin: 0 0 4pt 0; text-align: justify; text-indent: 1.5em; }\n"
           u"div p, table p { text-indent: 0; }\n"
           // The text's own justification would win over align=, which is not a style: headings
           // and captions meant to be centred or set right say so here too.
           u"p[align=center], div[align=center] p { text-align: center; text-indent: 0; }\n"
           u"p[align=right] { text-align: right; text-indent: 0; }\n"
           u"table { border-collapse: collapse; }\n"
           u"</style>\n</head>\n<body>\n";
    appendBody(out, title, options);
    out += u"</body>\n</html>\n";
    return out;
}

QString Generator::emblemHeaderFragment(const Title &title, const BodyOptions &options)
{
    // The body is drawn before the emblem folder so that, for the same seed,
    // the cut-out body equals what bodyFragment() would give.
    QString body;
    body.reserve(4096 + options.articles * 900);
    appendBody(body, title, options);

    QString out;
    // The emblem's fixed pieces come to 53 + 44 + 25 + 30 = 152 characters, so 160 covers them.
    out.reserve(body.size() + 160);
    out += kEmblemHead;
    const qsizetype addressStart = out.size();
    out += kEmblemHost;
    out += pickFrom(m_random, kEmblemFolders);
    out += kEmblemFile;
    // The compile-time check assumes a two-letter folder; this one measures the address with the
    // folder actually drawn. It is active only in builds that keep Q_ASSERT.
    Q_ASSERT(out.size() - addressStart == emblemAddressLength);
    out += kEmblemTail;
    out += body;
    out += kEmblemTrailer;
    return out;
}

// BodyFiller::Padding takes this layout apart: it splits at blank lines, drops the first piece
// (title) and the last (signature), and cuts each number up to the first ". ". From "1. A. B." it
// keeps A and B. The separators and the order of the pieces must stay in step with it.
QString Generator::plainText(const Title &title)
{
    QString out;
    out.reserve(2048);
    out += title.uk;
    out += u"\n\n";
    const int paragraphs = between(m_random, 3, 6);
    for (int i = 0; i < paragraphs; ++i) {
        appendNumber(out, i + 1);
        out += u". ";
        appendProse(m_random, out, between(m_random, 2, 4));
        out += u"\n\n";
    }
    const Text position = pickFrom(m_random, kSignatories);
    const Text initial = pickFrom(m_random, kInitials);
    const Text surname = pickFrom(m_random, kSurnames);
    out += position;
    out += u"    ";
    out += initial;
    out += u' ';
    out += surname;
    // A single line break, so that splitting at blank lines leaves the signature as the last
    // piece.
    out += u'\n';
    return out;
}

} // namespace DemoContent
