/*
 * Holds what the commands share: the option table, the error and date helpers, and the steps that
 * open a base. runOnBase reads the common options first, then finds and loads the base
 * description, prepares the TDM from it, opens the databases and hands the filled OpenBase to the
 * command's body. The order matters: the TDM gets its folder, drive kind, locations and base id
 * before OpenDatabases, and the information record is read only once the databases are open. What
 * goes wrong on the way is reported through fail, whose code becomes the exit status.
 */
#include "cli.h"

#include <core/installlayout.h>
#include <location/baselist.h>
#include <platform/drivekind.h>
#include <update/blockapplier.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <exception>

// Standard output is left to the results, so an error message does not mix with printed rows or
// JSON. Returning code lets a caller refuse in one statement, return fail(...).
int fail(const QString &message, int code)
{
    QTextStream(stderr) << "tovira-cli: " << message << "\n";
    return code;
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Text that does not fit the pattern, or names a day that does not exist such as 31.02.2020, gives
// an invalid QDate and no error, so the caller has to test isValid().
QDate parseDate(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

// An entry with a value name (DIR, N) takes a value; one without is a flag, read with isSet. A
// fourth string is the default that value() returns when the option is left out. The parser checks
// neither the values nor whether an option suits the command, so each command must do that itself.
void addOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {QStringLiteral("program-folder"), QStringLiteral("The program folder (default: this program's folder)."), QStringLiteral("DIR")},
        {QStringLiteral("base"), QStringLiteral("The base description to use (default: the first of Inf/)."), QStringLiteral("FILE")},
        {QStringLiteral("json"), QStringLiteral("Print JSON.")},
        {QStringLiteral("lang"), QStringLiteral("Titles in ru or uk (default ru)."), QStringLiteral("LANG"), QStringLiteral("ru")},
        {QStringLiteral("in"), QStringLiteral("search: words of titles, texts or both (default title)."), QStringLiteral("WHERE"),
         QStringLiteral("title")},
        {QStringLiteral("mode"), QStringLiteral("search: phrase (titles), all or any words (default all)."), QStringLiteral("MODE"),
         QStringLiteral("all")},
        {QStringLiteral("type"), QStringLiteral("search: of this document type (repeatable)."), QStringLiteral("ID")},
        {QStringLiteral("publisher"), QStringLiteral("search: of this publisher (repeatable)."), QStringLiteral("ID")},
        {QStringLiteral("from"), QStringLiteral("search: adopted on or after."), QStringLiteral("dd.mm.yyyy")},
        {QStringLiteral("to"), QStringLiteral("search: adopted on or before."), QStringLiteral("dd.mm.yyyy")},
        {QStringLiteral("number"), QStringLiteral("search: the registration number contains."), QStringLiteral("TEXT")},
        {QStringLiteral("status"), QStringLiteral("search: of this status (1 to 3)."), QStringLiteral("N")},
        {QStringLiteral("count"), QStringLiteral("list, search: print the number of documents only.")},
        {QStringLiteral("raw"), QStringLiteral("show: print the document's stored text, byte for byte.")},
        {QStringLiteral("out"), QStringLiteral("export: the file to write (it must not exist)."), QStringLiteral("FILE")},
        {QStringLiteral("fragment-from"), QStringLiteral("export: the first line of the fragment (from 1)."), QStringLiteral("N")},
        {QStringLiteral("fragment-to"), QStringLiteral("export: the last line of the fragment."), QStringLiteral("M")},
        {QStringLiteral("first"), QStringLiteral("list, search: print only the first N documents (the count stays whole); term: the first N terms."),
         QStringLiteral("N")},
        {QStringLiteral("card"), QStringLiteral("term: print the card of the first term found.")},
        {QStringLiteral("server"), QStringLiteral("update: the update server (default: the setting UpdateServer)."), QStringLiteral("HOST[:PORT]")},
        {QStringLiteral("folder"), QStringLiteral("update: the folder of downloaded blocks (default: the setting LastUpdateDir)."),
         QStringLiteral("DIR")},
        {QStringLiteral("check"), QStringLiteral("update: only say what the server offers.")},
        {QStringLiteral("public-key"), QStringLiteral("update: the publisher's public key file, over the base's own."), QStringLiteral("FILE")},
    });
}

namespace {

// On false, error holds the message and options may be filled only in part, so the caller must not
// go on with them.
bool readCommonOptions(const QCommandLineParser &parser, CommonOptions &options, QString *error)
{
    // Without --lang, value() gives the declared default ru, so only a wrong value that was really
    // typed is refused here.
    const QString language = parser.value(QStringLiteral("lang"));
    if (language != QLatin1String("ru") && language != QLatin1String("uk")) {
        *error = QStringLiteral("--lang takes ru or uk");
        return false;
    }
    options.language = language == QLatin1String("uk") ? 1 : 0;
    options.json = parser.isSet(QStringLiteral("json"));
    options.countOnly = parser.isSet(QStringLiteral("count"));
    // When --first is absent the field keeps -1, which means all rows. A typed -1 is refused,
    // while 0 is valid and prints no rows.
    if (parser.isSet(QStringLiteral("first"))) {
        bool ok = false;
        options.first = parser.value(QStringLiteral("first")).toInt(&ok);
        if (!ok || options.first < 0) {
            *error = QStringLiteral("--first takes a number of documents, 0 or more");
            return false;
        }
    }
    const QString folderOption = QStringLiteral("program-folder");
    // The program's own folder, by the program's rule: installed (or not writable), the user's data
    // folder; in the build tree or a portable folder, the executable's.
    const QString defaultFolder = InstallLayout::programFolderFor(QCoreApplication::applicationDirPath(), InstallLayout::userDataFolder());
    // A relative --program-folder is resolved against the current directory here, once, so the
    // paths built on it later do not depend on that directory.
    options.folder = QFileInfo(parser.isSet(folderOption) ? parser.value(folderOption) : defaultFolder).absoluteFilePath();
    options.descriptionFile = parser.value(QStringLiteral("base"));
    return true;
}

} // namespace

// The OpenBase lives in this call's frame, so body must not keep references to it or to its dm
// after returning. The value that body returns is passed on unchanged as the exit status.
int runOnBase(const QCommandLineParser &parser, const std::function<int(OpenBase &)> &body, bool writable)
{
    OpenBase base;
    QString error;
    if (!readCommonOptions(parser, base.options, &error)) {
        return fail(error, 2);
    }
    base.descriptionFile = base.options.descriptionFile;
    // An explicit --base skips the search of Inf/ altogether; otherwise the first item in the
    // order given by BaseList::load is taken.
    if (base.descriptionFile.isEmpty()) {
        const QList<BaseListItem> bases = BaseList::load(base.options.folder + QStringLiteral("/Inf"), false);
        if (bases.isEmpty()) {
            return fail(QStringLiteral("no base description in %1/Inf").arg(base.options.folder), 1);
        }
        base.descriptionFile = bases.first().file;
    }
    try {
        base.description = TXMLBASEINFOType::load(base.descriptionFile);
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()), 1);
    }

    TDM &dm = base.dm;
    dm.setProgramFolder(base.options.folder);
    if (writable) {
        // Only a writing command reports the real kind of the drive that holds the program folder;
        // a reading one is given a fixed kind below.
        dm.setDriveKind(Platform::driveKindOf(base.options.folder));
    } else {
        // Reading only: nothing is written to the base, whatever the drive.
        dm.setDriveKind(DriveKind::CD);
        dm.setReadOnlyUse(true); // the tool reads; it changes nothing on disk
    }
    // The three databases are located by the description, not by the options, so this has to
    // follow the load above and come before anything that touches the databases.
    dm.setBaseLocations(base.description.location.main, base.description.location.second, base.description.location.index);
    dm.setBaseId(base.description.identification.id);
    if (writable) {
        // A commit cut off between its databases (an editor's save, a block) is settled first, as the
        // program does.
        Update::settleInterruptedWrites(dm);
    }
    try {
        dm.OpenDatabases();
        // The record is kept twice: base.info for the commands, such as printList with its
        // DateMod, and dm.BaseInfo for code that is handed only the TDM. Both are set before body
        // runs.
        base.info = dm.ReadBaseInfo();
        dm.BaseInfo = base.info;
        // body runs inside the try, so a command may let a std::exception escape and it still ends
        // as a message and status 1.
        return body(base);
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()), 1);
    }
}
