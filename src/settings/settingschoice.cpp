/*
 * Carries the options a user can edit from TSettings into a plain value and back. A draft takes
 * two copies when it is made: the stored state and the choice being edited. Restoring defaults and
 * discarding touch only the choice; accepting notes what differs, writes the choice into the
 * settings, saves them and takes both copies afresh. The draft keeps a reference to the settings,
 * which must outlive it.
 */
#include "settingschoice.h"

#include <tuple>

namespace {

// Ties references, not copies, so the result must not outlive the choice it came from. A new
// option has to be added here, or two choices differing only in it compare equal; the hot keys are
// compared by sameKeys.
auto tied(const TSettingsChoice &c)
{
    return std::tie(c.Theme, c.Language, c.AskExit, c.QSearch, c.ShowSelectFolder, c.BaseAdmin, c.ShowHidden, c.SortTree, c.RestoreSession,
                    c.FontSize,
                    c.FontColor, c.FindTextColor, c.BgColor, c.BgroundMode, c.OpenLinkInNewWin, c.ViewDov, c.ViewJPG, c.CorrectFontSize,
                    c.ExportMode, c.ExportWordDocInfoKey, c.ExportNoSelection);
}

// With equal sizes, finding each command of one map in the other is enough; no second pass the
// other way is needed.
bool sameKeys(const QMap<QString, THotKey> &a, const QMap<QString, THotKey> &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const auto other = b.constFind(it.key());
        if (other == b.cend() || other->Key != it->Key || other->Modifiers != it->Modifiers) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TSettingsChoice::operator==(const TSettingsChoice &other) const
{
    return tied(*this) == tied(other) && sameKeys(HotKeys, other.HotKeys);
}

// Lists the commands whose keys can be edited. HKeySelectAll is left out because its key is fixed.
QStringList TSettingsChoice::hotKeyCommands()
{
    return {QStringLiteral("HKeyBack"),    QStringLiteral("HKeyForvard"), QStringLiteral("HKeyClipboard"), QStringLiteral("HKeyToWord"),
            QStringLiteral("HKeyPrint"),   QStringLiteral("HKeyFind"),    QStringLiteral("HKeyFindPrev"),  QStringLiteral("HKeyFindNext"),
            QStringLiteral("HKeyHistory"), QStringLiteral("HKeyDocInfo"), QStringLiteral("HKeyFavorite")};
}

TSettingsChoice TSettingsChoice::of(const TSettings &s)
{
    TSettingsChoice c;
    c.Theme = s.Theme;
    c.Language = s.Language;
    c.AskExit = s.AskExit;
    c.QSearch = s.QSearch;
    c.ShowSelectFolder = !s.DontShowSelectFolder;
    // A stored administrator flag shows as off where administration is not allowed.
    c.BaseAdmin = s.BaseAdmin && Administration::allowed(s);
    c.ShowHidden = s.ShowHidden;
    c.SortTree = s.SortTree;
    c.RestoreSession = s.RestoreSession;
    c.FontSize = qBound(0, s.FontSize800, 4);
    c.FontColor = s.FontColor;
    c.FindTextColor = s.FindTextColor;
    c.BgColor = s.BgColor;
    c.BgroundMode = s.BgroundMode;
    c.OpenLinkInNewWin = s.OpenLinkInNewWin;
    c.ViewDov = s.WordViewerInstalled && s.ViewDov;
    c.ViewJPG = s.ViewJPG;
    c.CorrectFontSize = s.CorrectFontSize;
    const QMap<QString, THotKey> fallback = TSettings::defaultHotKeys();
    for (const QString &command : hotKeyCommands()) {
        // A command missing from the settings takes its default key, so the map holds every listed
        // command.
        c.HotKeys.insert(command, s.HotKeys.value(command, fallback.value(command)));
    }
    // Two stored flags become one of three modes. While the question is still asked the mode is
    // ExportAsk, whatever ExportWordInOneDoc says; only with the question off does that flag
    // decide.
    c.ExportMode = !s.ExportWordQuestionNoShowAnother ? ExportAsk : (s.ExportWordInOneDoc ? ExportIntoOpen : ExportNew);
    c.ExportWordDocInfoKey = s.ExportWordDocInfoKey;
    c.ExportNoSelection = s.ExportNoSelection;
    return c;
}

// Not the same set as TSettings::resetToDefaults: the theme, QSearch and the export mode keep
// their current values, and ShowSelectFolder is off here, while a reset leaves it on.
TSettingsChoice TSettingsChoice::defaults(const TSettings &s)
{
    const TSettingsChoice current = of(s);
    TSettingsChoice c;
    c.Theme = current.Theme; // the theme list has no default of its own
    c.Language = 0;
    c.AskExit = true;
    c.QSearch = current.QSearch;
    c.ShowSelectFolder = false;
    c.BaseAdmin = false;
    c.ShowHidden = false;
    c.SortTree = true;
    c.RestoreSession = false;
    c.FontSize = 1;
    c.FontColor = QStringLiteral("000000");
    c.FindTextColor = QStringLiteral("4680E1");
    c.BgColor = QStringLiteral("FFFFFF");
    c.BgroundMode = true;
    c.OpenLinkInNewWin = false;
    c.ViewDov = s.WordViewerInstalled;
    c.ViewJPG = true;
    c.CorrectFontSize = true;
    const QMap<QString, THotKey> keys = TSettings::defaultHotKeys();
    for (const QString &command : hotKeyCommands()) {
        c.HotKeys.insert(command, keys.value(command));
    }
    c.ExportMode = current.ExportMode;
    c.ExportWordDocInfoKey = true;
    c.ExportNoSelection = true;
    return c;
}

bool Administration::allowed(const TSettings &settings)
{
    // The databases are written only from a local drive.
    return settings.RunsFromLocalDrive;
}

// Members are initialised in the order the class declares them, so m_stored must stay declared
// before m_choice, which copies it.
TSettingsDraft::TSettingsDraft(TSettings &settings)
    : m_settings(settings)
    , m_stored(TSettingsChoice::of(settings))
    , m_choice(m_stored)
    , m_adminAllowed(Administration::allowed(settings))
{
}

void TSettingsDraft::restoreDefaults()
{
    m_choice = TSettingsChoice::defaults(m_settings);
}

void TSettingsDraft::discard()
{
    m_choice = m_stored;
}

// The differences are worked out before the first assignment; afterwards the settings equal the
// choice and no change would show.
TSettingsDraft::TAccepted TSettingsDraft::accept()
{
    TSettings &s = m_settings;
    const TSettingsChoice &c = m_choice;
    TAccepted out;
    out.languageChanged = c.Language != s.Language;
    out.themeChanged = c.Theme != s.Theme;
    out.linkOptionChangedInThreeWindows = s.ViewMode && c.OpenLinkInNewWin != s.OpenLinkInNewWin;
    const bool admin = c.BaseAdmin && m_adminAllowed;
    // A change of ShowHidden counts only with administration on. Toggled while it is off, the
    // value is still stored below but does not set this flag.
    out.adminChanged = admin != s.BaseAdmin || (admin && c.ShowHidden != s.ShowHidden) || c.SortTree != s.SortTree;
    out.pageStyleChanged = c.FontColor != s.FontColor || c.FindTextColor != s.FindTextColor || c.BgColor != s.BgColor
        || c.BgroundMode != s.BgroundMode || c.FontSize != s.FontSize800;

    s.Theme = c.Theme;
    s.Language = c.Language;
    s.AskExit = c.AskExit;
    s.QSearch = c.QSearch;
    s.DontShowSelectFolder = !c.ShowSelectFolder;
    s.BaseAdmin = admin;
    s.ShowHidden = c.ShowHidden;
    s.SortTree = c.SortTree;
    s.RestoreSession = c.RestoreSession;
    s.FontSize800 = c.FontSize;
    s.FontColor = c.FontColor;
    s.FindTextColor = c.FindTextColor;
    s.BgColor = c.BgColor;
    s.BgroundMode = c.BgroundMode;
    s.OpenLinkInNewWin = c.OpenLinkInNewWin;
    s.ViewDov = s.WordViewerInstalled && c.ViewDov;
    s.ViewJPG = c.ViewJPG;
    s.CorrectFontSize = c.CorrectFontSize;
    // Only the commands in the choice are overwritten; others, such as HKeySelectAll, keep their
    // keys.
    for (auto it = c.HotKeys.cbegin(); it != c.HotKeys.cend(); ++it) {
        s.HotKeys.insert(it.key(), it.value());
    }
    // The reverse of the mapping in of(): ExportNew gives false and true here, which of() reads
    // back as ExportNew.
    switch (c.ExportMode) {
    case TSettingsChoice::ExportIntoOpen:
        s.ExportWordInOneDoc = true;
        s.ExportWordQuestionNoShowAnother = true;
        break;
    case TSettingsChoice::ExportNew:
        s.ExportWordInOneDoc = false;
        s.ExportWordQuestionNoShowAnother = true;
        break;
    default:
        s.ExportWordQuestionNoShowAnother = false; // the other choice stays as it was
        break;
    }
    s.ExportWordDocInfoKey = c.ExportWordDocInfoKey;
    s.ExportNoSelection = c.ExportNoSelection;
    s.SaveSettings();
    // Read back instead of copied from the choice, so that values adjusted on the way, such as a
    // refused BaseAdmin, show as they were stored.
    m_stored = TSettingsChoice::of(s);
    m_choice = m_stored;
    return out;
}
