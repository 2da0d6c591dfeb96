#pragma once

// The base keeps some data in both languages: document titles (NAME and NAME_RU) and the title
// word index of each. Which of them a window shows follows the stored "Language" (1 Ukrainian,
// any other number Russian). It is a choice of data, not of interface texts: those go through the
// installed translation (TInterfaceLanguage).
enum class DataLanguage { Russian, Ukrainian };

inline DataLanguage dataLanguageOf(int storedLanguage)
{
    return storedLanguage == 1 ? DataLanguage::Ukrainian : DataLanguage::Russian;
}
