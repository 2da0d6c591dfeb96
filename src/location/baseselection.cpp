#include "baseselection.h"

#include "baselist.h"
#include "tf_selectbase.h"
#include "tf_setnetfolder.h"

#include <data/tdm.h>
#include <settings/settings.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

TBaseSelection::TBaseSelection(TSettings &settings, TDM &dm, const QString &programFolder, DriveKind driveKind)
    : m_settings(settings)
    , m_dm(dm)
    , m_programFolder(programFolder)
    , m_driveKind(driveKind)
{
    showMessage = [this](const QString &text) { QMessageBox::warning(parentWindow, QStringLiteral("Tovira"), text); };
    runFolderDialog = [](TF_SetNetFolder &dialog) { return dialog.exec() == QDialog::Accepted; };
    runSelectDialog = [](TF_SelectBase &dialog) { return dialog.exec() == QDialog::Accepted; };
}

QString TBaseSelection::baseNotFoundText()
{
    return tr("Невозможно подключиться к базе данных:\n  - По указанном расположении отсутствуют необходимые файлы\n"
              "  - На указанном сервере не запущена необходимая служба доступа к базам данных Firebird");
}

bool TBaseSelection::SelectBase(const QString &descriptionFolder, bool force, QString &path)
{
    const QList<BaseListItem> items = BaseList::load(descriptionFolder, m_driveKind == DriveKind::CD);
    m_changeBaseAvailable = items.size() >= 2;
    if (items.isEmpty()) {
        return false;
    }
    if (items.size() == 1) {
        path = items.first().file;
        return true;
    }
    if (m_settings.ActivateBaseOnRun && !force && QFileInfo::exists(m_settings.ActiveDataBase)) {
        path = m_settings.ActiveDataBase;
        return true;
    }
    TF_SelectBase dialog(items, BaseList::preselected(items, m_current.identification.id), parentWindow);
    dialog.cbAutoOpenBase->setChecked(m_settings.ActivateBaseOnRun);
    dialog.cbChangeBasePath->setChecked(!m_settings.DontShowSelectFolder);
    if (!runSelectDialog(dialog) || dialog.selectedFile().isEmpty()) {
        return false;
    }
    path = dialog.selectedFile();
    m_settings.ActivateBaseOnRun = dialog.cbAutoOpenBase->isChecked();
    m_settings.DontShowSelectFolder = !dialog.cbChangeBasePath->isChecked();
    m_settings.SaveSettings();
    return true;
}

bool TBaseSelection::confirmFolder(const BaseFolder &folder, TXMLBASEINFOType description, const QString &file, bool writeAlways)
{
    const Fb::ConnectParams params {m_settings.DatabaseUser, m_settings.DatabasePassword};
    QString error;
    if (!BaseFolder::TestConnection(m_programFolder, folder.mainLocation(), folder.textsLocation(), folder.indexLocation(), params, &error)) {
        m_lastError = error;
        showMessage(baseNotFoundText() + QStringLiteral("\n\n") + error);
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
            TF_SetNetFolder dialog(description, QDir::currentPath(), parentWindow);
            dialog.setDontShowNextTime(m_settings.DontShowSelectFolder);
            dialog.onConfirm = [&](const BaseFolder &folder) {
                m_settings.DontShowSelectFolder = dialog.dontShowNextTime();
                return confirmFolder(folder, description, path, false);
            };
            if (!runFolderDialog(dialog)) {
                return OpenResult::Cancelled;
            }
            m_settings.DontShowSelectFolder = dialog.dontShowNextTime();
            m_settings.SaveSettings();
            // The confirmed folder is used even where the description could not be rewritten (a CD):
            // it is the one that passed the connection test.
            confirmed.location.main = dialog.folder().mainLocation();
            confirmed.location.second = dialog.folder().textsLocation();
            confirmed.location.index = dialog.folder().indexLocation();
        }
        description = confirmed;
    }
    m_current = description;
    m_currentFile = path;
    m_movable = movable;
    m_dm.setBaseLocations(description.location.main, description.location.second, description.location.index);
    m_dm.setBaseId(description.identification.id);
    return OpenResult::Ready;
}

void TBaseSelection::restore(const State &state)
{
    m_current = state.description;
    m_currentFile = state.file;
    m_movable = state.movable;
}
