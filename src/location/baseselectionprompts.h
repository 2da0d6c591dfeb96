#pragma once

#include "basedescription.h"
#include "basefolder.h"
#include "baselist.h"

#include <QList>
#include <QString>

#include <functional>

// What choosing a base asks the user. The windows answer with their dialogs, tests answer
// directly, so the choice itself needs no widgets.
class TBaseSelectionPrompts
{
public:
    virtual ~TBaseSelectionPrompts() = default;

    // Why the base cannot be used.
    virtual void showProblem(const QString &text) = 0;

    // The choice among two or more bases, and the two options offered beside it.
    struct BaseChoice
    {
        QString file;
        bool openOnRun = false;    // open the chosen base at the next start without asking
        bool askForFolder = true;  // ask for the folder of a movable base every time
    };
    // `choice` arrives with the stored options; false when the user cancelled.
    virtual bool chooseBase(const QList<BaseListItem> &items, int preselected, BaseChoice &choice) = 0;

    // Tries a folder for real; false keeps the question open.
    using FolderTest = std::function<bool(const BaseFolder &folder, bool dontAskAgain)>;
    // The folder of a movable base: every folder the user confirms goes to `test`, and the question
    // ends when one passes (true, `folder` holds it) or when the user gives up. `dontAskAgain`
    // arrives with the stored option and leaves with the user's.
    virtual bool chooseFolder(const TXMLBASEINFOType &description, const QString &currentDir, const FolderTest &test,
                              BaseFolder &folder, bool &dontAskAgain) = 0;
};
