// The interface language: the embedded translations and switching between them, and the program's
// small windows following a switch while they are open.

#include <support/testfolder.h>

#include <app/dialogs.h>
#include <app/interfacelanguage.h>
#include <app/splash.h>
#include <location/tf_selectbase.h>
#include <location/tf_setnetfolder.h>
#include <search/tf_searchnotfound.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

// The texts of a window in the order a case lists them.
QStringList labelTexts(const QWidget *window)
{
    // findChildren searches the whole tree below the window, so labels in nested widgets count
    // too. The expected lists depend on the order in which it returns them.
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        texts << label->text();
    }
    return texts;
}

// QAbstractButton takes in check boxes as well as push buttons. The texts come raw, with the "&"
// of a keyboard shortcut still in them, as in "О&тменить".
QStringList buttonTexts(const QWidget *window)
{
    QStringList texts;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        texts << button->text();
    }
    return texts;
}

// One window to try. The two expected lists must hold exactly what texts() yields, in the same
// order. Both functions are plain pointers, so the lambdas in the table cannot capture and get all
// they need through their parameters.
struct WindowCase
{
    // Hands the new window over to the caller. The folder is the case's own temporary one, for
    // windows that want a path.
    std::unique_ptr<QWidget> (*make)(const QString &folder);
    QStringList (*texts)(const QWidget *window);
    QStringList russian;
    QStringList ukrainian;
};

// The rows are picked by index, and their names stand in openWindowsFollowTheLanguage_data() in
// the same order. A row added or moved here has to be added or moved there too.
const WindowCase s_windows[] = {
    {[](const QString &) -> std::unique_ptr<QWidget> { return std::make_unique<TF_Exit>(true); },
     [](const QWidget *w) { return QStringList {w->windowTitle()} + labelTexts(w) + buttonTexts(w); },
     {QStringLiteral("Выход"), QStringLiteral("Завершить работу с программой?"), QStringLiteral("Больше не спрашивать"), QStringLiteral("Да"),
      QStringLiteral("Нет")},
     {QStringLiteral("Вихід"), QStringLiteral("Завершити роботу з програмою?"), QStringLiteral("Більше не запитувати"), QStringLiteral("Так"),
      QStringLiteral("Ні")}},
    // The caption and the question are the caller's own and stay as they are.
    {[](const QString &) -> std::unique_ptr<QWidget> {
         // Both expected lists begin with these two texts unchanged, so only the buttons differ:
         // Да and Нет become Так and Ні.
         return std::make_unique<TF_MessageBox>(QStringLiteral("Заголовок"), QStringLiteral("Питання?"));
     },
     [](const QWidget *w) { return QStringList {w->windowTitle()} + labelTexts(w) + buttonTexts(w); },
     {QStringLiteral("Заголовок"), QStringLiteral("Питання?"), QStringLiteral("Да"), QStringLiteral("Нет")},
     {QStringLiteral("Заголовок"), QStringLiteral("Питання?"), QStringLiteral("Так"), QStringLiteral("Ні")}},
    {[](const QString &folder) -> std::unique_ptr<QWidget> { return std::make_unique<TF_Splash>(folder + QStringLiteral("/ELLog.log")); },
     [](const QWidget *w) { return labelTexts(w); },
     {QStringLiteral("Версия 2.5.0")},
     {QStringLiteral("Версія 2.5.0")}},
    {[](const QString &) -> std::unique_ptr<QWidget> { return std::make_unique<TF_SelectBase>(QList<BaseListItem> {}, -1); },
     [](const QWidget *w) { return QStringList {w->windowTitle()} + buttonTexts(w); },
     {QStringLiteral("Смена базы"), QStringLiteral("Автоматически подключать выбранную базу при запуске"), QStringLiteral("Изменить путь к базе"),
      QStringLiteral("Ок"), QStringLiteral("Отмена")},
     {QStringLiteral("Зміна бази"), QStringLiteral("Автоматично підключати вибрану базу під час запуску"), QStringLiteral("Змінити шлях до бази"),
      QStringLiteral("Ок"), QStringLiteral("Скасувати")}},
    {[](const QString &folder) -> std::unique_ptr<QWidget> { return std::make_unique<TF_SetNetFolder>(TXMLBASEINFOType {}, folder); },
     [](const QWidget *w) {
         // The cast holds because this row's make() builds a TF_SetNetFolder. The tooltip has to
         // be read from its button directly, since buttonTexts() gathers captions only.
         const auto *dialog = static_cast<const TF_SetNetFolder *>(w);
         // mid(1) leaves out the first button found. If the dialog gets another button ahead of
         // it, the remaining texts shift and both lists stop matching.
         return QStringList {w->windowTitle(), dialog->SetAllFolders->toolTip()} + labelTexts(w) + buttonTexts(w).mid(1);
     },
     {QStringLiteral("Размещение базы данных"), QStringLiteral("Выбрать папку"), QStringLiteral("Укажите папку размещения базы данных"),
      QStringLiteral("Наименование базы данных"), QStringLiteral("Описание базы данных"), QStringLiteral("Путь к папке размещения базы данных"),
      QStringLiteral("Не показывать при следующем запуске"), QStringLiteral("&Ок"), QStringLiteral("О&тменить")},
     {QStringLiteral("Розміщення бази даних"), QStringLiteral("Вибрати папку"), QStringLiteral("Вкажіть папку розміщення бази даних"),
      QStringLiteral("Найменування бази даних"), QStringLiteral("Опис бази даних"), QStringLiteral("Шлях до папки розміщення бази даних"),
      QStringLiteral("Не показувати під час наступного запуску"), QStringLiteral("&Ок"), QStringLiteral("С&касувати")}},
    {[](const QString &) -> std::unique_ptr<QWidget> {
         // The word searched for appears in both lists as &quot;слово&quot;, because the label
         // holds rich text. It must come through a switch untouched while the sentences around it
         // change.
         return std::make_unique<TF_SearchNotFound>(TF_SearchNotFound::Kind::QuickSearch, QStringLiteral("слово"), QStringLiteral("Tovira"));
     },
     [](const QWidget *w) { return labelTexts(w) + buttonTexts(w); },
     {QStringLiteral("В данном разделе документ:"), QStringLiteral("<b>&quot;слово&quot;</b>"), QStringLiteral("не найден."),
      QStringLiteral("Попробуйте провести поиск по всей базе."), QStringLiteral("<a href=\"form\">Перейти на форму поиска.</a>"),
      QStringLiteral("Воспользуйтесь нашими <a href=\"advice\">рекомендациями</a> для более эффективного поиска."), QStringLiteral("Ok")},
     {QStringLiteral("У цьому розділі документ:"), QStringLiteral("<b>&quot;слово&quot;</b>"), QStringLiteral("не знайдено."),
      QStringLiteral("Спробуйте провести пошук по всій базі."), QStringLiteral("<a href=\"form\">Перейти до форми пошуку.</a>"),
      QStringLiteral("Скористайтеся нашими <a href=\"advice\">рекомендаціями</a> для ефективнішого пошуку."), QStringLiteral("Ok")}},
};

} // namespace

// Each case that switches makes its own TInterfaceLanguage on the stack. Its destructor takes the
// translations out again, so the next case starts from the bare source texts.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void russianAndUkrainianComeFirst();
    void switchingInstallsOneTranslation();
    void qtTextsFollowTheLanguage();
    void openWindowsFollowTheLanguage_data();
    void openWindowsFollowTheLanguage();
};

void TestInterfaceLanguage::russianAndUkrainianComeFirst()
{
    // Settings files store these numbers: 0 Russian, 1 Ukrainian.
    const QStringList codes = TInterfaceLanguage::codes();
    // Guards the comparison below, which needs two entries to cut out.
    QVERIFY(codes.size() >= 2);
    QCOMPARE(codes.mid(0, 2), (QStringList {QStringLiteral("ru"), QStringLiteral("uk")}));
    // The last valid number is one less than the count: 1 if there are just the two codes.
    QCOMPARE(TInterfaceLanguage::lastLanguage(), int(codes.size()) - 1);
    // A set drops duplicates, so the sizes agree only when no code occurs twice.
    QCOMPARE(codes.size(), QSet<QString>(codes.cbegin(), codes.cend()).size());
}

// Walks one object through valid, repeated and invalid numbers, looking up a real text after the
// steps to see which translation answers.
void TestInterfaceLanguage::switchingInstallsOneTranslation()
{
    // The lookup runs anew at each call and so shows the state of that moment. With no translation
    // installed it gives back the source text, which is Russian.
    const auto exitTitle = [] { return QCoreApplication::translate("TF_Exit", "Выход"); };
    QCOMPARE(exitTitle(), QStringLiteral("Выход"));
    {
        TInterfaceLanguage language;
        QCOMPARE(language.language(), 0);
        QVERIFY(language.setLanguage(1));
        QCOMPARE(language.language(), 1);
        QCOMPARE(exitTitle(), QStringLiteral("Вихід"));
        // Again the same language: nothing changes.
        QVERIFY(language.setLanguage(1));
        QCOMPARE(exitTitle(), QStringLiteral("Вихід"));
        // A number without a translation leaves the Russian texts, not the previous language.
        QVERIFY(!language.setLanguage(TInterfaceLanguage::lastLanguage() + 1));
        // The refused call still changes the state: from 1 it falls back to 0.
        QCOMPARE(language.language(), 0);
        QCOMPARE(exitTitle(), QStringLiteral("Выход"));
        QVERIFY(!language.setLanguage(-1));
        QCOMPARE(exitTitle(), QStringLiteral("Выход"));
        QVERIFY(language.setLanguage(1));
        QVERIFY(language.setLanguage(0));
        QCOMPARE(exitTitle(), QStringLiteral("Выход"));
        // Leaves Ukrainian installed on purpose. Ending the block in Russian would make the check
        // after it pass even if the destructor removed nothing.
        QVERIFY(language.setLanguage(1));
    }
    // The translation goes with its owner.
    QCOMPARE(exitTitle(), QStringLiteral("Выход"));
}

// Qt's source texts are English, unlike the program's, so here Russian needs a translation of its
// own and "no translation" can be told from "Russian".
void TestInterfaceLanguage::qtTextsFollowTheLanguage()
{
    // The print dialog's title, as Qt's own dialogs word it.
    const auto printTitle = [] { return QCoreApplication::translate("QPrintDialog", "Print"); };
    QCOMPARE(printTitle(), QStringLiteral("Print"));
    {
        TInterfaceLanguage language;
        // Constructing the object is enough: language 0 is in force for Qt's texts before any
        // setLanguage() call.
        QCOMPARE(printTitle(), QStringLiteral("Печать"));
        QVERIFY(language.setLanguage(1));
        QCOMPARE(printTitle(), QStringLiteral("Друк"));
        QVERIFY(!language.setLanguage(TInterfaceLanguage::lastLanguage() + 1));
        // The fallback from Ukrainian lands on the Russian wording, not on Qt's English.
        QCOMPARE(printTitle(), QStringLiteral("Печать"));
        QVERIFY(language.setLanguage(1));
        QVERIFY(language.setLanguage(0));
        QCOMPARE(printTitle(), QStringLiteral("Печать"));
    }
    QCOMPARE(printTitle(), QStringLiteral("Print"));
}

void TestInterfaceLanguage::openWindowsFollowTheLanguage_data()
{
    QTest::addColumn<int>("window");
    // Paired with s_windows by position. The static_assert catches a missing or extra name, but
    // not two that are swapped.
    const char *names[] = {"exit question", "yes/no question", "splash", "base choice", "base folder", "nothing found in a list"};
    static_assert(std::size(names) == std::size(s_windows));
    for (int i = 0; i < int(std::size(names)); ++i) {
        QTest::newRow(names[i]) << i;
    }
}

// Opens the window first and switches afterwards, so the texts can only change if the window
// itself reacts to the switch.
void TestInterfaceLanguage::openWindowsFollowTheLanguage()
{
    QFETCH(int, window);
    const WindowCase &shown = s_windows[window];
    // Declared before the window, so it is destroyed after it and the path stays valid for as long
    // as the window lives.
    TestFolder folder;
    const std::unique_ptr<QWidget> open = shown.make(folder.path());
    open->show();
    // No TInterfaceLanguage exists yet, so these are the source texts.
    QCOMPARE(shown.texts(open.get()), shown.russian);
    TInterfaceLanguage language;
    QVERIFY(language.setLanguage(1));
    QVERIFY(open->isVisible());
    // No event loop runs in between: the new texts must be in place when setLanguage() returns.
    QCOMPARE(shown.texts(open.get()), shown.ukrainian);
    QVERIFY(language.setLanguage(0));
    // Going back must work as well, so a window may not keep texts from its first translation.
    QCOMPARE(shown.texts(open.get()), shown.russian);
}

// The windows need a full application object, which this macro creates. The moc file is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
