/*
 * Plays the user for base selection: each question takes answers off the front of a list the test
 * filled, and is counted first, so cancelled questions count too.
 */
#include "answeringprompts.h"

void AnsweringPrompts::showProblem(const QString &text)
{
    problems << text;
}

bool AnsweringPrompts::chooseBase(const QList<BaseListItem> &items, int preselected, BaseChoice &choice)
{
    ++baseQuestions;
    // Empty when the offered index lies outside the list, such as -1.
    preselectedFile = preselected >= 0 && preselected < items.size() ? items[preselected].file : QString();
    if (bases.isEmpty()) {
        return false;
    }
    const QString wanted = bases.takeFirst();
    if (wanted.isEmpty()) {
        return false;
    }
    for (const BaseListItem &item : items) {
        if (item.file.endsWith(wanted)) {
            choice.file = item.file;
            return true;
        }
    }
    return false;
}

bool AnsweringPrompts::chooseFolder(const TXMLBASEINFOType &description, const QString &currentDir,
                                    const FolderTest &test, BaseFolder &folder, bool &dontAskAgain)
{
    ++folderQuestions;
    BaseFolder candidate;
    candidate.initFrom(description, currentDir);
    while (!folders.isEmpty()) {
        const QString text = folders.takeFirst();
        if (!text.isEmpty()) {
            candidate.setFolder(text);
        }
        // Only a folder that passes the test is handed back; a refused one leads to the next
        // answer.
        if (test(candidate, dontAskAgain)) {
            folder = candidate;
            return true;
        }
    }
    return false;
}
