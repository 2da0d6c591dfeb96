#pragma once

#include <QString>

#include <cstring>

// A window's translation table: rows of a key and its Russian and Ukrainian texts; the stored
// "Language" (0 Russian, 1 Ukrainian) chooses the column. Left to the windows that do not go
// through the installed translation (TInterfaceLanguage) yet.
struct TranslationEntry
{
    const char *key;
    const char16_t *ru;
    const char16_t *uk;
};

template<std::size_t N>
QString translate(const TranslationEntry (&table)[N], const char *key, int language)
{
    for (const TranslationEntry &entry : table) {
        if (std::strcmp(entry.key, key) == 0) {
            return QString::fromUtf16(language == 1 ? entry.uk : entry.ru);
        }
    }
    return QString::fromLatin1(key);
}
