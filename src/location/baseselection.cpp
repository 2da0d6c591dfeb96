/*
 * Picks a base description and makes it the current one. SelectBase yields only the path of a
 * description; OpenBaseDescription loads that path, has the folder of a movable base confirmed
 * through confirmFolder, then records the result and hands the locations and the ID to the data
 * module. The stored options in the settings steer both steps and are saved as they change. The
 * members that say what is current are assigned after the last early return, so a failed or
 * cancelled opening leaves them as they were.
 */
#include "baseselection.h"

#include "baselist.h"
#include "baseselectionprompts.h"

#include <data/tdm.h>
#include <settings/settings.h>

#include <QDir>
#include <QFileInfo>

TBaseSelection::TBaseSelection(TSettings &settings, TDM &dm, TBaseSelectionPrompts &prompts, const QString &programFolder,
                               DriveKind driveKind)
    : m_settings(settings)
    , m_dm(dm)
    , m_prompts(prompts)
    , m_programFolder(programFolder)
    , m_driveKind(driveKind)
{
}

QString TBaseSelection::baseNotFoundText()
{
    return tr("Невозможно подключиться к базе данных:\n  - По указанном расположении отсутствуют необходимые файлы\n"
              "  - На указанном сервере не запущена необходимая служба доступа к базам данных Firebird");
}

bool TBaseSelection::SelectBase(const QString &descriptionFolder, bool force, QString &path)
{
    const QList<BaseListItem> items = BaseList::load(descriptionFolder, m_driveKind == DriveKind::CD);
    // Set before the first return, so changeBaseAvailable() is up to date even when no base gets
    // chosen.
    m_changeBaseAvailable = items.size() >= 2;
    if (items.isEmpty()) {
        return false;
    }
    if (items.size() == 1) {
        path = items.first().file;
        return true;
    }
    // The stored base is taken without a question only while its file exists; if the file is gone,
    // the list is shown as if the option were off.
    if (m_settings.ActivateBaseOnRun && !force && QFileInfo::exists(m_settings.ActiveDataBase)) {
        path = m_settings.ActiveDataBase;
        return true;
    }
    TBaseSelectionPrompts::BaseChoice choice;
    choice.openOnRun = m_settings.ActivateBaseOnRun;
    choice.askForFolder = !m_settings.DontShowSelectFolder;
    const int preselected = BaseList::preselected(items, m_current.identification.id, m_settings.ActiveDataBase);
    // Accepting without a file counts as a cancel. The options are copied to the settings only
    // below this check, so a cancelled choice changes none of them.
    if (!m_prompts.chooseBase(items, preselected, choice) || choice.file.isEmpty()) {
        return false;
    }
    path = choice.file;
    m_settings.ActivateBaseOnRun = choice.openOnRun;
    m_settings.DontShowSelectFolder = !choice.askForFolder;
    m_settings.SaveSettings();
    return true;
}

// Tests the connection to all three locations, then puts them into its own copy of the description
// and writes that to `file`. With writeAlways the write is tried on each kind of drive and its
// failure fails the confirmation; otherwise only a local drive is written and a failed write is
// ignored, as the caller keeps the folder in memory.
bool TBaseSelection::confirmFolder(const BaseFolder &folder, TXMLBASEINFOType description, const QString &file, bool writeAlways)
{
    Fb::ConnectParams params;
    params.user = m_settings.DatabaseUser;
    params.password = m_settings.DatabasePassword;
    QString error;
    if (!BaseFolder::TestConnection(m_programFolder, folder.mainLocation(), folder.textsLocation(), folder.indexLocation(), params, &error)) {
        m_lastError = error;
        m_prompts.showProblem(baseNotFoundText() + QStringLiteral("\n\n") + error);
        // With this option off, the next start with two or more bases shows the list instead of
        // going straight to the base that just failed.
        m_settings.ActivateBaseOnRun = false;
        m_settings.SaveSettings();
        return false;
    }
    m_settings.SaveSettings();
    description.location.main = folder.mainLocation();
    description.location.second = folder.textsLocation();
    description.location.index = folder.indexLocation();
    if (writeAlways || m_driveKind == DriveKind::Local) {
        QString writeError;
        if (!description.write(file, &writeError) && writeAlways) {
            m_lastError = writeError;
            return false;
        }
    }
    return true;
}

TBaseSelection::OpenResult TBaseSelection::OpenBaseDescription(const QString &path)
{
    TXMLBASEINFOType description;
    try {
        description = TXMLBASEINFOType::load(path);
    } catch (const std::exception &e) {
        m_lastError = QString::fromUtf8(e.what());
        return OpenResult::Failed;
    }
    const bool movable = description.location.main.startsWith(QLatin1Char('#'));
    if (movable) {
        bool done = false;
        TXMLBASEINFOType confirmed = description;
        // With the question switched off, the folder from the description is tried first; if the
        // test or the write fails, `done` stays false and the user is asked after all.
        if (m_settings.DontShowSelectFolder) {
            BaseFolder folder;
            folder.initFrom(description, QDir::currentPath());
            if (confirmFolder(folder, description, path, true)) {
                confirmed.location.main = folder.mainLocation();
                confirmed.location.second = folder.textsLocation();
                confirmed.location.index = folder.indexLocation();
                done = true;
            }
        }
        if (!done) {
            const TBaseSelectionPrompts::FolderTest test = [&](const BaseFolder &folder, bool dontAskAgain) {
                // Set before the test because confirmFolder saves the settings whether the folder
                // passes or not.
                m_settings.DontShowSelectFolder = dontAskAgain;
                return confirmFolder(folder, description, path, false);
            };
            BaseFolder chosen;
            bool dontAskAgain = m_settings.DontShowSelectFolder;
            if (!m_prompts.chooseFolder(description, QDir::currentPath(), test, chosen, dontAskAgain)) {
                return OpenResult::Cancelled;
            }
            m_settings.DontShowSelectFolder = dontAskAgain;
            m_settings.SaveSettings();
            // The confirmed folder is used even where the description could not be rewritten (a CD):
            // it is the one that passed the connection test.
            confirmed.location.main = chosen.mainLocation();
            confirmed.location.second = chosen.textsLocation();
            confirmed.location.index = chosen.indexLocation();
        }
        description = confirmed;
    }
    m_current = description;
    m_currentFile = path;
    // The flag comes from the description as loaded, before the confirmed locations replaced its
    // own.
    m_movable = movable;
    m_dm.setBaseLocations(description.location.main, description.location.second, description.location.index);
    m_dm.setBaseId(description.identification.id);
    return OpenResult::Ready;
}

// Puts back these three members only; the locations and the ID in the data module are not set
// here.
void TBaseSelection::restore(const State &state)
{
    m_current = state.description;
    m_currentFile = state.file;
    m_movable = state.movable;
}
