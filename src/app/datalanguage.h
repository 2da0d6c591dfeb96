#pragma once

#include <QString>

// The base keeps some data in both languages: document titles (NAME and NAME_RU) and the title
// word index of each. Which of them a window shows follows the stored "Language" (1 Ukrainian,
// any other number Russian). It is a choice of data, not of interface texts: those go through the
// installed translation (TInterfaceLanguage).
//
// One rule for every title that stands for a document: the list's default title column, window
// captions and the window bar, the card with its relation tables and link lists, "Перечень",
// links opened in a window of their own, and the command line. The title is the data language's;
// a document without one in that language shows the other one. The grid keeps both titles as
// columns of their own; a list found by title words shows the column of the language searched.
enum class DataLanguage { Russian, Ukrainian };

inline DataLanguage dataLanguageOf(int storedLanguage)
{
    return storedLanguage == 1 ? DataLanguage::Ukrainian : DataLanguage::Russian;
}

// A document's title by the rule above.
inline QString titleIn(DataLanguage language, const QString &ukrainian, const QString &russian)
{
    const QString &wanted = language == DataLanguage::Ukrainian ? ukrainian : russian;
    const QString &other = language == DataLanguage::Ukrainian ? russian : ukrainian;
    return wanted.trimmed().isEmpty() ? other.trimmed() : wanted.trimmed();
}
