#pragma once

#include "baseselectionprompts.h"

#include <QPointer>
#include <QWidget>

// Choosing a base answered with the program's windows: a message box, the list of bases and the
// folder of a movable base.
class TBaseSelectionDialogs : public TBaseSelectionPrompts
{
public:
    // The window the dialogs belong to; none while the program starts.
    void setParentWindow(QWidget *window) { m_parent = window; }

    void showProblem(const QString &text) override;
    bool chooseBase(const QList<BaseListItem> &items, int preselected, BaseChoice &choice) override;
    bool chooseFolder(const TXMLBASEINFOType &description, const QString &currentDir, const FolderTest &test,
                      BaseFolder &folder, bool &dontAskAgain) override;

private:
    QPointer<QWidget> m_parent;
};
