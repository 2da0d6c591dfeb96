#include "uitexts.h"

#include "translation.h"


namespace UiText {

namespace {

constexpr TranslationEntry s_texts[] = {
    {"strnameProg", u"Tovira Нормативная база", u"Tovira Нормативна база"},
    {"StrConnLost", u"Подключение к базе утеряно. Перезапустите программный комплекс.",
     u"Підключення до бази втрачено. Перезапустіть програмний комплекс."},
    {"strExit", u"Выход", u"Вихід"},
    {"strExitQuestion", u"Завершить работу с программой?", u"Завершити роботу з програмою?"},
    {"strDontAsk", u"Больше не спрашивать", u"Більше не запитувати"},
    {"strYes", u"Да", u"Так"},
    {"strNo", u"Нет", u"Ні"},
    {"strVersion", u"Версия ", u"Версія "},
    {"strSmallScreen", u"Необходимо минимальное разрешение 800х600!", u"Необхідна мінімальна роздільна здатність 800х600!"},
    {"strTempFolder", u"Невозможно получить доступ к временной папке.", u"Неможливо отримати доступ до тимчасової папки."},
    {"strBaseFailed", u"Не удалось открыть базу «%1».", u"Не вдалося відкрити базу «%1»."},
    {"strBaseFailedRetry", u"Не удалось открыть базу. Выберите другую базу.", u"Не вдалося відкрити базу. Виберіть іншу базу."},
    {"strNoBase", u"Не найдено ни одного описания базы в папке %1.", u"Не знайдено жодного опису бази в папці %1."},
    {"strChooseBase", u"Выбор базы", u"Вибір бази"},
    {"strChooseBasePrompt", u"Откройте другую базу:", u"Відкрийте іншу базу:"},
    {"strUserDbFailed", u"Не удалось открыть базу личных папок %1.\nПрограмма будет закрыта.",
     u"Не вдалося відкрити базу особистих папок %1.\nПрограму буде закрито."},
    {"strDocuments", u"Документов в базе: %1", u"Документів у базі: %1"},
    {"strFile", u"&Файл", u"&Файл"},
    {"strWindows", u"&Окна", u"&Вікна"},
    {"strQuit", u"&Выход", u"&Вихід"},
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
