#pragma once

#include <QDate>
#include <QMap>
#include <QString>

#include <memory>

#include <Qt>

class QSettings;

// A hot key as stored: the Windows virtual-key code and the modifiers.
struct THotKey
{
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
};

// The stored options: the in-memory set every window reads, loaded once at start-up and saved
// whenever a window changes one. Kept in QSettings under "Morvel/Tovira1.3U" with the groups
// "HotKey" and "Display" (other groups belong to the windows that own them).
class TSettings
{
public:
    static constexpr const char *Version = "2.5.0";

    // The program's own settings, or a given file (tests, checks).
    explicit TSettings(const QString &programFolder, const QString &file = QString());
    ~TSettings();

    // Reads the settings and writes them back whole (every default in the file). `readOnly`: for a
    // reader that changes nothing on disk (the command-line tool): nothing is written, and a
    // damaged file stays where it is.
    void LoadSettings(bool readOnly = false);
    // Writes the settings; false when they could not be stored (a full disk, a folder that cannot be
    // written), which is logged. The file stays as it was then, whole.
    bool SaveSettings();
    // True when the last load met a damaged settings file; it was kept aside as "<file>.damaged"
    // (".damaged.1" and on when an earlier copy is there: none is ever overwritten) and the
    // defaults were used.
    bool recoveredFromDamage() const { return m_recovered; }
    QString fileName() const;
    // The store itself, for the windows that keep layouts of their own in it ("View" and the like).
    QSettings &store();

    // Main key.
    int Language = 0;          // the interface language: a number of TInterfaceLanguage
    QString ProxyLogin;
    QString ProxyPort;
    QString ProxyServerName;
    QString ProxyPass;          // never stored in the settings file: it goes to the keychain
    bool UseProxy = false;
    bool UseUserName = false;
    QString ActiveDataBase;
    bool ActivateBaseOnRun = false;
    bool Announcement = true;
    bool WebPanel = true;
    bool NewDocs = true;
    int LastUpdatePage = 0;
    int Theme = 8;
    bool AskExit = true;
    bool QSearch = true;
    bool DontShowSelectFolder = false;
    bool ShowHidden = false;
    bool SortTree = true;
    bool BaseAdmin = false;
    // The document windows open at a normal close come back at the next start (TSession).
    bool RestoreSession = false;
    int DocCount = -1;
    QDate Actual;
    QString LastUpdateDir;
    // The update server ("host[:port]", or with "http://" or "https://" in front; https has its
    // certificate checked) and a publisher's key (Base64) that overrides the one of the base.
    QString UpdateServer;
    QString UpdatePublicKey;
    QString DatabaseUser = QStringLiteral("SYSDBA");

    // "HotKey": command name → key.
    QMap<QString, THotKey> HotKeys;

    // "Display".
    bool ViewJPG = true;
    bool ViewDov = false;       // no Word viewer exists here
    bool ExportWordQuestionNoShowAnother = false;
    bool ExportWordInOneDoc = false;
    bool OpenLinkInNewWin = false;
    bool CorrectFontSize = true;
    bool ViewMode = false;      // "View Mode"
    bool ExportWordDocInfoKey = true;
    bool BgroundMode = true;
    QString FindTextColor = QStringLiteral("4680E1");
    QString FontColor = QStringLiteral("000000");
    QString BgColor = QStringLiteral("FFFFFF");
    int FontSize800 = 1;
    bool ExportNoSelection = true;
    bool ExportClearSelectionKey = true;
    // Where exported documents are written; empty: defaultExportFolder().
    QString ExportFolder;
    int ContentState = 1;
    int ViewType = 0;           // "View Type"
    int TreePanelWidth = 263;

    // Not stored.
    QString DatabasePassword = QStringLiteral("quillbank"); // the documented default; an embedded attach checks none
    QString DataPath;
    bool WordViewerInstalled = false;
    bool NtFamily = true;
    bool RunsFromLocalDrive = true; // decides whether "Path" is written
    QString UpdateServerForRun;     // --update-server: over UpdateServer for this run, never stored
    bool DarkTheme = false;         // the interface theme in force is dark: set where the theme is applied

    static QMap<QString, THotKey> defaultHotKeys();
    // A folder the user sees: "Tovira" in the user's documents folder.
    static QString defaultExportFolder();
    // The export folder in force: the stored one, or the default when none is stored.
    QString exportFolder() const;

private:
    void resetToDefaults();

    QString m_programFolder;
    QString m_file;
    std::unique_ptr<QSettings> m_store;
    bool m_recovered = false;
};
