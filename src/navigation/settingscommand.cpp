// "Параметры": the settings dialog and what the windows do after it.

#include "tf_main.h"
#include "viewerwindows.h"

#include "mainmenus.h"

#include <core/tempfolder.h>
#include <settings/tf_settings.h>

#include <QUrl>

void TF_Main::openSettings()
{
    const QString ground = QUrl::fromLocalFile(TempFolder::path() + QStringLiteral("/ground.bmp")).toString(QUrl::FullyEncoded);
    // Remembered before the dialog runs, to be compared with the setting afterwards.
    const bool darkPages = m_settings.DarkTheme;
    TF_Settings dialog(m_settings, ground, this);
    const int result = dialog.exec();
    // Checked before the dialog's result, so a changed theme recomposes the pages even if the
    // dialog was not accepted.
    if (m_settings.DarkTheme != darkPages) {
        m_viewers->recomposePages();
    }
    // The keys, language and trees below are updated only after acceptance.
    if (result != QDialog::Accepted) {
        return;
    }
    const TSettingsDraft::TAccepted changed = dialog.outcome();
    m_menus->setDocumentKeys(m_settings.HotKeys);
    if (changed.languageChanged) {
        Q_EMIT languageChanged(m_settings.Language);
    }
    if (changed.adminChanged) {
        BusyIndicator(true);
        LoadAllTrees();
        BusyIndicator(false);
    }
}
