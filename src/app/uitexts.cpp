#include "uitexts.h"

#include "translation.h"


namespace UiText {

namespace {

constexpr TranslationEntry s_texts[] = {
    {"strnameProg", u"Tovira Нормативная база", u"Tovira Нормативна база"},
    {"StrConnLost", u"Подключение к базе утеряно. Перезапустите программный комплекс.",
     u"Підключення до бази втрачено. Перезапустіть програмний комплекс."},
    {"strDocuments", u"Документов в базе: %1", u"Документів у базі: %1"},
};

} // namespace

QString text(const char *key, int language)
{
    return translate(s_texts, key, language);
}

QString productCaption(int language)
{
    return text("strnameProg", language) + QStringLiteral(" вер. ") + ProgramVersion;
}

} // namespace UiText
