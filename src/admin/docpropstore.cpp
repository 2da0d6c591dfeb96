/*
 * Reads and writes a document's attributes, its relations to other documents and its body, spread
 * over a main, a texts, a pictures and a word index database. The free functions at the top turn
 * values to and from nullable columns, name the table behind each relation page and read files;
 * PictureStore moves an HTML page's pictures into the base. Every write checks the administrator's
 * right before it opens a writer transaction. Relation changes go through inMainWriter and commit
 * in the main database alone, while save and loadBody gather several writers and hand them to
 * commitTogether. Failures come back as an outcome with a text to show, whereas read and relations
 * let engine errors reach the caller.
 */
#include "docpropstore.h"

#include <core/cp1251.h>
#include <core/errorlog.h>
#include <core/packedblob.h>
#include <data/adminright.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <fb/twophase.h>
#include <search/indexupdate.h>
#include <viewer/imageparser.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The largest file taken as a body or a picture: far above any real one, so that a wrong file
// cannot fill the memory.
constexpr qint64 s_maxFileSize = 256LL * 1024 * 1024;

// Choice of the body kind list → BODYTYPE.
constexpr int s_bodyTypes[] = {0, 1, 2, 4, 5, 6, 3, 7};

// Suffixes must stay in lower case here, because onImage lowers a file's suffix before it looks it
// up.
const QStringList &pictureSuffixes()
{
    static const QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("png"),
                                         QStringLiteral("bmp"), QStringLiteral("tif"),  QStringLiteral("tiff")};
    return suffixes;
}

// An absent value gives an invalid QVariant, which is bound as null, while an empty string stays
// an empty string. The two are different values to the editor and must not be merged here.
QVariant nullable(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant nullable(const QDate &value)
{
    return value.isValid() ? QVariant(value) : QVariant();
}

// Yes-or-no columns hold the letters T and F, and an unset flag goes back as null. FOND_EXISTS
// does not go through here: save writes it as 1 or 0.
QVariant flag(const std::optional<bool> &value)
{
    return value ? QVariant(*value ? QStringLiteral("T") : QStringLiteral("F")) : QVariant();
}

std::optional<QString> optionalText(const Fb::Statement &q, const QString &column)
{
    return q.value(column).isNull() ? std::nullopt : std::optional<QString>(q.text(column));
}

// The inverse of flag, but more tolerant: blanks around the letter and its case do not matter. So
// "t " reads as true, "F" or any other text as false, and null as no value.
std::optional<bool> optionalFlag(const Fb::Statement &q, const QString &column)
{
    if (q.value(column).isNull()) {
        return std::nullopt;
    }
    return q.text(column).trimmed().compare(QStringLiteral("T"), Qt::CaseInsensitive) == 0;
}

std::optional<int> optionalInt(const Fb::Statement &q, const QString &column)
{
    return q.value(column).isNull() ? std::nullopt : std::optional<int>(q.value(column).toInt());
}

// Builds the outcome inMainWriter and save return on failure; inMainWriter commits only on Done,
// so returning this from its work also leaves the writer uncommitted.
TEditOutcome failed(const QString &error)
{
    TEditOutcome outcome;
    outcome.kind = TEditOutcome::Kind::Failed;
    outcome.error = error;
    return outcome;
}

TEditOutcome unchanged()
{
    TEditOutcome outcome;
    outcome.kind = TEditOutcome::Kind::Unchanged;
    return outcome;
}

// Takes the reference as std::exception so that one function serves both engine errors and others.
// The cast gives null for anything that is not an Fb::Error, and then what() is read as UTF-8.
QString failureText(const std::exception &error)
{
    const auto *fb = dynamic_cast<const Fb::Error *>(&error);
    return QCoreApplication::translate("TDocPropStore", "База не приняла изменение, ничего не сохранено: %1")
        .arg(fb ? fb->message() : QString::fromUtf8(error.what()));
}

// The titles the word index holds for a document, as stored.
Search::IndexUpdate::TDocumentWords titleWords(const std::optional<QString> &name, const std::optional<QString> &nameRu)
{
    // A null title and an empty one give the same words, none, so turning one into the other
    // changes nothing for the index.
    Search::IndexUpdate::TDocumentWords words;
    words.title = Cp1251::fromUnicode(name.value_or(QString()));
    words.titleRu = Cp1251::fromUnicode(nameRu.value_or(QString()));
    return words;
}

// The names that differ from page to page, so that one set of queries serves all pages. They are
// pasted into the SQL text and must therefore come from the constants in columns(), never from
// input; values are bound instead. freeText is the number put in the `other` column when a row
// points to no document.
struct RelationColumns
{
    QString table;
    QString own;   // the column holding the edited document
    QString other; // the column holding the related one
    QString note;
    QString date;
    QString companion;
    qint32 freeText;
};

// Two pages look at the same table from opposite ends. A DOC_REPLACING row with DOC_ID 10 and
// REPL_ID 7 shows document 7 on the Replaces page of 10, and document 10 on the ReplacedBy page of
// 7. The companion names carry their own double quotes, since an SQL name that starts with an
// underscore must be quoted.
RelationColumns columns(RelationPage page)
{
    switch (page) {
    case RelationPage::Replaces:
        return {QStringLiteral("DOC_REPLACING"), QStringLiteral("DOC_ID"), QStringLiteral("REPL_ID"), QStringLiteral("REPL_INFO"),
                QStringLiteral("DATE_REPL"), QStringLiteral("\"_DOC_REPLACING\""), -2};
    case RelationPage::ReplacedBy:
        // The note the replaced document's card shows is REPLACED_INFO, not the replacing one's.
        return {QStringLiteral("DOC_REPLACING"), QStringLiteral("REPL_ID"), QStringLiteral("DOC_ID"), QStringLiteral("REPLACED_INFO"),
                QStringLiteral("DATE_REPL"), QStringLiteral("\"_DOC_REPLACING\""), -4};
    // Amendments takes the return below the switch, which also gives the function a result on
    // every path.
    case RelationPage::Amendments:
        break;
    }
    return {QStringLiteral("DOC_ADD"), QStringLiteral("DOC_ID"), QStringLiteral("ADD_ID"), QStringLiteral("ADD_INFO"),
            QStringLiteral("DATE_ADD"), QStringLiteral("\"_DOC_ADD\""), -3};
}

// Direction matters: own and other are matched as given, so a caller that wants the reverse pair
// swaps the two numbers.
bool relationExists(Fb::Transaction &t, const RelationColumns &c, qint32 doc, qint32 other)
{
    Fb::Statement q(t, QStringLiteral("select 1 from %1 where %2 = ?OWN and %3 = ?OTHER").arg(c.table, c.own, c.other));
    q.bind(QStringLiteral("OWN"), doc);
    q.bind(QStringLiteral("OTHER"), other);
    return q.executeFirst();
}

// Fills only the two ends of the relation; note and date are written later through updateRelation.
void insertRelation(Fb::Transaction &t, const RelationColumns &c, qint32 doc, qint32 other)
{
    Fb::Statement insert(t, QStringLiteral("insert into %1 (%2, %3) values (?OWN, ?OTHER)").arg(c.table, c.own, c.other));
    insert.bind(QStringLiteral("OWN"), doc);
    insert.bind(QStringLiteral("OTHER"), other);
    insert.execute();
}

// Runs in the caller's transaction, so the status and the relation row that caused it are
// committed or dropped together. Callers here write 2 for a document that has been replaced and 1
// when nothing replaces it any more.
void setStatus(Fb::Transaction &t, qint32 id, int status)
{
    Fb::Statement update(t, QStringLiteral("update ARTICLES set STATUS = ?STATUS where ID = ?ID"));
    update.bind(QStringLiteral("STATUS"), status);
    update.bind(QStringLiteral("ID"), id);
    update.execute();
}

// The query must name its parameter ID and give the number in its first column.
int relationCount(Fb::Transaction &t, const QString &sql, qint32 id)
{
    Fb::Statement q(t, sql);
    q.bind(QStringLiteral("ID"), id);
    return q.executeFirst() ? q.integer(0, 0) : 0;
}

// Returns the bytes, or nothing with the reason in *error, which must not be null. An empty file
// is a success with an empty array, so callers test the optional and not the length.
std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile()) {
        *error = QCoreApplication::translate("TDocPropStore", "не файл");
        return std::nullopt;
    }
    // The size is checked before anything is read into memory. The limit is 268435456 bytes, and a
    // file of exactly that size still passes.
    if (info.size() > s_maxFileSize) {
        *error = QCoreApplication::translate("TDocPropStore", "файл слишком велик");
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

// The HTML body's pictures, stored in the texts database within the body's transaction: a
// reference is rewritten only to a row that this transaction holds.
class PictureStore
{
public:
    // The folder is kept in canonical form, with links resolved, because onImage compares path
    // prefixes against it as text. The transaction is held by reference and must outlive the
    // store.
    PictureStore(Fb::Transaction &texts, const QString &htmlFile)
        : m_texts(texts)
        , m_folder(QFileInfo(htmlFile).absoluteDir().canonicalPath())
    {
    }

    // Called for each picture reference the parser reports. `value` is both input and output: it
    // is overwritten only once a row for the picture is at hand, and a refused reference stays in
    // the page as written, with its reason in `refused`.
    void onImage(QByteArray &value)
    {
        // The page is Windows-1251 bytes, so a file name in Cyrillic has to be converted before it
        // can be looked up on disk.
        const QString reference = Cp1251::toUnicode(value).trimmed();
        if (reference.isEmpty()) {
            return;
        }
        QString path;
        // A file: address must be tested before the general "://" case, which would otherwise
        // refuse it along with web addresses.
        if (reference.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
            path = QUrl(reference).toLocalFile();
        } else if (reference.contains(QStringLiteral("://")) || reference.startsWith(QStringLiteral("data:"), Qt::CaseInsensitive)) {
            refuse(reference, QCoreApplication::translate("TDocPropStore", "не файл этой папки"));
            return;
        } else {
            // Pages may write folders with backslashes; the prefix tests below work on forward
            // slashes only.
            QString relative = reference;
            relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
            path = QDir::isAbsolutePath(relative) ? relative : m_folder + QLatin1Char('/') + relative;
        }
        // Only the HTML file's own folder and those below it: a page must not carry any other file
        // of this computer into the base. The written path first, then where its links lead.
        if (!QDir::cleanPath(path).startsWith(m_folder + QLatin1Char('/'))) {
            refuse(reference, QCoreApplication::translate("TDocPropStore", "вне папки HTML-файла"));
            return;
        }
        // Qt gives an empty canonical path for a file that does not exist, so this one call both
        // resolves links and tests for presence.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty()) {
            refuse(reference, QCoreApplication::translate("TDocPropStore", "файла нет"));
            return;
        }
        // A link inside the folder can lead out of it, which the test on the written path cannot
        // see, so the resolved path is tested again.
        if (!canonical.startsWith(m_folder + QLatin1Char('/'))) {
            refuse(reference, QCoreApplication::translate("TDocPropStore", "вне папки HTML-файла"));
            return;
        }
        // The suffix comes from the resolved file, so a link named like a picture is judged by
        // what it points to. It is lowered only for the test: a.JPG passes and is stored with EXT
        // JPG.
        const QString suffix = QFileInfo(canonical).suffix();
        if (!pictureSuffixes().contains(suffix.toLower())) {
            refuse(reference, QCoreApplication::translate("TDocPropStore", "не рисунок"));
            return;
        }
        QString error;
        const std::optional<QByteArray> bytes = readFile(canonical, &error);
        if (!bytes) {
            refuse(reference, error);
            return;
        }
        // Pictures are matched by the MD5 of their content, not by name. The hash is compared as
        // text, so it must keep being written in upper case hex or rows already stored would no
        // longer be found.
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Md5).toHex().toUpper());
        {
            Fb::Statement known(m_texts, QStringLiteral("select ID, EXT from IMAGES where HASH = ?HASH order by ID"));
            // The lookup runs in the transaction that inserts, so a picture used twice in one page
            // is stored at its first use and found at the second. If several rows share the hash,
            // the lowest ID is taken.
            known.bind(QStringLiteral("HASH"), hash);
            if (known.executeFirst()) {
                // The stored row's own extension goes into the reference, not that of the file at
                // hand: equal bytes may have come in under another suffix.
                value = TDocPropStore::pictureReference(known.integer(0), known.text(1).trimmed());
                ++reused;
                return;
            }
        }
        Fb::Statement insert(m_texts, QStringLiteral("insert into IMAGES (IMAGE, EXT, HASH) values (?IMAGE, ?EXT, ?HASH) returning ID"));
        insert.bind(QStringLiteral("IMAGE"), *bytes);
        insert.bind(QStringLiteral("EXT"), suffix);
        insert.bind(QStringLiteral("HASH"), hash);
        insert.execute();
        // Without the new ID there is nothing for the reference to point to, so this is thrown as
        // an error rather than noted as a refused picture.
        if (!insert.next()) {
            throw Fb::Error(QStringLiteral("the picture %1 got no number").arg(canonical), 0, canonical);
        }
        value = TDocPropStore::pictureReference(insert.integer(0), suffix);
        ++stored;
    }

    // Counters that loadBody copies into its outcome once the parser has finished.
    int stored = 0;
    int reused = 0;
    QStringList refused;

private:
    void refuse(const QString &reference, const QString &why) { refused << reference + QStringLiteral(": ") + why; }

    Fb::Transaction &m_texts;
    QString m_folder;
};

// One change of the relations in a writer of the main database, by someone the base lets change it:
// committed when it is done, left uncommitted otherwise; an engine error is logged at `place`.
template<typename Work>
TEditOutcome inMainWriter(TDM &dm, const QString &place, Work &&work)
{
    // The right is checked before a transaction is opened, and a refusal returns its own reason
    // without an entry in the error log.
    try {
        AdminRight::require(dm);
    } catch (const AdminRightError &error) {
        return failed(error.reason());
    }
    try {
        Fb::Transaction writer(dm.DataBase, Fb::TransactionKind::Writer);
        // The work decides the fate of the transaction by the kind it returns. Unchanged and
        // Failed both skip the commit, so work may return early at any point without undoing what
        // it wrote.
        TEditOutcome outcome = work(writer);
        if (outcome.kind == TEditOutcome::Kind::Done) {
            writer.commit();
        }
        return outcome;
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), place);
        return failed(failureText(error));
    }
}

} // namespace

TDocPropStore::TDocPropStore(TDM &dm)
    : m_dm(dm)
{
}

// A choice outside 0 to 7 gives 0, the web page kind. Position and BODYTYPE differ in the middle
// of the table: choice 3 is BODYTYPE 4, and choice 6 is BODYTYPE 3.
int TDocPropStore::bodyTypeOfChoice(int choice)
{
    return choice >= 0 && choice < 8 ? s_bodyTypes[choice] : 0;
}

// The inverse search in the same table: BODYTYPE 3 gives choice 6. A number not in the table falls
// back to choice 0. Both loops rely on the bound 8, the length of s_bodyTypes, so a new kind needs
// all three changed.
int TDocPropStore::choiceOfBodyType(int bodyType)
{
    for (int choice = 0; choice < 8; ++choice) {
        if (s_bodyTypes[choice] == bodyType) {
            return choice;
        }
    }
    return 0;
}

// Takes the position in the choice list, not the BODYTYPE; the cases must keep the order of
// s_bodyTypes. Choice 3, for example, offers DJVU files, whose BODYTYPE is 4.
QString TDocPropStore::fileFilter(int choice)
{
    switch (choice) {
    case 1: return QCoreApplication::translate("TDocPropStore", "Документы Word (*.doc *.rtf)");
    case 2: return QCoreApplication::translate("TDocPropStore", "Документы Excel (*.xls)");
    case 3: return QCoreApplication::translate("TDocPropStore", "Документы DJVU (*.djvu *.djv)");
    case 4: return QCoreApplication::translate("TDocPropStore", "Документы PDF (*.pdf)");
    case 5: return QCoreApplication::translate("TDocPropStore", "Текстовые документы (*.txt)");
    case 6: return QCoreApplication::translate("TDocPropStore", "Рисунки (*.jpg *.gif *.bmp)");
    case 7: return QCoreApplication::translate("TDocPropStore", "Документы TIFF (*.tiff *.tif)");
    default: return QCoreApplication::translate("TDocPropStore", "Web-Страницы (*.html *.htm)");
    }
}

// Picture 15 with extension jpg gives img\15.jpg. The separator is a single backslash, written
// twice only for the C++ literal.
QByteArray TDocPropStore::pictureReference(qint32 id, const QString &ext)
{
    return QByteArrayLiteral("img\\") + QByteArray::number(id) + '.' + ext.toLatin1();
}

// The main database is read in one transaction, the texts database in a second one after the first
// is finished.
std::optional<TDocProps> TDocPropStore::read(qint32 id)
{
    Fb::Transaction reader(m_dm.DataBase, Fb::TransactionKind::Reader);
    Fb::Statement q(reader, QStringLiteral("select NAME, NAME_RU, NUMBER_VED, NUMBER_MU, DATE_VED, DATE_MU, DATE_ACTUAL, DATE_INPUT, STATUS, "
                                           "ACTUAL, SPECIAL, FOND_NUM, FOND_EXISTS, SORTINDEX, BODYTYPE from ARTICLES where ID = ?ID"));
    q.bind(QStringLiteral("ID"), id);
    if (!q.executeFirst()) {
        return std::nullopt;
    }
    TDocProps props;
    props.Id = id;
    props.Name = optionalText(q, QStringLiteral("NAME"));
    props.NameRu = optionalText(q, QStringLiteral("NAME_RU"));
    props.NumberVed = optionalText(q, QStringLiteral("NUMBER_VED"));
    props.NumberMu = optionalText(q, QStringLiteral("NUMBER_MU"));
    // Dates are fetched by position, and so is BODYTYPE below as column 14. Changing the order of
    // the select list means changing these numbers too.
    props.DateVed = q.date(4);
    props.DateMu = q.date(5);
    props.DateActual = q.date(6);
    props.DateInput = q.date(7);
    props.Status = optionalInt(q, QStringLiteral("STATUS"));
    props.Actual = optionalFlag(q, QStringLiteral("ACTUAL"));
    props.Special = optionalFlag(q, QStringLiteral("SPECIAL"));
    props.FondNum = optionalText(q, QStringLiteral("FOND_NUM"));
    const std::optional<int> fond = optionalInt(q, QStringLiteral("FOND_EXISTS"));
    // This column holds a number instead of a letter: 1 is true, any other number false, and null
    // stays without a value.
    props.FondExists = fond ? std::optional<bool>(*fond == 1) : std::nullopt;
    props.SortIndex = optionalInt(q, QStringLiteral("SORTINDEX"));
    props.BodyType = q.integer(14, 0);
    q.close();
    Fb::Statement info(reader, QStringLiteral("select DOC_INFO from ARTICLESINFO where ID = ?ID"));
    info.bind(QStringLiteral("ID"), id);
    // A document may have no ARTICLESINFO row; DocInfo then stays empty, the same as for a row
    // that holds null.
    if (info.executeFirst()) {
        props.DocInfo = optionalText(info, QStringLiteral("DOC_INFO"));
    }
    info.close();
    reader.commit();
    // HasBody keeps its default of false when the texts database is not connected, so false then
    // means only that nothing was looked up.
    if (m_dm.DatabaseHTML.isConnected()) {
        Fb::Transaction texts(m_dm.DatabaseHTML, Fb::TransactionKind::Reader);
        Fb::Statement body(texts, QStringLiteral("select 1 from TEXTS where ID = ?ID"));
        body.bind(QStringLiteral("ID"), id);
        props.HasBody = body.executeFirst();
    }
    return props;
}

TEditOutcome TDocPropStore::save(const TDocProps &props)
{
    try {
        AdminRight::require(m_dm);
    } catch (const AdminRightError &error) {
        return failed(error.reason());
    }
    // The old titles have to be read before the update: the same transaction would afterwards see
    // its own new values, and the index could not be told which words to drop.
    Search::IndexUpdate::TDocumentWords before;
    try {
        Fb::Transaction writer(m_dm.DataBase, Fb::TransactionKind::Writer);
        {
            Fb::Statement old(writer, QStringLiteral("select NAME, NAME_RU from ARTICLES where ID = ?ID"));
            old.bind(QStringLiteral("ID"), props.Id);
            // Checked first because an update that matches no row is no error to the engine, and
            // the save would look successful. Returning here leaves the writer uncommitted.
            if (!old.executeFirst()) {
                return failed(QCoreApplication::translate("TDocPropStore", "Документа %1 нет в базе: ничего не сохранено.").arg(props.Id));
            }
            before = titleWords(optionalText(old, QStringLiteral("NAME")), optionalText(old, QStringLiteral("NAME_RU")));
        }
        Fb::Statement update(writer, QStringLiteral(
            "update ARTICLES set NAME = ?NAME, NAME_RU = ?NAME_RU, NUMBER_VED = ?NUMBER_VED, NUMBER_MU = ?NUMBER_MU, "
            "DATE_VED = ?DATE_VED, DATE_MU = ?DATE_MU, DATE_ACTUAL = ?DATE_ACTUAL, DATE_INPUT = ?DATE_INPUT, STATUS = ?STATUS, "
            "ACTUAL = ?ACTUAL, SPECIAL = ?SPECIAL, SORTINDEX = ?SORTINDEX, FOND_NUM = ?FOND_NUM, FOND_EXISTS = ?FOND_EXISTS "
            "where ID = ?ID"));
        update.bind(QStringLiteral("NAME"), nullable(props.Name));
        update.bind(QStringLiteral("NAME_RU"), nullable(props.NameRu));
        update.bind(QStringLiteral("NUMBER_VED"), nullable(props.NumberVed));
        update.bind(QStringLiteral("NUMBER_MU"), nullable(props.NumberMu));
        update.bind(QStringLiteral("DATE_VED"), nullable(props.DateVed));
        update.bind(QStringLiteral("DATE_MU"), nullable(props.DateMu));
        update.bind(QStringLiteral("DATE_ACTUAL"), nullable(props.DateActual));
        update.bind(QStringLiteral("DATE_INPUT"), nullable(props.DateInput));
        update.bind(QStringLiteral("STATUS"), props.Status ? QVariant(*props.Status) : QVariant());
        update.bind(QStringLiteral("ACTUAL"), flag(props.Actual));
        update.bind(QStringLiteral("SPECIAL"), flag(props.Special));
        update.bind(QStringLiteral("SORTINDEX"), props.SortIndex ? QVariant(*props.SortIndex) : QVariant());
        update.bind(QStringLiteral("FOND_NUM"), nullable(props.FondNum));
        update.bind(QStringLiteral("FOND_EXISTS"), props.FondExists ? QVariant(*props.FondExists ? 1 : 0) : QVariant());
        update.bind(QStringLiteral("ID"), props.Id);
        update.execute();

        // Three cases follow: an existing row is updated, even to null; a missing row is inserted
        // only if there is a note; with neither, no row is created just to hold a null.
        bool infoRow = false;
        {
            Fb::Statement q(writer, QStringLiteral("select 1 from ARTICLESINFO where ID = ?ID"));
            q.bind(QStringLiteral("ID"), props.Id);
            infoRow = q.executeFirst();
        }
        if (infoRow) {
            Fb::Statement info(writer, QStringLiteral("update ARTICLESINFO set DOC_INFO = ?DOC_INFO where ID = ?ID"));
            info.bind(QStringLiteral("DOC_INFO"), nullable(props.DocInfo));
            info.bind(QStringLiteral("ID"), props.Id);
            info.execute();
        } else if (props.DocInfo) {
            Fb::Statement info(writer, QStringLiteral("insert into ARTICLESINFO (ID, PUBLIC_COUNT, DOC_INFO) values (?ID, 0, ?DOC_INFO)"));
            info.bind(QStringLiteral("DOC_INFO"), nullable(props.DocInfo));
            info.bind(QStringLiteral("ID"), props.Id);
            info.execute();
        }
        // The titles' words change with the titles, in the same commit.
        Fb::Transaction index(m_dm.DataBaseIndex, Fb::TransactionKind::Writer);
        // Only titles are filled in on either side and the html fields stay empty in both, so the
        // body takes no part in this change.
        Search::IndexUpdate::replaceDocument(index, props.Id, before, titleWords(props.Name, props.NameRu));
        commitTogether({&writer, &index}, writer);
    } catch (const std::exception &error) {
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(error.what()), QStringLiteral("TDocPropStore::save %1").arg(props.Id));
        return failed(failureText(error));
    }
    // A default outcome has the kind Done.
    return {};
}

// The decider must also be in the list, as both callers do it; both pass the main database's
// writer.
void TDocPropStore::commitTogether(std::initializer_list<Fb::Transaction *> writers, Fb::Transaction &decider)
{
    std::vector<Fb::Transaction *> active;
    for (Fb::Transaction *writer : writers) {
        // Null entries are allowed, since loadBody has a pictures writer only for a TIFF body.
        // Writers that are not active have nothing to commit and are left out.
        if (writer && writer->isActive()) {
            active.push_back(writer);
        }
    }
    // Declared first, the journal outlives the commit that writes it.
    Fb::CommitJournal journal(m_dm.commitJournalFile());
    Fb::TwoPhaseCommit commit(active, &decider, &journal);
    // The observer has to be set before commit() runs, or it would miss the stages.
    commit.setObserver(m_commitObserver);
    commit.commit();
}

QList<TRelationRow> TDocPropStore::relations(RelationPage page, qint32 id, DataLanguage titles)
{
    const RelationColumns c = columns(page);
    // A left join: the cancelling row points to no document and must still show.
    Fb::Transaction reader(m_dm.DataBase, Fb::TransactionKind::Reader);
    // The result columns are read by position below: 0 the row, 1 the other document, 2 and 3 its
    // titles, 4 the note, 5 the date. The names come from columns(), and only the document number
    // is bound.
    Fb::Statement q(reader, QStringLiteral("select R.ID, R.%3, A.NAME, A.NAME_RU, R.%4, R.%5 from %1 R left join ARTICLES A on A.ID = R.%3 "
                                           "where R.%2 = ?ID order by R.ID")
                                .arg(c.table, c.own, c.other, c.note, c.date));
    q.bind(QStringLiteral("ID"), id);
    q.execute();
    QList<TRelationRow> rows;
    while (q.next()) {
        TRelationRow row;
        row.RowId = q.integer(0);
        row.OtherId = q.integer(1, 0);
        row.OtherName = titleIn(titles, q.text(2), q.text(3));
        // Numbers of 0 and below are markers, not documents, so the title from the join is
        // replaced by a fixed text: 0 reads as the cancelling, and -4, for example, as a row
        // without a document.
        if (row.OtherId == 0) {
            row.OtherName = QCoreApplication::translate("TDocPropStore", "Действие документа отменено");
        } else if (row.OtherId < 0) {
            // A service row: the note says it all.
            row.OtherName = QCoreApplication::translate("TDocPropStore", "Запись без документа (см. примечание)");
        }
        row.Note = q.text(4);
        row.Date = q.date(5);
        rows << row;
    }
    return rows;
}

TEditOutcome TDocPropStore::link(RelationPage page, qint32 id, qint32 other)
{
    // Answered before the right is checked and without touching the base, because a document
    // cannot be related to itself.
    if (other == id) {
        return unchanged();
    }
    const RelationColumns c = columns(page);
    return inMainWriter(m_dm, QStringLiteral("TDocPropStore::link %1 %2").arg(id).arg(other), [&](Fb::Transaction &writer) -> TEditOutcome {
        if (relationExists(writer, c, id, other)) {
            return unchanged();
        }
        // A replacement the other way round is the same pair: neither document may replace the other twice.
        if (page != RelationPage::Amendments && relationExists(writer, c, other, id)) {
            // Example: a row says that 10 replaces 7, and now 7 is dropped on the ReplacedBy page
            // of 10. The direct check looks for DOC_ID 7 with REPL_ID 10 and finds nothing; the
            // swapped one finds the existing row.
            return unchanged();
        }
        insertRelation(writer, c, id, other);
        TEditOutcome outcome;
        // On Replaces the status belongs to the other document, which is not the one being edited,
        // so it is written at once in this transaction. A number of 0 or below names no document
        // and is skipped.
        if (page == RelationPage::Replaces && other > 0) {
            setStatus(writer, other, 2);
        }
        // On ReplacedBy the status is that of the edited document itself. It is not written here
        // but reported, so that the editor's own field can change and go through save.
        outcome.statusToRepealed = page == RelationPage::ReplacedBy;
        return outcome;
    });
}

// Unlike link, this does not look for an equal row first, since several free-text rows differ only
// by their notes.
TEditOutcome TDocPropStore::addFreeText(RelationPage page, qint32 id, bool cancelling)
{
    const RelationColumns c = columns(page);
    return inMainWriter(m_dm, QStringLiteral("TDocPropStore::addFreeText %1").arg(id), [&](Fb::Transaction &writer) -> TEditOutcome {
        // The cancelling row exists on ReplacedBy alone: there the flag gives 0 instead of -4. On
        // the other pages the flag has no effect, and the row gets -2 for Replaces or -3 for
        // Amendments.
        insertRelation(writer, c, id, cancelling && page == RelationPage::ReplacedBy ? 0 : c.freeText);
        TEditOutcome outcome;
        outcome.statusToRepealed = page == RelationPage::ReplacedBy;
        return outcome;
    });
}

TEditOutcome TDocPropStore::updateRelation(RelationPage page, qint32 rowId, const QString &note, const QDate &date)
{
    const RelationColumns c = columns(page);
    return inMainWriter(m_dm, QStringLiteral("TDocPropStore::updateRelation %1").arg(rowId), [&](Fb::Transaction &writer) -> TEditOutcome {
        Fb::Statement update(writer, QStringLiteral("update %1 set %2 = ?NOTE, %3 = ?DATE where ID = ?ID").arg(c.table, c.note, c.date));
        // An emptied note is stored as null, and so is an invalid date.
        update.bind(QStringLiteral("NOTE"), note.isEmpty() ? QVariant() : QVariant(note));
        update.bind(QStringLiteral("DATE"), nullable(date));
        update.bind(QStringLiteral("ID"), rowId);
        update.execute();
        return {};
    });
}

TEditOutcome TDocPropStore::removeRelation(RelationPage page, qint32 id, qint32 rowId)
{
    const RelationColumns c = columns(page);
    return inMainWriter(m_dm, QStringLiteral("TDocPropStore::removeRelation %1").arg(rowId), [&](Fb::Transaction &writer) -> TEditOutcome {
        qint32 replaced = 0;
        {
            // The row must belong to this document on this page, not merely have the given number;
            // otherwise nothing is deleted and the answer is Unchanged. REPL_ID is the other
            // document on Replaces, but the edited one on ReplacedBy.
            Fb::Statement q(writer, QStringLiteral("select REPL_ID from %1 where ID = ?ID and %2 = ?OWN").arg(c.table, c.own));
            if (page == RelationPage::Amendments) {
                // DOC_ADD has its own column for the other document, so the statement's text is
                // replaced before the parameters are bound.
                q.setSql(QStringLiteral("select ADD_ID from DOC_ADD where ID = ?ID and DOC_ID = ?OWN"));
            }
            q.bind(QStringLiteral("ID"), rowId);
            q.bind(QStringLiteral("OWN"), id);
            if (!q.executeFirst()) {
                return unchanged();
            }
            // Kept now, because the row that holds it is deleted below and the status check still
            // needs it.
            replaced = q.integer(0, 0);
        }
        {
            // The companion row is found by the relation row's own ID and goes in the same
            // transaction, so neither is left without the other.
            Fb::Statement companion(writer, QStringLiteral("delete from %1 where ID = ?ID").arg(c.companion));
            companion.bind(QStringLiteral("ID"), rowId);
            companion.execute();
        }
        Fb::Statement remove(writer, QStringLiteral("delete from %1 where ID = ?ID").arg(c.table));
        remove.bind(QStringLiteral("ID"), rowId);
        remove.execute();
        TEditOutcome outcome;
        // Counted after the delete, so the removed row no longer counts. If 10 and 12 both replace
        // 7, removing the row of 10 leaves one and the status stays; removing that of 12 leaves
        // none, and 7 gets status 1.
        if (page == RelationPage::Replaces && replaced > 0
            && relationCount(writer, QStringLiteral("select count(*) from DOC_REPLACING where REPL_ID = ?ID"), replaced) == 0) {
            setStatus(writer, replaced, 1);
        }
        if (page == RelationPage::ReplacedBy) {
            // Free-text and cancelling rows also carry this document in REPL_ID and are counted,
            // so a remaining cancelling row keeps the document from being reported as in force
            // again.
            outcome.statusToInForce = relationCount(writer, QStringLiteral("select count(*) from DOC_REPLACING where REPL_ID = ?ID"), id) == 0;
        }
        return outcome;
    });
}

TBodyOutcome TDocPropStore::loadBody(qint32 id, int bodyType, const QString &file)
{
    TBodyOutcome outcome;
    // Sets the counts back to zero, since pictures inserted before the failure are not committed
    // and must not be reported as stored.
    const auto fail = [&outcome](const QString &error) {
        outcome.kind = TEditOutcome::Kind::Failed;
        outcome.error = error;
        outcome.picturesStored = 0;
        outcome.picturesReused = 0;
        return outcome;
    };
    try {
        AdminRight::require(m_dm);
    } catch (const AdminRightError &error) {
        return fail(error.reason());
    }
    QString readError;
    // The file is read before any transaction is opened, so an unreadable file touches no database
    // and a slow disk holds no writer open.
    const std::optional<QByteArray> bytes = readFile(file, &readError);
    if (!bytes) {
        return fail(QCoreApplication::translate("TDocPropStore", "Ошибка сохранения текста документа: %1 (%2)").arg(QDir::toNativeSeparators(file), readError));
    }
    // The body, its pictures, its kind and its words are one commit across the databases they
    // live in: a failure or a kill leaves the old body with the old kind, or the new with the new.
    try {
        Fb::Transaction writer(m_dm.DataBase, Fb::TransactionKind::Writer);
        int oldType = 0;
        {
            Fb::Statement q(writer, QStringLiteral("select BODYTYPE from ARTICLES where ID = ?ID"));
            q.bind(QStringLiteral("ID"), id);
            if (!q.executeFirst()) {
                return fail(QCoreApplication::translate("TDocPropStore", "Документа %1 нет в базе: ничего не сохранено.").arg(id));
            }
            // The previous kind is needed below to tell whether the old body had words in the
            // index.
            oldType = q.integer(0, 0);
        }
        Fb::Transaction texts(m_dm.DatabaseHTML, Fb::TransactionKind::Writer);
        std::optional<QByteArray> oldStored;
        {
            // A TIFF body leaves the texts database as it is: it is only read there.
            Fb::Transaction reader(m_dm.DatabaseHTML, Fb::TransactionKind::Reader);
            // Other kinds read through the writer that will change the row, so the choice between
            // update and insert rests on what that transaction sees.
            Fb::Statement q(bodyType == 7 ? reader : texts, QStringLiteral("select HTML from TEXTS where ID = ?ID"));
            q.bind(QStringLiteral("ID"), id);
            if (q.executeFirst()) {
                // Stays without a value when there is no TEXTS row, which later selects the
                // insert. An existing row with an empty body still counts as present.
                oldStored = q.bytes(0);
            }
        }
        Search::IndexUpdate::TDocumentWords before;
        Search::IndexUpdate::TDocumentWords after;
        // Only HTML bodies take part in the word index. For any other old kind `before` stays
        // empty, as there are no words to remove.
        if (oldType == 0 && oldStored) {
            before.html = PackedBlob::unpack(*oldStored);
        }
        // Declared out here so that it lives until commitTogether; for kinds other than TIFF it
        // stays null.
        std::unique_ptr<Fb::Transaction> pictures;
        if (bodyType == 7) {
            // A TIFF body is a picture of the document's pictures database.
            m_dm.SelectPicturesDatabase(id);
            // The pictures database depends on the document number, so the connection can be
            // tested only after the selection above.
            if (!m_dm.DataBasePic.isConnected()) {
                return fail(QCoreApplication::translate("TDocPropStore", "Ошибка сохранения текста документа: %1")
                                .arg(QStringLiteral("the pictures database of %1 is not available").arg(id)));
            }
            pictures = std::make_unique<Fb::Transaction>(m_dm.DataBasePic, Fb::TransactionKind::Writer);
            TDocumentOps::WritePicture(*pictures, id, *bytes, QFileInfo(file).suffix());
        } else {
            QByteArray body = *bytes;
            if (bodyType == 0) {
                // The page's own bytes, Windows-1251 as they came: only the picture references change.
                PictureStore store(texts, file);
                TImgParser parser(body);
                // The callback changes the value in place, and the parser's Text holds the page
                // with the new references once Parse() has returned. The store must outlive that
                // call, as it is captured by reference.
                parser.OnImage = [&store](QByteArray &value) { store.onImage(value); };
                parser.Parse();
                body = parser.Text;
                outcome.picturesStored = store.stored;
                outcome.picturesReused = store.reused;
                outcome.refused = store.refused;
                after.html = body;
            }
            // The update also clears CONTENT, so that no value set for the previous body stays
            // beside the new one.
            Fb::Statement write(texts, oldStored ? QStringLiteral("update TEXTS set HTML = ?HTML, CONTENT = null where ID = ?ID")
                                                 : QStringLiteral("insert into TEXTS (ID, HTML) values (?ID, ?HTML)"));
            write.bind(QStringLiteral("ID"), id);
            // Bodies of every kind stored here are packed; the old one is unpacked above before
            // its words are compared.
            write.bind(QStringLiteral("HTML"), PackedBlob::pack(body));
            write.execute();
        }
        {
            // The kind changes in the main database's writer, which decides the joint commit, so
            // it cannot get ahead of the body.
            Fb::Statement kind(writer, QStringLiteral("update ARTICLES set BODYTYPE = ?BODYTYPE where ID = ?ID"));
            kind.bind(QStringLiteral("BODYTYPE"), bodyType);
            kind.bind(QStringLiteral("ID"), id);
            kind.execute();
        }
        // The old HTML body's words leave the index, the new one's enter it.
        Fb::Transaction index(m_dm.DataBaseIndex, Fb::TransactionKind::Writer);
        // Going from HTML to Word leaves `after` empty, so the old words go out; from Word to PDF
        // both are empty and the index is not touched. Titles are empty on both sides and stay as
        // they are.
        if (before.html != after.html) {
            Search::IndexUpdate::replaceDocument(index, id, before, after);
        }
        // pictures.get() is null unless the body is TIFF, and commitTogether skips it.
        commitTogether({&writer, &texts, pictures.get(), &index}, writer);
    } catch (const std::exception &error) {
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(error.what()), QStringLiteral("TDocPropStore::loadBody %1").arg(id));
        // The same preference for the engine's own message as in failureText, set into the
        // sentence used for body loads.
        const auto *fb = dynamic_cast<const Fb::Error *>(&error);
        return fail(QCoreApplication::translate("TDocPropStore", "Ошибка сохранения текста документа: %1")
                        .arg(fb ? fb->message() : QString::fromUtf8(error.what())));
    }
    return outcome;
}
