/*
 * Moves the program's options between memory and a QSettings store: the native one, or an INI file
 * when a path was given. A load reopens the store, resets the members to defaults, sets a damaged
 * file aside, reads the stored options with fallbacks and, unless read-only, saves the result
 * straight back. A save writes the members over their own keys and leaves other groups alone.
 * NtFamily and WordViewerInstalled steer the load and RunsFromLocalDrive the save that ends it, so
 * all three must be set before loading.
 */
#include "settings.h"

#include <QDir>
#include <QStandardPaths>

#include <app/interfacelanguage.h>
#include <core/errorlog.h>
#include <core/textutils.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// Accepts 1, 0, true and false in any case and with blanks around them. Anything else, such as
// "yes" or "2", counts as unreadable and gives the fallback, not false.
bool readBool(QSettings &s, const QString &key, bool fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid()) {
        return fallback;
    }
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true")) {
        return true;
    }
    if (t == QLatin1String("0") || t == QLatin1String("false")) {
        return false;
    }
    return fallback;
}

// Goes through text so that blanks around a number do no harm. A missing key gives an empty text,
// which fails to convert and so ends in the fallback too.
int readInt(QSettings &s, const QString &key, int fallback)
{
    bool ok = false;
    const int v = s.value(key).toString().trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// The fallback is for a missing key only: an empty text that was stored comes back empty. Callers
// that cannot use an empty value must test for it, as LoadSettings does for LastUpdateDir.
QString readString(QSettings &s, const QString &key, const QString &fallback)
{
    const QVariant v = s.value(key);
    return v.isValid() ? v.toString() : fallback;
}

// Stored colours are brought to upper case without blanks, so " ff8000 " reads as "FF8000". A text
// that HtmlToColor answers with a negative number is replaced by the fallback.
QString readColour(QSettings &s, const QString &key, const QString &fallback)
{
    const QString v = readString(s, key, fallback).trimmed().toUpper();
    return TextUtils::HtmlToColor(v) < 0 ? fallback : v;
}

} // namespace

// Only sets the defaults; no store is opened until LoadSettings, SaveSettings or store() needs
// one.
TSettings::TSettings(const QString &programFolder, const QString &file)
    : m_programFolder(programFolder)
    , m_file(file)
{
    resetToDefaults();
}

// Defined here because the header only forward-declares QSettings, and destroying the unique_ptr
// needs the complete type.
TSettings::~TSettings() = default;

// Until a store is open this is just the path given to the constructor, which is empty for the
// program's own settings.
QString TSettings::fileName() const
{
    return m_store ? m_store->fileName() : m_file;
}

// Opens the store on first use without reading any option into the members. LoadSettings replaces
// the store object, so a reference obtained here must not be kept across a load.
QSettings &TSettings::store()
{
    if (!m_store) {
        m_store = m_file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("Morvel"), QStringLiteral("Tovira1.3U"))
                                   : std::make_unique<QSettings>(m_file, QSettings::IniFormat);
    }
    return *m_store;
}

// The numbers are Windows virtual-key codes: a letter has the code of its capital (80 is P), 37
// and 39 are the left and right arrows, 113 and 114 are F2 and F3. The names are also the keys in
// the settings file, so changing a spelling would lose the user's stored key.
QMap<QString, THotKey> TSettings::defaultHotKeys()
{
    return {
        {QStringLiteral("HKeyBack"), {37, Qt::ControlModifier}},
        {QStringLiteral("HKeyForvard"), {39, Qt::ControlModifier}},
        {QStringLiteral("HKeyPrint"), {80, Qt::ControlModifier}},
        {QStringLiteral("HKeyClipboard"), {67, Qt::ControlModifier}},
        // Ctrl+W closes a document window, as everywhere: the export takes Ctrl+E.
        {QStringLiteral("HKeyToWord"), {69, Qt::ControlModifier}},
        {QStringLiteral("HKeyFindPrev"), {113, Qt::NoModifier}},
        {QStringLiteral("HKeyFindNext"), {114, Qt::NoModifier}},
        {QStringLiteral("HKeyFind"), {70, Qt::ControlModifier}},
        {QStringLiteral("HKeyHistory"), {72, Qt::ControlModifier}},
        {QStringLiteral("HKeyDocInfo"), {73, Qt::ControlModifier}},
        {QStringLiteral("HKeyFavorite"), {81, Qt::ControlModifier}},
        {QStringLiteral("HKeySelectAll"), {65, Qt::ControlModifier}},
    };
}

// Serves both the constructor and LoadSettings, so a second load does not inherit values from the
// first. It also sets DataPath and DatabasePassword, which are not stored: a caller with values of
// its own must assign them after loading. ProxyPass and the flags describing the machine or the
// run are left as they are.
void TSettings::resetToDefaults()
{
    Language = 0;
    ProxyLogin.clear();
    ProxyPort.clear();
    ProxyServerName.clear();
    UseProxy = false;
    UseUserName = false;
    ActiveDataBase.clear();
    ActivateBaseOnRun = false;
    Announcement = true;
    WebPanel = true;
    NewDocs = true;
    LastUpdatePage = 0;
    // NtFamily is still true while the constructor runs, so the first value is 8; a caller that
    // clears the flag gets 3 from the next load.
    Theme = NtFamily ? 8 : 3;
    AskExit = true;
    QSearch = true;
    DontShowSelectFolder = false;
    ShowHidden = false;
    SortTree = true;
    BaseAdmin = false;
    RestoreSession = false;
    // Stands for no known count: SaveSettings writes only counts above zero.
    DocCount = -1;
    Actual = QDate();
    LastUpdateDir = m_programFolder + QStringLiteral("/Update");
    UpdateServer.clear();
    UpdatePublicKey.clear();
    DatabaseUser = QStringLiteral("SYSDBA");
    HotKeys = defaultHotKeys();
    ViewJPG = true;
    ViewDov = false;
    ExportWordQuestionNoShowAnother = false;
    ExportWordInOneDoc = false;
    OpenLinkInNewWin = false;
    CorrectFontSize = true;
    ViewMode = false;
    ExportWordDocInfoKey = true;
    BgroundMode = true;
    FindTextColor = QStringLiteral("4680E1");
    FontColor = QStringLiteral("000000");
    BgColor = QStringLiteral("FFFFFF");
    FontSize800 = 1;
    ExportNoSelection = true;
    ExportClearSelectionKey = true;
    ExportFolder.clear();
    ContentState = 1;
    ViewType = 0;
    TreePanelWidth = 263;
    DatabasePassword = QStringLiteral("quillbank");
    DataPath = m_programFolder + QStringLiteral("/Data");
}

void TSettings::LoadSettings(bool readOnly)
{
    // A new object is made even when a store is open, so the status tested below belongs to this
    // opening.
    m_store = m_file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("Morvel"), QStringLiteral("Tovira1.3U"))
                               : std::make_unique<QSettings>(m_file, QSettings::IniFormat);
    m_recovered = false;
    resetToDefaults();
    // A read-only load skips the recovery and goes on with whatever the store can give, falling
    // back option by option.
    if (m_store->status() != QSettings::NoError && !readOnly) {
        // Keep the damaged file for the user, beside any kept before, and start again from the
        // defaults.
        const QString file = m_store->fileName();
        // The name was copied above because the store is destroyed here, before its file is
        // renamed under it.
        m_store.reset();
        QString aside = file + QStringLiteral(".damaged");
        // exists() follows links and is false for one whose target is gone, hence the separate
        // link test. With ".damaged" and ".damaged.1" taken, the loop stops at ".damaged.2".
        for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
            aside = file + QStringLiteral(".damaged.") + QString::number(n);
        }
        QFile::rename(file, aside);
        m_store = m_file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("Morvel"), QStringLiteral("Tovira1.3U"))
                                   : std::make_unique<QSettings>(m_file, QSettings::IniFormat);
        m_recovered = true;
    }
    QSettings &s = *m_store;

    // A number outside the known languages is moved to the nearest end of the range, so -3 becomes
    // 0.
    Language = qBound(0, readInt(s, QStringLiteral("Language"), 0), TInterfaceLanguage::lastLanguage());
    ProxyLogin = readString(s, QStringLiteral("ProxyLogin"), QString());
    ProxyPort = readString(s, QStringLiteral("ProxyPort"), QString());
    ProxyServerName = readString(s, QStringLiteral("ProxyServerName"), QString());
    // An older file may carry the proxy password in clear: take it over (the caller moves it to the
    // keychain) and drop it from the file at the next save.
    ProxyPass = readString(s, QStringLiteral("ProxyPass"), QString());
    UseProxy = readBool(s, QStringLiteral("UseProxy"), false);
    UseUserName = readBool(s, QStringLiteral("UseUserName"), false);
    ActiveDataBase = readString(s, QStringLiteral("ActiveDataBase"), QString());
    ActivateBaseOnRun = readBool(s, QStringLiteral("ActivateBaseOnRun"), false);
    Announcement = readBool(s, QStringLiteral("Announcement"), true);
    WebPanel = readBool(s, QStringLiteral("WebPanel"), true);
    NewDocs = readBool(s, QStringLiteral("NewDocs"), true);
    LastUpdatePage = readInt(s, QStringLiteral("LastUpdatePage"), 0);
    Theme = readInt(s, QStringLiteral("Theme"), NtFamily ? 8 : 3);
    AskExit = readBool(s, QStringLiteral("AskExit"), true);
    QSearch = readBool(s, QStringLiteral("QSearch"), true);
    DontShowSelectFolder = readBool(s, QStringLiteral("DontShowSelectFolder"), false);
    ShowHidden = readBool(s, QStringLiteral("ShowHidden"), false);
    SortTree = readBool(s, QStringLiteral("SortTree"), true);
    BaseAdmin = readBool(s, QStringLiteral("BaseAdmin"), false);
    RestoreSession = readBool(s, QStringLiteral("RestoreSession"), false);
    DocCount = readInt(s, QStringLiteral("DocCount"), -1);
    // A missing or malformed date gives an invalid QDate, which SaveSettings does not write.
    Actual = QDate::fromString(readString(s, QStringLiteral("Actual"), QString()), Qt::ISODate);
    LastUpdateDir = readString(s, QStringLiteral("LastUpdateDir"), QString());
    // The fallback above covers a missing key; this also covers a stored value that is empty or
    // blank.
    if (LastUpdateDir.trimmed().isEmpty()) {
        LastUpdateDir = m_programFolder + QStringLiteral("/Update");
    }
    UpdateServer = readString(s, QStringLiteral("UpdateServer"), QString());
    UpdatePublicKey = readString(s, QStringLiteral("UpdatePublicKey"), QString());
    DatabaseUser = readString(s, QStringLiteral("DatabaseUser"), QStringLiteral("SYSDBA"));

    s.beginGroup(QStringLiteral("HotKey"));
    // HotKeys holds the defaults at this point, so the loop asks only for known commands: unknown
    // names in the file are ignored, and a missing key code leaves the default one.
    for (auto it = HotKeys.begin(); it != HotKeys.end(); ++it) {
        if (it.key() == QLatin1String("HKeySelectAll")) {
            continue; // always Ctrl+A in memory
        }
        it->Key = readInt(s, it.key(), it->Key);
        Qt::KeyboardModifiers modifiers;
        // The modifiers are read apart from the key code and change only when ShiftFromLetters
        // accepts the letters; otherwise the default modifiers stay, even beside a stored key
        // code.
        if (TextUtils::ShiftFromLetters(readString(s, it.key() + QStringLiteral("_ST"), QString()), &modifiers)) {
            it->Modifiers = modifiers;
        }
    }
    s.endGroup();

    s.beginGroup(QStringLiteral("Display"));
    ViewJPG = readBool(s, QStringLiteral("ViewJPG"), true);
    // Without a viewer the stored choice is not even read. SaveSettings then leaves that key
    // alone, so the choice is back once a viewer is present. The fallback here is true, unlike the
    // false set by resetToDefaults.
    ViewDov = WordViewerInstalled && readBool(s, QStringLiteral("ViewDov"), true);
    ExportWordQuestionNoShowAnother = readBool(s, QStringLiteral("ExportWordQuestionNoShowAnother"), false);
    ExportWordInOneDoc = readBool(s, QStringLiteral("ExportWordInOneDoc"), false);
    OpenLinkInNewWin = readBool(s, QStringLiteral("OpenLinkInNewWin"), false);
    CorrectFontSize = readBool(s, QStringLiteral("CorrectFontSize"), true);
    // The space belongs to the stored name, here and in "View Type"; reading and saving must spell
    // it alike.
    ViewMode = readBool(s, QStringLiteral("View Mode"), false);
    ExportWordDocInfoKey = readBool(s, QStringLiteral("ExportWordDocInfoKey"), true);
    BgroundMode = readBool(s, QStringLiteral("BgroundMode"), true);
    FindTextColor = readColour(s, QStringLiteral("FindTextColor"), QStringLiteral("4680E1"));
    FontColor = readColour(s, QStringLiteral("FontColor"), QStringLiteral("000000"));
    BgColor = readColour(s, QStringLiteral("BgColor"), QStringLiteral("FFFFFF"));
    // Held to 0 to 4: a stored 9 becomes 4.
    FontSize800 = qBound(0, readInt(s, QStringLiteral("FontSize800"), 1), 4);
    ExportNoSelection = readBool(s, QStringLiteral("ExportNoSelection"), true);
    ExportClearSelectionKey = readBool(s, QStringLiteral("ExportClearSelectionKey"), true);
    ExportFolder = readString(s, QStringLiteral("ExportFolder"), QString()).trimmed();
    ContentState = readInt(s, QStringLiteral("ContentState"), 1);
    ViewType = readInt(s, QStringLiteral("View Type"), 0);
    TreePanelWidth = readInt(s, QStringLiteral("TreePanelWidth"), 263);
    s.endGroup();

    // Besides filling in missing defaults, this save removes ProxyPass from the store. From then
    // on the member holds the only copy read from there, so the caller has to take it from memory.
    if (!readOnly) {
        SaveSettings();
    }
}

// Works without an earlier load too: it then opens the store and writes the members as they stand,
// over whatever the store held under those keys.
bool TSettings::SaveSettings()
{
    if (!m_store) {
        m_store = m_file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("Morvel"), QStringLiteral("Tovira1.3U"))
                                   : std::make_unique<QSettings>(m_file, QSettings::IniFormat);
    }
    QSettings &s = *m_store;
    s.setValue(QStringLiteral("Version"), QString::fromLatin1(Version));
    if (RunsFromLocalDrive) {
        s.setValue(QStringLiteral("Path"), m_programFolder);
    } else {
        // Removed, not just skipped, so that a path from an earlier run on a local drive does not
        // linger.
        s.remove(QStringLiteral("Path"));
    }
    s.setValue(QStringLiteral("Language"), Language);
    s.setValue(QStringLiteral("ProxyLogin"), ProxyLogin);
    // Dropped at each save, whatever ProxyPass holds in memory.
    s.remove(QStringLiteral("ProxyPass"));
    s.setValue(QStringLiteral("ProxyPort"), ProxyPort);
    s.setValue(QStringLiteral("ProxyServerName"), ProxyServerName);
    // Flags are written as 1 or 0, which readBool understands.
    s.setValue(QStringLiteral("UseProxy"), int(UseProxy));
    s.setValue(QStringLiteral("UseUserName"), int(UseUserName));
    s.setValue(QStringLiteral("ActiveDataBase"), ActiveDataBase);
    s.setValue(QStringLiteral("ActivateBaseOnRun"), int(ActivateBaseOnRun));
    s.setValue(QStringLiteral("Announcement"), int(Announcement));
    s.setValue(QStringLiteral("WebPanel"), int(WebPanel));
    s.setValue(QStringLiteral("NewDocs"), int(NewDocs));
    s.setValue(QStringLiteral("LastUpdatePage"), LastUpdatePage);
    s.setValue(QStringLiteral("Theme"), Theme);
    s.setValue(QStringLiteral("AskExit"), int(AskExit));
    s.setValue(QStringLiteral("QSearch"), int(QSearch));
    s.setValue(QStringLiteral("DontShowSelectFolder"), int(DontShowSelectFolder));
    s.setValue(QStringLiteral("ShowHidden"), int(ShowHidden));
    s.setValue(QStringLiteral("SortTree"), int(SortTree));
    s.setValue(QStringLiteral("BaseAdmin"), int(BaseAdmin));
    s.setValue(QStringLiteral("RestoreSession"), int(RestoreSession));
    // An unknown count is skipped, not cleared: a number stored earlier stays in the store. The
    // date below is treated the same way.
    if (DocCount > 0) {
        s.setValue(QStringLiteral("DocCount"), DocCount);
    }
    if (Actual.isValid()) {
        s.setValue(QStringLiteral("Actual"), Actual.toString(Qt::ISODate));
    }
    s.setValue(QStringLiteral("LastUpdateDir"), LastUpdateDir);
    s.setValue(QStringLiteral("UpdateServer"), UpdateServer);
    s.setValue(QStringLiteral("UpdatePublicKey"), UpdatePublicKey);
    s.setValue(QStringLiteral("DatabaseUser"), DatabaseUser);

    s.beginGroup(QStringLiteral("HotKey"));
    // HKeySelectAll is written with the rest, although LoadSettings never reads it back.
    for (auto it = HotKeys.cbegin(); it != HotKeys.cend(); ++it) {
        s.setValue(it.key(), it->Key);
        s.setValue(it.key() + QStringLiteral("_ST"), TextUtils::ShiftLetters(it->Modifiers));
    }
    s.endGroup();

    s.beginGroup(QStringLiteral("Display"));
    s.setValue(QStringLiteral("ViewJPG"), int(ViewJPG));
    if (WordViewerInstalled) {
        s.setValue(QStringLiteral("ViewDov"), int(ViewDov));
    }
    s.setValue(QStringLiteral("ExportWordQuestionNoShowAnother"), int(ExportWordQuestionNoShowAnother));
    s.setValue(QStringLiteral("ExportWordInOneDoc"), int(ExportWordInOneDoc));
    s.setValue(QStringLiteral("OpenLinkInNewWin"), int(OpenLinkInNewWin));
    s.setValue(QStringLiteral("CorrectFontSize"), int(CorrectFontSize));
    s.setValue(QStringLiteral("View Mode"), int(ViewMode));
    s.setValue(QStringLiteral("ExportWordDocInfoKey"), int(ExportWordDocInfoKey));
    s.setValue(QStringLiteral("BgroundMode"), int(BgroundMode));
    s.setValue(QStringLiteral("FindTextColor"), FindTextColor);
    s.setValue(QStringLiteral("FontColor"), FontColor);
    s.setValue(QStringLiteral("BgColor"), BgColor);
    s.setValue(QStringLiteral("FontSize800"), FontSize800);
    s.setValue(QStringLiteral("ExportNoSelection"), int(ExportNoSelection));
    s.setValue(QStringLiteral("ExportClearSelectionKey"), int(ExportClearSelectionKey));
    s.setValue(QStringLiteral("ExportFolder"), ExportFolder);
    s.setValue(QStringLiteral("ContentState"), ContentState);
    s.setValue(QStringLiteral("View Type"), ViewType);
    s.setValue(QStringLiteral("TreePanelWidth"), TreePanelWidth);
    s.endGroup();
    // Pending values are written out here, so the status has to be read after this call to show a
    // failed write.
    s.sync();
    if (s.status() != QSettings::NoError) {
        // QSettings writes a new file and renames it over the old one: a failed write leaves the
        // old options whole, but the new ones are lost, and whoever asks must know.
        ErrorLog::LogErrorAtPlace(QStringLiteral("the settings cannot be saved to %1").arg(s.fileName()),
                                  QStringLiteral("TSettings::SaveSettings"));
        return false;
    }
    return true;
}

// Only composes the path; the folder is not created here. The home folder stands in when the
// platform names no documents folder.
QString TSettings::defaultExportFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        documents = QDir::homePath();
    }
    return QDir(documents).filePath(QStringLiteral("Tovira"));
}

// LoadSettings trims the stored value, so a path of blanks in the file also leads to the default
// folder.
QString TSettings::exportFolder() const
{
    return ExportFolder.isEmpty() ? defaultExportFolder() : ExportFolder;
}
