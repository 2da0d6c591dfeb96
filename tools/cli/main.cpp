// tovira-cli: the base from the command line, over the program's own code.
//   tovira-cli [--program-folder DIR] [--base FILE] [--json] [--lang ru|uk] info
//   tovira-cli [...] list KIND SECTION
//   tovira-cli [...] show ID
//   tovira-cli [...] search WORDS [--in title|text|both] [--mode phrase|all|any] [--type ID] [--publisher ID]
//                               [--from dd.mm.yyyy] [--to dd.mm.yyyy] [--number TEXT] [--status N]

#include <app/interfacelanguage.h>
#include <app/tempfolder.h>
#include <data/tdm.h>
#include <fb/cp1251.h>
#include <fb/fberror.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>
#include <location/basedescription.h>
#include <location/baselist.h>
#include <fb/transaction.h>
#include <lists/listwords.h>
#include <platform/drivekind.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>

namespace {

int fail(const QString &message, int code)
{
    QTextStream(stderr) << "tovira-cli: " << message << "\n";
    return code;
}

QString date(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate parseDate(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

bool readIds(const QStringList &values, QList<qint32> &ids)
{
    for (const QString &value : values) {
        bool ok = false;
        const int id = value.toInt(&ok);
        if (!ok || id < 0) {
            return false;
        }
        ids << id;
    }
    return true;
}

// The search command's request: its words and attribute conditions, as the search window makes one.
bool readSearch(const QCommandLineParser &parser, const QStringList &words, TTreeRec &request, QString *error)
{
    const QString text = words.join(QLatin1Char(' ')).trimmed();
    const QString where = parser.value(QStringLiteral("in"));
    const QString mode = parser.value(QStringLiteral("mode"));
    const QStringList modes = {QStringLiteral("phrase"), QStringLiteral("all"), QStringLiteral("any")};
    if (text.isEmpty()) {
        *error = QStringLiteral("search takes the words to look for");
        return false;
    }
    if (where != QLatin1String("title") && where != QLatin1String("text") && where != QLatin1String("both")) {
        *error = QStringLiteral("--in takes title, text or both");
        return false;
    }
    if (!modes.contains(mode) || (mode == QLatin1String("phrase") && where != QLatin1String("title"))) {
        *error = QStringLiteral("--mode takes phrase (titles only), all or any");
        return false;
    }
    request.Kind = 9;
    request.Id = -1;
    request.ParentId = -1;
    request.Name = text;
    const int matchMode = int(modes.indexOf(mode));
    if (where != QLatin1String("text")) {
        request.TitleWords = text;
        request.TitleMode = matchMode;
    }
    if (where != QLatin1String("title")) {
        request.TextWords = text;
        request.TextMode = matchMode;
    }
    TSearchConditions &c = request.Conditions;
    if (!readIds(parser.values(QStringLiteral("type")), c.DocTypeIds) || !readIds(parser.values(QStringLiteral("publisher")), c.AuthorIds)) {
        *error = QStringLiteral("--type and --publisher take a number");
        return false;
    }
    for (const char *option : {"from", "to"}) {
        const QString value = parser.value(QLatin1String(option));
        if (!value.isEmpty() && !parseDate(value).isValid()) {
            *error = QStringLiteral("--%1 takes a date dd.mm.yyyy").arg(QLatin1String(option));
            return false;
        }
    }
    c.AdoptedFrom = parseDate(parser.value(QStringLiteral("from")));
    c.AdoptedTo = parseDate(parser.value(QStringLiteral("to")));
    if (c.AdoptedFrom.isValid() && !c.AdoptedTo.isValid()) {
        c.AdoptedTo = QDate(9999, 12, 31);
    }
    c.RegNumber = parser.value(QStringLiteral("number"));
    if (parser.isSet(QStringLiteral("status"))) {
        bool ok = false;
        c.Status = parser.value(QStringLiteral("status")).toInt(&ok);
        if (!ok || c.Status < 1 || c.Status > 3) {
            *error = QStringLiteral("--status takes 1, 2 or 3");
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovira-cli"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reads a Tovira base: its information, its document lists and its documents' pages."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("The program folder (default: this program's folder)."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption baseOption(QStringLiteral("base"), QStringLiteral("The base description to use (default: the first of Inf/)."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Print JSON."));
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("Titles in ru or uk (default ru)."), QStringLiteral("LANG"),
                                        QStringLiteral("ru"));
    const QCommandLineOption inOption(QStringLiteral("in"), QStringLiteral("search: words of titles, texts or both (default title)."),
                                      QStringLiteral("WHERE"), QStringLiteral("title"));
    const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("search: phrase (titles), all or any words (default all)."),
                                        QStringLiteral("MODE"), QStringLiteral("all"));
    const QCommandLineOption typeOption(QStringLiteral("type"), QStringLiteral("search: of this document type (repeatable)."), QStringLiteral("ID"));
    const QCommandLineOption publisherOption(QStringLiteral("publisher"), QStringLiteral("search: of this publisher (repeatable)."),
                                             QStringLiteral("ID"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("search: adopted on or after."), QStringLiteral("dd.mm.yyyy"));
    const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("search: adopted on or before."), QStringLiteral("dd.mm.yyyy"));
    const QCommandLineOption numberOption(QStringLiteral("number"), QStringLiteral("search: the registration number contains."),
                                          QStringLiteral("TEXT"));
    const QCommandLineOption statusOption(QStringLiteral("status"), QStringLiteral("search: of this status (1 to 3)."), QStringLiteral("N"));
    parser.addOptions({folderOption, baseOption, jsonOption, langOption, inOption, modeOption, typeOption, publisherOption, fromOption,
                       toOption, numberOption, statusOption});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("info | list KIND SECTION | show ID | search WORDS"));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    const QStringList commands = {QStringLiteral("info"), QStringLiteral("list"), QStringLiteral("show"), QStringLiteral("search")};
    if (args.isEmpty() || !commands.contains(args.first())) {
        return fail(QStringLiteral("a command is needed: info, list KIND SECTION, show ID or search WORDS"), 2);
    }
    const bool search = args.first() == QLatin1String("search");
    const bool list = args.first() == QLatin1String("list") || search;
    const bool show = args.first() == QLatin1String("show");
    TTreeRec searchRequest;
    if (search) {
        QString error;
        if (!readSearch(parser, args.mid(1), searchRequest, &error)) {
            return fail(error, 2);
        }
    }
    int kind = 0;
    int section = 0;
    QString documentNumber;
    if (show) {
        bool ok = false;
        if (args.size() == 2) {
            documentNumber = args.at(1);
            ok = documentNumber.toLongLong() > 0 && QString::number(documentNumber.toLongLong()) == documentNumber;
        }
        if (!ok) {
            return fail(QStringLiteral("show takes a document number"), 2);
        }
    } else if (list && !search) {
        bool kindOk = false;
        bool sectionOk = false;
        if (args.size() == 3) {
            kind = args.at(1).toInt(&kindOk);
            section = args.at(2).toInt(&sectionOk);
        }
        if (!kindOk || !sectionOk || kind < 0 || kind > 16) {
            return fail(QStringLiteral("list takes a section kind (0 to 16) and a section number"), 2);
        }
    } else if (!search && args.size() != 1) {
        return fail(QStringLiteral("info takes no further arguments"), 2);
    }
    const QString langText = parser.value(langOption);
    if (langText != QLatin1String("ru") && langText != QLatin1String("uk")) {
        return fail(QStringLiteral("--lang takes ru or uk"), 2);
    }
    const int language = langText == QLatin1String("uk") ? 1 : 0;
    // The captions of the program's own lists come in the same language as the titles.
    TInterfaceLanguage captions;
    captions.setLanguage(language);
    const bool json = parser.isSet(jsonOption);

    const QString folder = QFileInfo(parser.isSet(folderOption) ? parser.value(folderOption) : QCoreApplication::applicationDirPath())
                               .absoluteFilePath();
    QString descriptionFile = parser.value(baseOption);
    if (descriptionFile.isEmpty()) {
        const QList<BaseListItem> bases = BaseList::load(folder + QStringLiteral("/Inf"), false);
        if (bases.isEmpty()) {
            return fail(QStringLiteral("no base description in %1/Inf").arg(folder), 1);
        }
        descriptionFile = bases.first().file;
    }
    TXMLBASEINFOType description;
    try {
        description = TXMLBASEINFOType::load(descriptionFile);
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()), 1);
    }

    TDM dm;
    dm.setProgramFolder(folder);
    // Reading only: nothing is written to the base, whatever the drive.
    dm.setDriveKind(DriveKind::CD);
    dm.setBaseLocations(description.location.main, description.location.second, description.location.index);
    dm.setBaseId(description.identification.id);
    QTextStream out(stdout);
    try {
        dm.OpenDatabases();
        const TBaseInfo info = dm.ReadBaseInfo();
        dm.BaseInfo = info;
        if (show) {
            TSettings settings(folder);
            settings.LoadSettings();
            TDocumentLoader loader(dm, settings);
            const TLoadedDocument document = loader.compose(documentNumber, 0, true);
            switch (document.Result) {
            case TLoadedDocument::Outcome::Shown:
                break;
            case TLoadedDocument::Outcome::FileBody:
                return fail(QStringLiteral("document %1 is a file, not a page").arg(documentNumber), 1);
            case TLoadedDocument::Outcome::ReadError:
                return fail(QStringLiteral("document %1 cannot be read: %2").arg(documentNumber, document.Error), 1);
            case TLoadedDocument::Outcome::NotAvailable:
                return fail(QStringLiteral("document %1 is not in the base").arg(documentNumber), 1);
            }
            if (json) {
                out << QJsonDocument(QJsonObject {{QStringLiteral("id"), document.Id},
                                                  {QStringLiteral("docId"), document.Family},
                                                  {QStringLiteral("type"), document.TypeName},
                                                  {QStringLiteral("name"), document.Name},
                                                  {QStringLiteral("status"), document.Status},
                                                  {QStringLiteral("page"), Cp1251::toUnicode(document.Page)}})
                           .toJson(QJsonDocument::Indented);
            } else {
                out << Cp1251::toUnicode(document.Page) << "\n";
            }
            return 0;
        }
        if (!list) {
            if (json) {
                QJsonObject o {{QStringLiteral("name"), description.description.name},
                               {QStringLiteral("id"), description.identification.id},
                               {QStringLiteral("description"), QFileInfo(descriptionFile).absoluteFilePath()},
                               {QStringLiteral("main"), dm.mainFile()},
                               {QStringLiteral("documents"), info.DocumentCount},
                               {QStringLiteral("dateActual"), date(info.DateActual)},
                               {QStringLiteral("dateModified"), date(info.DateMod)},
                               {QStringLiteral("lastBlock"), qint64(info.LastBlock)},
                               {QStringLiteral("dbVersion"), info.DbVersion}};
                out << QJsonDocument(o).toJson(QJsonDocument::Indented);
            } else {
                out << "name: " << description.description.name << "\n"
                    << "id: " << description.identification.id << "\n"
                    << "description: " << QFileInfo(descriptionFile).absoluteFilePath() << "\n"
                    << "main: " << dm.mainFile() << "\n"
                    << "documents: " << info.DocumentCount << "\n"
                    << "date actual: " << date(info.DateActual) << "\n"
                    << "date modified: " << date(info.DateMod) << "\n"
                    << "last block: " << info.LastBlock << "\n"
                    << "db version: " << info.DbVersion << "\n";
            }
            return 0;
        }
        TListContext context;
        context.dateMod = info.DateMod;
        context.today = QDate::currentDate();
        context.historyKey = dm.HistoryUserKey();
        context.baseId = description.identification.id;
        TTreeRec request = searchRequest;
        if (!search) {
            request.Kind = quint8(kind);
            request.Id = section;
            request.DocCount = -1;
        }
        TListComposer composer(dm, context);
        TListQuery query = composer.compose(request);
        if (query.opensNothing) {
            return fail(QStringLiteral("kind %1 section %2 has no list").arg(kind).arg(section), 1);
        }
        if (query.wordSearch) {
            query.language = language == 1 ? 4 : 5;
            Fb::Transaction reader(dm.DataBase, Fb::TransactionKind::Reader);
            const Search::TSearchResult found = ListWords::find(query, dm.QIndex, reader);
            if (!found.ok()) {
                return fail(found.error, 1);
            }
            query.takeFound(found.ids);
        }
        TDocumentList documents(dm, query);
        documents.open();
        QJsonArray rows;
        for (int i = 0; i < documents.count(); ++i) {
            const TDocumentRow &r = documents.row(i);
            const QString name = (language == 1 || r.NameRu.isEmpty() ? r.Name : r.NameRu).trimmed();
            if (json) {
                rows.append(QJsonObject {{QStringLiteral("id"), r.Id},
                                         {QStringLiteral("docId"), r.DocId},
                                         {QStringLiteral("type"), r.DocType.trimmed()},
                                         {QStringLiteral("number"), r.NumberVed.trimmed()},
                                         {QStringLiteral("date"), date(r.DateVed)},
                                         {QStringLiteral("name"), name},
                                         {QStringLiteral("publisher"), r.Author.trimmed()},
                                         {QStringLiteral("status"), r.Status}});
            } else {
                out << r.Id << '\t' << date(r.DateVed) << '\t' << r.NumberVed.trimmed() << '\t' << r.DocType.trimmed() << '\t' << name
                    << "\n";
            }
        }
        if (json) {
            out << QJsonDocument(QJsonObject {{QStringLiteral("caption"), query.caption},
                                              {QStringLiteral("count"), documents.count()},
                                              {QStringLiteral("documents"), rows}})
                       .toJson(QJsonDocument::Indented);
        }
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()), 1);
    }
    return 0;
}
