/*
 * Answers the prompts with modal dialogs. Options go into the widgets before exec() and come back
 * only after the user accepts, so a cancel leaves the caller's values untouched.
 */
#include "baseselectiondialogs.h"

#include "busywindow.h"
#include "tf_selectbase.h"
#include "tf_setnetfolder.h"

#include <QCheckBox>
#include <QMessageBox>

void TBaseSelectionDialogs::showProblem(const QString &text)
{
    // Hiding the busy window also ends its wait cursor, which would otherwise stay over the
    // message.
    TBusyWindow::hideShown();
    QMessageBox::warning(m_parent, QStringLiteral("Tovira"), text);
}

bool TBaseSelectionDialogs::chooseBase(const QList<BaseListItem> &items, int preselected, BaseChoice &choice)
{
    TF_SelectBase dialog(items, preselected, m_parent);
    dialog.cbAutoOpenBase->setChecked(choice.openOnRun);
    dialog.cbChangeBasePath->setChecked(choice.askForFolder);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    choice.file = dialog.selectedFile();
    choice.openOnRun = dialog.cbAutoOpenBase->isChecked();
    choice.askForFolder = dialog.cbChangeBasePath->isChecked();
    return true;
}

bool TBaseSelectionDialogs::chooseFolder(const TXMLBASEINFOType &description, const QString &currentDir,
                                         const FolderTest &test, BaseFolder &folder, bool &dontAskAgain)
{
    TF_SetNetFolder dialog(description, currentDir, m_parent);
    dialog.setDontShowNextTime(dontAskAgain);
    // The option is read at each confirmation, so every try passes the box as it then stands.
    // Capturing by reference works because the dialog and `test` both outlive the exec() below.
    dialog.onConfirm = [&](const BaseFolder &candidate) { return test(candidate, dialog.dontShowNextTime()); };
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    folder = dialog.folder();
    dontAskAgain = dialog.dontShowNextTime();
    return true;
}
