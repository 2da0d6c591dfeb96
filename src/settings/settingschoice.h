#pragma once

#include "settings.h"

#include <QMap>
#include <QString>

// What the settings dialog edits: a copy of the options it shows, apart from the stored options, so
// that nothing the user touches takes effect before "Принять".
struct TSettingsChoice
{
    // The export choice: always into the open collection file, always a new one, always ask.
    enum Export : int { ExportIntoOpen = 0, ExportNew = 1, ExportAsk = 2 };

    // "Общие".
    int Theme = 8;
    int Language = 0;
    bool AskExit = true;
    bool QSearch = true;
    bool ShowSelectFolder = true;
    bool BaseAdmin = false;
    bool ShowHidden = false;
    bool SortTree = true;
    bool RestoreSession = false;
    // "Документ".
    int FontSize = 1;
    QString FontColor;
    QString FindTextColor;
    QString BgColor;
    bool BgroundMode = true;
    bool OpenLinkInNewWin = false;
    bool ViewDov = false;
    bool ViewJPG = true;
    bool CorrectFontSize = true;
    // "Горячие клавиши": the commands the dialog offers (never select-all).
    QMap<QString, THotKey> HotKeys;
    // "Экспорт".
    int ExportMode = ExportAsk;
    bool ExportWordDocInfoKey = true;
    bool ExportNoSelection = true;

    bool operator==(const TSettingsChoice &other) const;

    static TSettingsChoice of(const TSettings &settings);
    // The defaults the dialog's "По умолчанию" shows. The quick search panel and the export choice
    // keep what the options hold now.
    static TSettingsChoice defaults(const TSettings &settings);
    // The commands of the hot-key page, in the page's order.
    static QStringList hotKeyCommands();
};

// Who may switch the administration mode on: one place, so that a right of the database can take
// over from the drive check later.
namespace Administration {
bool allowed(const TSettings &settings);
}

// The dialog's edits staged over the stored options: shown and changed freely, written only by
// accept(); discard() forgets them.
class TSettingsDraft
{
public:
    explicit TSettingsDraft(TSettings &settings);

    const TSettingsChoice &choice() const { return m_choice; }
    TSettingsChoice &edit() { return m_choice; }
    bool adminAllowed() const { return m_adminAllowed; }
    bool changed() const { return !(m_choice == m_stored); }

    void restoreDefaults();
    void discard();

    // What the windows must follow after an accepted change.
    struct TAccepted
    {
        bool languageChanged = false;
        bool adminChanged = false;
        bool pageStyleChanged = false;
        bool themeChanged = false;
        // The link option changed while the three-window mode is on.
        bool linkOptionChangedInThreeWindows = false;
    };
    // Writes the choice into the options and saves them.
    TAccepted accept();

private:
    TSettings &m_settings;
    TSettingsChoice m_stored;
    TSettingsChoice m_choice;
    bool m_adminAllowed = true;
};
