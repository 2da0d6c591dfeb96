/*
 * Supplies the explanatory notes shown for buttons and the warning, together with their placement
 * on the screen and their on/off setting. Everything hangs on the note's number: it selects the
 * entry in a fixed table, forms the settings key, and for buttons equals the tag. Captions and
 * texts are stored as source strings and translated on each request, when the contact details are
 * also filled in. Apart from the settings store handed in by the caller, the functions keep no
 * state, so they can be called in whatever order is needed.
 */
#include "infonotes.h"

#include <QCoreApplication>
#include <QSettings>

namespace InfoNotes {

namespace {

// One table entry. The strings are untranslated literals that live as long as the program;
// caption() and text() translate them in the context \"TF_Info\", which has to match the one in
// the QT_TRANSLATE_NOOP marks or the translations are not found.
struct Note
{
    // The key of the entry, not its place in the table: 15 is not used, so note 16 stands at index
    // 15. Numbers must stay unique, because the search stops at the first match, and changing one
    // also detaches the note from its button tag and its stored setting.
    int number;
    const char *caption;
    // May hold placeholders from %1 on; text() fills them for notes 10 and 12 only, so another
    // note that gets one needs its own branch there.
    const char *text;
};

// The texts keep their line breaks: a tip shows them as they stand, without wrapping.
const Note s_notes[] = {
    {0, QT_TRANSLATE_NOOP("TF_Info", "\"Темы\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "В этом режиме дерево документов представляет \n"
                       "собой каталог, в котором все документы \n"
                       "упорядочены в зависимости от темы, которую \n"
                       "они освещают. Таким образом, вы можете найти \n"
                       "документы на интересующую вас тематику, не \n"
                       "имея ни малейшего представления о его названии, \n"
                       "типе, дате принятия и т.д.")},
    {1, QT_TRANSLATE_NOOP("TF_Info", "\"Тип\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Данный режим позволяет работать с документами, \n"
                       "упорядоченными по их типу. Выбирая подходящий тип \n"
                       "документа (ГОСТ, СНиП, ЕНиР) Вы открываете перечень\n"
                       "документов данного типа. Выборка производится \n"
                       "по всей нормативной базе.\n")},
    {2, QT_TRANSLATE_NOOP("TF_Info", "\"Издатель\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Режим отображения документов \"Издатель\" предлагает \n"
                       "перечень всех госорганов и других негосударственных \n"
                       "учреждений-издателей нормативных актов. Выбирая \n"
                       "издателя \"Держбудівництва та архітектури\" Вы получаете \n"
                       "перечень всех документов данного органа за весь \n"
                       "период его существования.")},
    {3, QT_TRANSLATE_NOOP("TF_Info", "\"Личные документы\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "В папке \"Личное\" можно создавать свою базу документов \n"
                       "для более быстрого и удобного доступа к ним. Для того, \n"
                       "чтобы добавить документ в \"Личное\", достаточно \n"
                       "перетащить документ на данную панель или же выбрать \n"
                       "пункт контекстного меню \"Поместить в \"Личное\", находясь \n"
                       "на наименовании конкретного документа.")},
    {4, QT_TRANSLATE_NOOP("TF_Info", "\"Термины\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Cловарь юридических и экономико-финансовых \n"
                       "терминов позволяет найти официальное \n"
                       "законодательное трактование нужного термина. \n"
                       "В большинстве терминов имеется ссылка на \n"
                       "нормативный документ, который вводит его толкование.")},
    {5, QT_TRANSLATE_NOOP("TF_Info", "\"Шаблоны\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Раздел \"Шаблоны\" содержит более 500 типовых\n"
                       "форм и образцов документов. Здесь также \n"
                       "имеются бланки первичных и отчетных \n"
                       "бухгалтерских документов, большинства \n"
                       "распространенных в Украине договоров, шаблоны \n"
                       "уставных и процессуальных документов, заявлений, \n"
                       "протоколов, контрактов, соглашений  и т.п.")},
    {6, QT_TRANSLATE_NOOP("TF_Info", "\"Консультации\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "В модуле \"Консультации\" приводятся статьи \n"
                       "и аналитические материалы на темы \n"
                       "лицензирования, патентования, ведения \n"
                       "бухгалтерского и налогового учетов и другие \n"
                       "темы из лучших периодических изданий Украины.")},
    {7, QT_TRANSLATE_NOOP("TF_Info", "\"Судебные решения\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "В данном разделе приводятся материалы \n"
                       "судебных решений, выводов, постановлений \n"
                       "взятые из реальных судебных дел, а также \n"
                       "официальные нормативные акты высших \n"
                       "судебных органов.")},
    {8, QT_TRANSLATE_NOOP("TF_Info", "\"Справочник\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "В этом разделе вы найдете нормативно-справочную \n"
                       "информацию о финансовых показателях \n"
                       "развития экономики Украины таких как: \n"
                       "минимальная зарплата и необлагаемый минимум, \n"
                       "ставки НБУ и курсы валют, классификаторы, \n"
                       "типовые нормы и правила и многое другое.")},
    {9, QT_TRANSLATE_NOOP("TF_Info", "\"Поиск\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "С помощь данной функции осуществляется поиск\n"
                       "любых документов в нормативной базе данных по \n"
                       "любому из реквизитов: наименование документа, \n"
                       "слово(а) в документе, дате принятия документа.\n"
                       "Существует возможность выбора конкретного типа \n"
                       "документа (ГОСТ, СНиП и т.д.), издателя документа \n"
                       "(Госстрой, Минпромполитики, и т.д.). \n"
                       "Для подробного ознакомления с данной функцией \n"
                       "воспользуйтесь справкой F1.\n")},
    {10, QT_TRANSLATE_NOOP("TF_Info", "\"Обновление\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Модуль получения обновлений предназначен для внесения \n"
                       "изменений и дополнений в базу данных программы. Вы \n"
                       "можете получать обновления любым удобным способом: \n"
                       "интернет, курьерская доставка и доставка по почте. \n"
                       "Подробную информацию об условиях можно найти на нашем \n"
                       "сайте <%1> или у партнеров.")},
    {11, QT_TRANSLATE_NOOP("TF_Info", "\"Режим\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Переключение режима работы из 2-х оконного (отображаются \n"
                       "деревья разделов и перечень документов) в 3-х оконный \n"
                       "(деревья, перечень документов и открытый текущий документ). \n"
                       "3-х оконный режим наиболее удобен при работе на \n"
                       "производительных компьютерах и при разрешении монитора \n"
                       "1024х768, а также позволяет наиболее эффективно \n"
                       "использовать экранную область и экономить ваше время \n"
                       "благодаря функции предварительного просмотра документа \n"
                       "без его полного открытия.")},
    {12, QT_TRANSLATE_NOOP("TF_Info", "\"Разработчик\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Тел.: %1\n"
                       "Сайт: %2\n"
                       "E-mail: %3")},
    {13, QT_TRANSLATE_NOOP("TF_Info", "\"Принятие\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "В данном режиме представлен перечень \n"
                       "документов отображенных по дате принятия, \n"
                       "который представляет собой хронологическое \n"
                       "дерево годов и месяцев.")},
    {14, QT_TRANSLATE_NOOP("TF_Info", "\"Справочник телефонов\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Данный раздел содержит список действующих телефонов \n"
                       "органов власти, а также юридических организаций и учреждений\n")},
    {16, QT_TRANSLATE_NOOP("TF_Info", "\"Региональное законодательство\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "В этом режиме дерево документов представляет \n"
                       "собой каталог, в котором все документы \n"
                       "упорядочены в зависимости от региона и темы, которую \n"
                       "они освещают. Таким образом, вы можете найти \n"
                       "документы на интересующую вас тематику, не \n"
                       "имея ни малейшего представления о его названии, \n"
                       "типе, дате принятия и т.д.")},
    {17, QT_TRANSLATE_NOOP("TF_Info", "\"Смена базы\""),
     QT_TRANSLATE_NOOP("TF_Info",
                       "С помощью данной кнопки Вы можете выбирать активную \n"
                       "нормативную базу данных, с которой производится работа. \n"
                       "Наименование выбранной нормативной базы данных \n"
                       "отображается на заголовке программы.")},
    {18, QT_TRANSLATE_NOOP("TF_Info", "Внимание!"),
     QT_TRANSLATE_NOOP("TF_Info",
                       "Работа производится в режиме запуска с CD.\n"
                       "Невозможно производить поиск по тексту документа и вносить обновления.\n"
                       "Для того чтобы данные функции были доступны, Вам необходимо произвести установку программы.\n")},
};

// Searches by number instead of indexing, which copes with the gap in the numbering and with
// negative numbers. The pointer leads into the static table and stays valid; null means that no
// note has the number.
const Note *find(int number)
{
    for (const Note &note : s_notes) {
        if (note.number == number) {
            return &note;
        }
    }
    return nullptr;
}

} // namespace

bool exists(int number)
{
    return find(number) != nullptr;
}

// Tells the warning apart from the button tips, so that noteOfButton() can keep it from appearing
// as one.
bool isWarning(int number)
{
    return number == RunFromCd;
}

// An unknown number, such as the −1 from noteOfButton(), gives an empty string. The translation is
// looked up at each call, so after a change of language a new call is needed to get the new
// wording; without a translation the Russian source text comes back.
QString caption(int number)
{
    const Note *note = find(number);
    return note ? QCoreApplication::translate("TF_Info", note->caption) : QString();
}

// Gives the translated body with its contact details in place, or an empty string for an unknown
// number.
QString text(int number)
{
    const Note *note = find(number);
    if (!note) {
        return QString();
    }
    // Translated before the details are inserted, because the lookup key is the source string with
    // its placeholders still in it. A translation has to keep the same placeholders.
    QString body = QCoreApplication::translate("TF_Info", note->text);
    if (number == 10) {
        body = body.arg(makerSite());
    } else if (number == 12) {
        // The single call with three arguments replaces all the placeholders in one pass, so a
        // percent sign inside one value could not be taken for a placeholder of the next. The
        // order of the arguments has to follow %1, %2 and %3 in the note.
        body = body.arg(makerPhone(), makerSite(), makerMail());
    }
    return body;
}

// Gives back the tag itself when it has a tip and −1 otherwise. The warning's number also gives
// −1, although the table has an entry for it.
int noteOfButton(int tag)
{
    // A button carries its family's kind, or its command's number, as the tag, and the note of the
    // same number explains it. A tag without a tip shows nothing rather than an empty window.
    return exists(tag) && !isWarning(tag) ? tag : -1;
}

// Places the tip near the cursor horizontally but at a fixed height, 115 below the top of the
// screen, whatever the cursor's y is. Coordinates are global, so a screen that does not start at 0
// works through its own x and y.
QPoint tipPosition(const QPoint &cursor, const QRect &screen, const QSize &size)
{
    // One past the last column, computed from the width because QRect::right() would give one
    // less.
    const int right = screen.x() + screen.width();
    // Normally the tip starts 10 left of the cursor: x = 500 gives 490. If it would cross the
    // right edge, it is moved to end 50 before that edge: on a screen 1920 wide, a cursor at 1900
    // and a tip 300 wide give 1920 - 300 - 50 = 1570.
    const int left = cursor.x() + size.width() > right ? right - size.width() - 50 : cursor.x() - 10;
    return {left, screen.y() + 115};
}

// Centres a window of WarningSize on the screen by stepping back half its size from the centre, so
// the window shown has to have that size to look centred.
QPoint warningPosition(const QRect &screen)
{
    return screen.center() - QPoint(WarningSize.width() / 2, WarningSize.height() / 2);
}

// Reads whether the user still wants the note. Each note has a key of its own, for instance
// Info/18, and SetInfoNoteEnabled() writes the same one, so the two must be changed together.
bool InfoNoteEnabled(QSettings &store, int number)
{
    const QVariant value = store.value(QStringLiteral("Info/") + QString::number(number));
    // A note that was never switched off has no entry and counts as on.
    if (!value.isValid()) {
        return true;
    }
    // An unreadable value counts as on: a warning is better shown once too often than lost.
    const QString text = value.toString().trimmed().toLower();
    // Compared as text because a store kept in a text file gives the boolean back as a string;
    // trimming and lower case let an entry such as \" False \" count as off too.
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        return false;
    }
    return true;
}

void SetInfoNoteEnabled(QSettings &store, int number, bool on)
{
    store.setValue(QStringLiteral("Info/") + QString::number(number), on);
    // Writes the change out at once, so it does not wait for the store's own delayed saving and
    // other QSettings users can pick it up.
    store.sync();
}

QString makerPhone()
{
    return QStringLiteral("+380 (44) 000-00-00");
}

// Used in both note 10 and note 12, so a change here shows in the two texts. It is display text
// without a scheme.
QString makerSite()
{
    return QStringLiteral("www.tovira.ua");
}

QString makerMail()
{
    return QStringLiteral("info@tovira.ua");
}

// Also has no scheme, so QUrl would read it as a relative path; code that needs a full web address
// has to add one.
QString updatePage()
{
    return QStringLiteral("www.tovira.ua/updates");
}

} // namespace InfoNotes
