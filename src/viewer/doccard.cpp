/*
 * Reads one document's data from the base and writes it out as an HTML fragment: a table of
 * attributes followed by two lists of linked documents. FillDocInfo gathers the plain fields
 * first, and BuildCard then uses the DocId it found for the relation queries. Sections with
 * nothing to say are left out, and the row colours are handed out by a counter as rows are really
 * written. The main query and the name lookups let a base error through to the caller, while the
 * later sections catch and log theirs so that the rest of the card survives. Text from the base is
 * escaped on its way into the markup.
 */
#include "doccard.h"

#include <core/records.h>
#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>

#include <QCoreApplication>
#include <QDate>

namespace DocCard {

namespace {

bool russian(DataLanguage titles)
{
    return titles == DataLanguage::Russian;
}

// A null or unreadable value becomes an invalid date and so an empty text, which makes the
// attribute rows skip it. The result is digits and dots only, such as "05.03.2001", so it goes
// into the markup without escaping.
QString dateText(const QVariant &value)
{
    const QDate date = value.toDate();
    // The zero date of the old systems counts as none.
    if (!date.isValid() || date == QDate(1899, 12, 30)) {
        return QString();
    }
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// The context must be the one named in the QT_TRANSLATE_NOOP marks below, or the lookup falls back
// to the source text.
QString t(const char *text)
{
    return QCoreApplication::translate("DocCard", text);
}

// Alternating colours: the first row gets the first colour.
class Rows
{
public:
    Rows(const char *first, const char *second)
        : m_first(QString::fromLatin1(first))
        , m_second(QString::fromLatin1(second))
    {
    }
    // Each call moves the counter on, so it is to be called once for a row that is really written;
    // a call for a skipped row would put two rows of one colour together.
    QString next()
    {
        return (m_count++ % 2 == 0) ? m_first : m_second;
    }

private:
    QString m_first;
    QString m_second;
    int m_count = 0;
};

// The value is escaped here and must come in as plain text. The label goes in as it is, so it has
// to be fit for markup already.
QString attributeRow(Rows &rows, const QString &label, const QString &value)
{
    return QStringLiteral("<TR bgColor=") + rows.next() + QStringLiteral("><TD class=\"stylelarge\">") + label
        + QStringLiteral("</TD><TD class=\"stylesmall\">") + esc(value) + QStringLiteral("</TD></TR>");
}

// Only the opening tag: whoever writes it also has to write the closing one.
const QString InnerTable = QStringLiteral("<TABLE width=100% cellSpacing=1 cellPadding=2 bgColor=#000000 border=0>");

} // namespace

QString pageName(qint32 id)
{
    return QStringLiteral("links%1").arg(id);
}

// When no row has this ID, the info comes back as constructed, with no error raised. Names missing
// from AUTHORS or DOCS become empty texts.
TDocInfo FillDocInfo(TDM &dm, qint32 id, DataLanguage titles)
{
    TDocInfo info;
    // The columns are read below by their place in this list (NAME is 0, STATUS is 12), so a
    // column put in the middle would shift the ones after it.
    Fb::Statement q(dm.T_KVIR, QStringLiteral(
        "SELECT NAME, NAME_RU, NUMBER_MU, DATE_MU, NUMBER_VED, DATE_VED, SPECIAL, DATE_ACTUAL, ACTUAL, DOC_ID, DOCTYPE_ID, "
        "AUTHOR_ID, STATUS from ARTICLES where (ID = ?ID)"));
    q.bind(QStringLiteral("ID"), id);
    if (!q.executeFirst()) {
        q.close();
        return info;
    }
    // DocId may differ from the ID asked for, since a row can belong to another document. The
    // relations and publications are looked up by DocId, the notes and the input date by the row's
    // own ID.
    info.DocId = q.integer(9, id);
    info.Name = titleIn(titles, q.text(0), q.text(1));
    info.NumberMu = q.text(2).trimmed();
    info.DateMu = dateText(q.value(3));
    info.NumberVed = q.text(4).trimmed();
    info.DateVed = dateText(q.value(5));
    // Only "T" makes a document special; an empty or different mark counts as normative.
    info.Kind = q.text(6).trimmed() == QLatin1String("T") ? t(QT_TRANSLATE_NOOP("DocCard", "Специальный"))
                                                          : t(QT_TRANSLATE_NOOP("DocCard", "Нормативный"));
    const int status = q.integer(12);
    // A status other than the two named ones falls to the last text, so a new status value would
    // be shown as not yet in force.
    info.StatusText = t(status == DocumentStatus::Cancelled     ? QT_TRANSLATE_NOOP("DocCard", "Утративший силу")
                            : status == DocumentStatus::InForce ? QT_TRANSLATE_NOOP("DocCard", "Действующий")
                                                                : QT_TRANSLATE_NOOP("DocCard", "Не вступил в силу"));
    // Both keys are taken while the row is still open, because the lookups that need them run
    // after the close.
    const int docType = q.integer(10);
    const int author = q.integer(11);
    q.close();

    Fb::Statement name(dm.T_KVIR, QStringLiteral("select NAME_FULL from AUTHORS where ID = ?ID"));
    name.bind(QStringLiteral("ID"), author);
    info.Author = name.executeFirst() ? name.text(0).trimmed() : QString();
    name.close();
    // The same statement is used for the second lookup: it is closed first, then given new SQL and
    // a new binding.
    name.setSql(QStringLiteral("select NAME from DOCS where ID = ?ID"));
    name.bind(QStringLiteral("ID"), docType);
    info.DocType = name.executeFirst() ? name.text(0).trimmed() : QString();
    name.close();

    // What follows is optional: an older base may lack it.
    try {
        // Both queries share one try block. If this one fails, the notes are not asked for either;
        // if only the second fails, the number and date read here stay.
        Fb::Statement more(dm.T_KVIR, QStringLiteral("SELECT FOND_NUM, DATE_INPUT from ARTICLES where (ID = ?ID)"));
        more.bind(QStringLiteral("ID"), id);
        if (more.executeFirst()) {
            info.FondNum = more.text(0).trimmed();
            info.DateInput = dateText(more.value(1));
        }
        more.close();
        Fb::Statement notes(dm.T_KVIR, QStringLiteral("SELECT DOC_INFO from ARTICLESINFO where (ID = ?ID)"));
        notes.bind(QStringLiteral("ID"), id);
        if (notes.executeFirst()) {
            info.Notes = notes.text(0).trimmed();
        }
        notes.close();
    } catch (const Fb::Error &error) {
        // The card shows without them.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("document card: base number, input date and notes"));
    }
    return info;
}

// Returns a fragment without html or body tags, whose class names need a style sheet in the page
// around it. infoOut may be null; otherwise it gets the same data the card was built from, so the
// caller need not read it again.
QString BuildCard(TDM &dm, qint32 id, DataLanguage titles, TDocInfo *infoOut)
{
    QString card;
    card += QStringLiteral("<TABLE cellPadding=5 width=\"100%\" border=0><TR><TD>");
    card += QStringLiteral("<TABLE cellSpacing=0 cellPadding=1 bgColor=#000000 border=0  align=\"center\" width=\"100%\">");
    card += QStringLiteral("<TBODY><TR><TD><TABLE cellSpacing=0 cellPadding=3 width=\"100%\" border=0><TBODY>");
    // This call stands outside the try blocks, so without the main data the error leaves the
    // method and no card is returned.
    const TDocInfo info = FillDocInfo(dm, id, titles);
    if (infoOut) {
        *infoOut = info;
    }
    card += QStringLiteral("<img width=400 height=1><br>");

    // One counter serves the whole outer table, down to the publications, so the stripes run on
    // across sections whichever of them are missing.
    Rows rows("#E6F3FF", "#FFFFFF");
    const QList<QPair<const char *, QString>> attributes = {
        {QT_TRANSLATE_NOOP("DocCard", "Название:"), info.Name},
        {QT_TRANSLATE_NOOP("DocCard", "Издатель:"), info.Author},
        {QT_TRANSLATE_NOOP("DocCard", "Тип:"), info.DocType},
        {QT_TRANSLATE_NOOP("DocCard", "Дата принятия:"), info.DateVed},
        {QT_TRANSLATE_NOOP("DocCard", "Рег. №:"), info.NumberVed},
        {QT_TRANSLATE_NOOP("DocCard", "Дата рег. в МинЮсте:"), info.DateMu},
        {QT_TRANSLATE_NOOP("DocCard", "Рег. № МинЮста:"), info.NumberMu},
        {QT_TRANSLATE_NOOP("DocCard", "Введен в действие:"), info.DateInput},
    };
    // An empty value writes no row and takes no colour. With only the name and the adoption date
    // filled in, they get the first and the second colour, as neighbours do.
    for (const auto &[label, value] : attributes) {
        if (!value.isEmpty()) {
            card += attributeRow(rows, t(label), value);
        }
    }
    // Status and kind are written whatever their value, each by hand because their cells have
    // classes of their own that attributeRow does not offer.
    card += QStringLiteral("<TR bgColor=") + rows.next() + QStringLiteral("><TD class=\"stylelarge\">")
        + t(QT_TRANSLATE_NOOP("DocCard", "Статус:")) + QStringLiteral("</TD><TD class=\"stred\">") + esc(info.StatusText)
        + QStringLiteral("</TD>");
    card += QStringLiteral("<TR bgColor=") + rows.next() + QStringLiteral("><TD class=\"stylelarge\">")
        + t(QT_TRANSLATE_NOOP("DocCard", "Вид:")) + QStringLiteral("</TD><TD class=\"stblue\">") + esc(info.Kind)
        + QStringLiteral("</TD></TR>");

    // Replacements and amendments: the related document's title in the data language asked for.
    // (an empty title in that language gives the other one, as everywhere)
    const QString relatedTitle = russian(titles) ? QStringLiteral("coalesce(nullif(trim(a.name_ru), ''), a.name)")
                                                 : QStringLiteral("coalesce(nullif(trim(a.name), ''), a.name_ru)");
    // One try block covers the three tables. Each is built apart and added to the card when
    // complete, so an error in the second keeps the first, drops the rows of the second read so
    // far, and skips the third.
    try {
        struct Related
        {
            const char *label;
            // Each query has to give the same five columns in the same order: ID, title, number,
            // date and note. The loop below reads them by place.
            QString sql;
            // The registration number is put after the title.
            bool withNumber;
            // The note comes first and the linked title last; otherwise the title leads.
            bool amendment;
            bool linkWhenTitled; // linked whenever the title is not empty
        };
        // doc_replacing is read in both directions. Rows with this document as doc_id name what it
        // replaced, and rows with it as repl_id name what replaced it. The condition a.id =
        // a.doc_id keeps to the rows that stand for a document itself.
        const Related tables[] = {
            {QT_TRANSLATE_NOOP("DocCard", "Введен взамен:"),
             QStringLiteral("select a.id, %1, a.number_ved, r.date_repl, r.repl_info from articles a, doc_replacing r "
                            "where (a.id = r.repl_id) and (r.doc_id = ?DOC_ID) and (a.id = a.doc_id) order by r.date_repl")
                 .arg(relatedTitle),
             true, false, false},
            {QT_TRANSLATE_NOOP("DocCard", "Сведения об изменениях (дополнениях):"),
             QStringLiteral("select a.id, %1, a.number_ved, r.date_add, r.add_info from articles a, doc_add r "
                            "where (a.id = r.add_id) and (r.doc_id = ?DOC_ID) and (a.id = a.doc_id) order by r.date_add")
                 .arg(relatedTitle),
             false, true, false},
            {QT_TRANSLATE_NOOP("DocCard", "Заменен (отменен):"),
             QStringLiteral("select a.id, %1, a.number_ved, r.date_repl, r.replaced_info from articles a, doc_replacing r "
                            "where (a.id = r.doc_id) and (r.repl_id = ?DOC_ID) and (a.id = a.doc_id) order by r.date_repl, a.id desc")
                 .arg(relatedTitle),
             true, false, true},
        };
        for (const Related &related : tables) {
            Fb::Statement q(dm.T_KVIR, related.sql);
            q.bind(QStringLiteral("DOC_ID"), info.DocId);
            q.execute();
            QString table;
            Rows sub("#FFFFFF", "#E6F3FF");
            while (q.next()) {
                const int relatedId = q.integer(0);
                QString title = q.text(1).trimmed();
                if (related.withNumber) {
                    // "Закон" with the number "12" becomes "Закон № 12"; a row whose ID is not
                    // positive keeps the bare title.
                    title += relatedId > 0 ? QStringLiteral(" № ") + q.text(2).trimmed() : QString();
                }
                const QString date = dateText(q.value(3));
                const QString note = q.text(4).trimmed();
                const bool titled = related.linkWhenTitled ? !title.isEmpty() : !(title.isEmpty() || title == QLatin1String(" "));
                const QString link = QStringLiteral("<A HREF=\"%1\" class=\"stylelink\">").arg(relatedId) + esc(title) + QStringLiteral("</A>");
                // Taken once per row before the branches part, so the stripes alternate whichever
                // layout the row gets.
                const QString colour = sub.next();
                if (titled) {
                    table += QStringLiteral("<TR bgColor=") + colour + QLatin1Char('>');
                    if (related.amendment) {
                        table += QStringLiteral("<TD width=\"30%\">") + esc(note) + QStringLiteral("</TD><TD width=\"10%\">") + date
                            + QStringLiteral("</TD><TD width=\"60%\">") + link + QStringLiteral("</TD></TR>");
                    } else {
                        table += QStringLiteral("<TD width=\"60%\">") + link + QStringLiteral("</TD><TD width=\"10%\">") + date
                            + QStringLiteral("</TD><TD width=\"30%\">") + esc(note) + QStringLiteral("</TD></TR>");
                    }
                } else {
                    table += InnerTable + QStringLiteral("<TR bgColor=") + colour + QLatin1Char('>');
                    if (related.amendment) {
                        table += QStringLiteral("<TD width=\"90%\">") + esc(note) + QStringLiteral("</TD><TD width=\"10%\">") + date
                            + QStringLiteral("</TD></TR>");
                    } else {
                        table += QStringLiteral("<TD width=\"10%\">") + date + QStringLiteral("</TD><TD width=\"90%\">") + esc(note)
                            + QStringLiteral("</TD></TR>");
                    }
                    table += QStringLiteral("</TABLE>") + InnerTable;
                }
            }
            q.close();
            // No rows means no section: neither the label nor a colour of the outer table is used.
            if (!table.isEmpty()) {
                card += QStringLiteral("<TR bgColor=") + rows.next() + QStringLiteral("><TD class=\"stylelarge\">") + t(related.label)
                    + QStringLiteral("</TD><TD class=\"stylesmall\">") + InnerTable + table + QStringLiteral("</TABLE></TD></TR>");
            }
        }
    } catch (const Fb::Error &error) {
        // What was written stays; the card is shown without the rest of these tables.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("document card: replacements and amendments"));
    }

    if (!info.Notes.isEmpty()) {
        card += attributeRow(rows, t(QT_TRANSLATE_NOOP("DocCard", "Примечания:")), info.Notes);
    }
    if (!info.FondNum.isEmpty()) {
        card += attributeRow(rows, t(QT_TRANSLATE_NOOP("DocCard", "Наличие и номер хранения в фонде:")), info.FondNum);
    }
    // A query and a try block of its own, so a base without this column loses only the
    // publications row.
    try {
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select PUBLICS_INFO from ARTICLESINFO where ID = ?ID"));
        q.bind(QStringLiteral("ID"), info.DocId);
        if (q.executeFirst() && !q.text(0).trimmed().isEmpty()) {
            card += attributeRow(rows, t(QT_TRANSLATE_NOOP("DocCard", "Публикации:")), q.text(0).trimmed());
        }
        q.close();
    } catch (const Fb::Error &error) {
        // The card shows without its publications.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("document card: publications"));
    }
    card += QStringLiteral("</TBODY></TABLE></TD></TR></TBODY></TABLE><BR>");

    // The documents this one refers to, and those that refer to it, grouped by type.
    const QString listTitle = russian(titles) ? QStringLiteral("coalesce(nullif(trim(a.name_ru), ''), a.name)")
                                              : QStringLiteral("coalesce(nullif(trim(a.name), ''), a.name_ru)");
    // The first pass lists what this document refers to, the second what refers to it; they differ
    // only in which end of the link is matched. In the first, art_from is this document and art_to
    // leads to the listed one; in the second the two change places.
    for (const bool from : {true, false}) {
        // DISTINCT folds repeated links between the same two documents into one line. Sorting by
        // doctype_id after sortindex keeps each type together even when two types share a sort
        // index, and the group headings below depend on that.
        const QString sql = QStringLiteral(
            "select distinct a.doc_id, a.id, %1, a.doctype_id, d.sortindex from articles a, rel_links r, docs d "
            "where (d.id = a.doctype_id) and (r.%2 = ?DOC_ID) and (a.doc_id = r.%3) and (a.id = a.doc_id) order by d.sortindex, a.doctype_id, a.id")
                                .arg(listTitle, from ? QStringLiteral("art_from") : QStringLiteral("art_to"),
                                     from ? QStringLiteral("art_to") : QStringLiteral("art_from"));
        try {
            Fb::Statement q(dm.T_KVIR, sql);
            q.bind(QStringLiteral("DOC_ID"), info.DocId);
            q.execute();
            QString list;
            // Type headings take a colour as well as the documents, so the stripes run through
            // both.
            Rows colours("#F2F4FF", "#FFFFFF");
            // Counts the documents only and runs on across the types. It also tells at the end
            // whether there is a list to show.
            int number = 0;
            int previousType = 0;
            bool first = true;
            while (q.next()) {
                // A first row whose ID is not positive counts as an empty list. Later rows are not
                // tested this way.
                if (first && q.integer(1) <= 0) {
                    break;
                }
                const int type = q.integer(3);
                // The first row needs its own test: a type of 0 would equal the starting value of
                // previousType and get no heading.
                if (first || type != previousType) {
                    // A separate statement, because q is still in the middle of its rows.
                    Fb::Statement typeName(dm.T_KVIR, QStringLiteral("select NAME from DOCS where ID = ?ID"));
                    typeName.bind(QStringLiteral("ID"), type);
                    const QString name = typeName.executeFirst() ? typeName.text(0).trimmed() : QString();
                    typeName.close();
                    // A type with no name gets no heading; its documents are still listed and
                    // numbered.
                    if (!name.isEmpty()) {
                        list += QStringLiteral("<TR bgColor=") + colours.next()
                            + QStringLiteral("><TD width=1% align=\"center\"></TD><TD align=left class=\"stylelarge\">") + esc(name.toUpper())
                            + QStringLiteral("</TD></TR>");
                    }
                }
                first = false;
                previousType = type;
                // The link is the bare document ID, with no path or extension, so whoever shows
                // the page has to turn it into a document.
                list += QStringLiteral("<TR bgColor=") + colours.next() + QStringLiteral("><TD width=1% align=\"center\" class=\"stylesmall\">")
                    + QString::number(++number) + QStringLiteral("</TD><TD align=left><A HREF=\"") + QString::number(q.integer(1))
                    + (from ? QStringLiteral("\" class=\"stylelink\">") : QStringLiteral("\"  class=\"stylelink\">")) + esc(q.text(2).trimmed())
                    + QStringLiteral("</A></TD></TR>");
            }
            q.close();
            // The frame, its anchor and its picture are written only now, after the whole list has
            // been read. An empty list leaves no trace, and an error halfway leaves out the whole
            // list instead of an unclosed table.
            if (number > 0) {
                card += from ? QStringLiteral("<A name=\"#from\"></A>") : QStringLiteral("<A name=\"#to\"></A>");
                card += QStringLiteral("<TABLE cellSpacing=0 cellPadding=1 bgColor=#000000 border=0  align=\"center\" width=\"100%\">");
                card += QStringLiteral("<TBODY><TR><TD><TABLE cellSpacing=0 cellPadding=3 width=\"100%\" border=0><TBODY><TR bgColor=#E6F3FF><TD valign=\"middle\">");
                // The picture is named without a path, so it is looked for beside the page or
                // under its base address.
                card += QStringLiteral("<IMG SRC=\"") + (from ? QStringLiteral("relationsfrom.bmp") : QStringLiteral("relationsto.bmp"))
                    + QStringLiteral("\"></TD>");
                card += QStringLiteral("<TD align=\"center\" class=\"stylelarge\">")
                    + t(from ? QT_TRANSLATE_NOOP("DocCard", "Cсылки с документа") : QT_TRANSLATE_NOOP("DocCard", "Cсылки на документ"))
                    + QStringLiteral(" </TD></TR>");
                card += list;
                card += QStringLiteral("</TBODY></TABLE></TD></TR></TBODY></TABLE><BR>");
            }
        } catch (const Fb::Error &error) {
            // The card shows without this list of related documents.
            ErrorLog::LogErrorAtPlace(error.message(), from ? QStringLiteral("document card: documents it refers to")
                                                            : QStringLiteral("document card: documents referring to it"));
        }
    }
    return card;
}

} // namespace DocCard
