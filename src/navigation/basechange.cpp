/*
 * Switches the running program to another base, or to another folder of the same base, with a way
 * back. Both public operations go through openChosen(), which remembers the present state, lets
 * the selection set up the new base and opens it, or restores what it remembered. After Failed the
 * caller has to ask the data module whether it is open, since the old base may or may not have
 * come back.
 */
#include "basechange.h"

#include <data/tdm.h>
#include <location/baseselection.h>
#include <settings/settings.h>

TBaseChange::TBaseChange(TDM &dm, TSettings &settings, TBaseSelection &selection, const QString &descriptionFolder)
    : m_dm(dm)
    , m_settings(settings)
    , m_selection(selection)
    , m_folder(descriptionFolder)
{
}

TBaseChange::Result TBaseChange::openChosen(const QString &path)
{
    // Everything needed for the way back is copied here, before OpenBaseDescription() can change
    // the selection or the locations.
    const TBaseSelection::State previous = m_selection.state();
    const QString previousMain = m_dm.mainFile();
    const QString previousTexts = m_dm.textsFile();
    const QString previousIndex = m_dm.indexFile();
    const QString previousId = m_dm.baseId();
    // Locations as the data module resolved them; "#" keeps them absolute when put back.
    auto absolute = [](const QString &location) { return QLatin1Char('#') + location; };

    if (m_selection.OpenBaseDescription(path) != TBaseSelection::OpenResult::Ready) {
        return Result::Unchanged; // cancelled or failed setup: nothing changed
    }
    // The setup led to the main file that is already open, so the databases are not reopened.
    if (m_dm.mainFile() == previousMain && m_dm.isOpen()) {
        return Result::Unchanged;
    }
    try {
        m_dm.OpenDatabases();
        // Recorded only after OpenDatabases() has returned, so a base that fails to open is not
        // saved as the active one.
        m_settings.ActiveDataBase = path;
        m_settings.SaveSettings();
        return Result::Changed;
    } catch (const UnusableBaseError &e) {
        m_error = e.userText();
    } catch (const std::exception &e) {
        m_error = QString::fromUtf8(e.what());
    }
    // Back to the base that worked.
    m_selection.restore(previous);
    // Locations and id go back before the reopening below, which works from them.
    m_dm.setBaseLocations(absolute(previousMain), absolute(previousTexts), absolute(previousIndex));
    m_dm.setBaseId(previousId);
    try {
        m_dm.OpenDatabases();
        m_settings.ActiveDataBase = previous.file;
    } catch (const std::exception &e) {
        m_error += QStringLiteral("\n\n") + QString::fromUtf8(e.what());
        // Neither base opens: the active base is forgotten in the saved settings, and m_error
        // carries both messages. reportFailure is not called on this path.
        m_settings.ActiveDataBase.clear();
        m_settings.SaveSettings();
        return Result::Failed;
    }
    m_settings.SaveSettings();
    if (reportFailure) {
        reportFailure(m_error);
    }
    return Result::Failed;
}

TBaseChange::Result TBaseChange::changeBase()
{
    for (;;) {
        QString path = m_selection.currentFile();
        if (!m_selection.SelectBase(m_folder, true, path)) {
            return Result::Unchanged;
        }
        // The same base again is worth going on with only if the folder may be asked for; with
        // that question switched off there is nothing to change.
        if (path == m_selection.currentFile() && m_settings.DontShowSelectFolder) {
            return Result::Unchanged;
        }
        const Result result = openChosen(path);
        if (result != Result::Failed || !m_dm.isOpen()) {
            return result;
        }
        // The old base is open again: offer the choice once more.
    }
}

TBaseChange::Result TBaseChange::changeFolder()
{
    const bool stored = m_settings.DontShowSelectFolder;
    m_settings.DontShowSelectFolder = false; // the dialog is always shown here
    const Result result = openChosen(m_selection.currentFile());
    // openChosen() may have saved the settings while the flag was off, so the user's value is put
    // back and saved again.
    m_settings.DontShowSelectFolder = stored;
    m_settings.SaveSettings();
    return result;
}
