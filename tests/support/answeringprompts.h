#pragma once

#include <location/baseselectionprompts.h>

#include <QStringList>

// Answers base selection's questions as a test sets them out, and keeps what it was told.
class AnsweringPrompts : public TBaseSelectionPrompts
{
public:
    // The bases chosen in turn, by the end of their description file's name; an empty answer, a
    // name that matches nothing or no answer left cancels.
    QStringList bases;
    // The folders tried in turn when a movable base's folder is asked for, an empty one meaning
    // the folder proposed; the question is given up when none is left.
    QStringList folders;

    QStringList problems;
    int baseQuestions = 0;
    // The description the last choice of a base offered selected.
    QString preselectedFile;
    int folderQuestions = 0;

    void showProblem(const QString &text) override;
    bool chooseBase(const QList<BaseListItem> &items, int preselected, BaseChoice &choice) override;
    bool chooseFolder(const TXMLBASEINFOType &description, const QString &currentDir, const FolderTest &test,
                      BaseFolder &folder, bool &dontAskAgain) override;
};
