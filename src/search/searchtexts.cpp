/*
 * Keeps a fixed table of search texts, each key with its Russian and Ukrainian wording, and leaves
 * the choice by key and language number to translate.
 */
#include "searchtexts.h"

#include <app/translation.h>

namespace SearchText {

namespace {

constexpr TranslationEntry s_texts[] = {
    {"nfLine", u"На Ваш запрос ничего не найдено:", u"За Вашим запитом нічого не знайдено:"},
    {"strSearching", u"Поиск документов…", u"Пошук документів…"},
    {"strCancel", u"Отмена", u"Скасувати"},
    {"strSearchFailed", u"Поиск не выполнен.", u"Пошук не виконано."},
};

} // namespace

QString text(const char *key, int language)
{
    return translate(s_texts, key, language);
}

} // namespace SearchText
