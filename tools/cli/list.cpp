// tovira-cli list KIND SECTION: a section's documents in the order the program lists them.

#include "cli.h"
#include "commands.h"

#include <app/interfacelanguage.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>
#include <lists/listopener.h>
#include <navigation/sectionsource.h>
#include <schema/sectionkinds.h>

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <optional>

int runList(const QCommandLineParser &parser, const QStringList &arguments)
{
    int kind = 0;
    int section = 0;
    bool kindOk = false;
    bool sectionOk = false;
    if (arguments.size() == 2) {
        kind = arguments.at(0).toInt(&kindOk);
        section = arguments.at(1).toInt(&sectionOk);
    }
    if (!kindOk || !sectionOk || kind < 0 || kind > 16 || section < 0) {
        return fail(QStringLiteral("list takes a section kind (0 to 16) and a section number (0 or more)"), 2);
    }
    return runOnBase(parser, [kind, section](OpenBase &base) {
        // A section that is not there is an error; one that is there and holds nothing, an empty list.
        TListRequest request;
        if (!SectionKind::treeTable(kind).isEmpty()) {
            const std::optional<TSectionNode> found = TSectionSource(base.dm).section(kind, section);
            if (!found) {
                return fail(QStringLiteral("kind %1 has no section %2").arg(kind).arg(section), 1);
            }
            request.Name = found->Rec.Name.trimmed(); // the list's caption, as the tree would give it
        }
        request.Kind = quint8(kind);
        request.Id = section;
        request.DocCount = -1;
        return printList(base, request);
    });
}

// Composes a query from the request, opens it and prints the count, the rows or a JSON document. A
// request that has no list and a list that fails to open both return 1, before anything is written
// to the standard output.
int printList(OpenBase &base, const TListRequest &request)
{
    TDM &dm = base.dm;
    const int language = base.options.language;
    const bool json = base.options.json;
    TListContext context;
    context.dateMod = base.info.DateMod;
    context.today = QDate::currentDate();
    context.historyKey = dm.HistoryUserKey();
    context.baseId = base.description.identification.id;
    // The captions of the program's own lists come in the same language as the titles.
    TInterfaceLanguage captions;
    captions.setLanguage(language);
    TListComposer composer(dm, context);
    TListQuery query = composer.compose(request);
    if (query.opensNothing) {
        return fail(QStringLiteral("kind %1 section %2 has no list").arg(int(request.Kind)).arg(request.Id), 1);
    }
    // Only a word search gets its language set here: 4 for Ukrainian, 5 for Russian.
    if (query.wordSearch) {
        query.language = language == 1 ? 4 : 5;
    }
    // The list opens as the program opens it: the words looked up on a worker thread, then the list.
    TListOpener opener(dm);
    opener.setFirstChunk(0);
    std::optional<TOpenedList> opened;
    QEventLoop loop;
    // The callback writes to opened and loop by reference, so both must live until it has run; the
    // wait below sees to that.
    opener.open(std::move(query), [&opened, &loop](TOpenedList result) {
        opened = std::move(result);
        loop.quit();
    });
    // The callback may run before open() returns. Its quit() would then have no effect on a loop
    // not yet started, and exec() would wait for a call that has already been made, so the loop
    // starts only while there is no result.
    if (!opened) {
        loop.exec();
    }
    // Checked before the list is dereferenced below, since the list is only relied on after a
    // successful opening.
    if (opened->outcome != TOpenedList::Outcome::Opened) {
        return fail(opened->error, 1);
    }
    TDocumentList &documents = *opened->list;
    QTextStream out(stdout);
    if (base.options.countOnly) {
        if (json) {
            out << QJsonDocument(QJsonObject {{QStringLiteral("caption"), query.caption}, {QStringLiteral("count"), documents.count()}})
                       .toJson(QJsonDocument::Indented);
        } else {
            out << documents.count() << "\n";
        }
        return 0;
    }
    // With 4 documents, --first 10 shows 4, --first 0 shows none and no option shows all 4. Only
    // the rows are cut; the count printed in JSON is still that of the whole list.
    const int shown = base.options.first < 0 ? documents.count() : qMin(base.options.first, documents.count());
    QJsonArray rows;
    for (int i = 0; i < shown; ++i) {
        const TDocumentRow &r = documents.row(i);
        // Ukrainian output takes Name; Russian output takes NameRu and falls back to Name when
        // there is no Russian title.
        const QString name = (language == 1 || r.NameRu.isEmpty() ? r.Name : r.NameRu).trimmed();
        if (json) {
            // JSON rows are gathered in memory, because the array is written as part of one
            // document after the loop.
            rows.append(QJsonObject {{QStringLiteral("id"), r.Id},
                                     {QStringLiteral("docId"), r.DocId},
                                     {QStringLiteral("type"), r.DocType.trimmed()},
                                     {QStringLiteral("number"), r.NumberVed.trimmed()},
                                     {QStringLiteral("date"), dateText(r.DateVed)},
                                     {QStringLiteral("name"), name},
                                     {QStringLiteral("publisher"), r.Author.trimmed()},
                                     {QStringLiteral("status"), r.Status}});
        } else {
            // One line per document, with tabs between identifier, date, number, type and title.
            // The title comes last; publisher and status appear only in JSON.
            out << r.Id << '\t' << dateText(r.DateVed) << '\t' << r.NumberVed.trimmed() << '\t' << r.DocType.trimmed() << '\t' << name
                << "\n";
            // A long list streams out as its pages are read, instead of all at the end.
            if (i % TDocumentList::PageSize == TDocumentList::PageSize - 1) {
                out.flush();
            }
        }
    }
    if (json) {
        out << QJsonDocument(QJsonObject {{QStringLiteral("caption"), query.caption},
                                          {QStringLiteral("count"), documents.count()},
                                          {QStringLiteral("documents"), rows}})
                   .toJson(QJsonDocument::Indented);
    }
    return 0;
}
