// The interface themes: what each stored number puts in force (the desktop's hints forced), that
// the palettes read, and that applying a theme reaches open windows and their pages.

#include <settings/pagecolours.h>
#include <settings/themes.h>
#include <viewer/htmlview.h>

#include <QApplication>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Checks the themes at two levels: TThemes::look() as a mapping from a number and desktop hints to
// a style and palette, and TThemes::apply() as it changes the running application, its widgets and
// the pages in an HtmlView. Colours go to PageColours::contrast as bare upper-case digits, so
// #1e2228 becomes 1E2228. The applied theme is shared by all tests in the process, so those that
// show or draw widgets apply the one they need themselves. Open windows and pages hear of a change
// through the event loop, which is why checks after apply() often wait.
QString hex(const QColor &colour)
{
    return colour.name().mid(1).toUpper();
}

// Hints left out stay empty or false, meaning that the desktop says nothing there. The rows below
// show the precedence: the first argument outranks the scheme, and the scheme outranks the theme
// name.
TThemes::TDesktopHints hints(const QString &gtkTheme, const QString &scheme = QString(), const QString &gtkName = QString(),
                             bool paletteDark = false)
{
    return {gtkTheme, scheme, gtkName, paletteDark};
}

} // namespace

// Lets the struct be a test data column, which Qt carries in its metatype system. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(TThemes::TDesktopHints)

class TestThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapping_data();
    void mapping();
    void applyingReachesOpenWindows();
    void pagesOfAViewFollowItsPalette();
    void checkBoxesShowOnEveryTheme_data();
    void checkBoxesShowOnEveryTheme();
    void lightPagesAreDarkenedOnlyWhereAsked_data();
    void lightPagesAreDarkenedOnlyWhereAsked();
};

void TestThemes::mapping_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<TThemes::TDesktopHints>("desktop");
    QTest::addColumn<bool>("dark");

    for (int key = 0; key < TThemes::Count; ++key) {
        // The one number whose result depends on the hints gets its own rows below. Each other
        // number gets two rows with the same expected value, which shows that the desktop has no
        // say.
        if (key != TThemes::FollowDesktop) {
            // A light desktop changes none of them, a dark one none either.
            QTest::addRow("%d on a light desktop", key) << key << hints(QString()) << (key == TThemes::Dark);
            QTest::addRow("%d on a dark desktop", key) << key << hints(QStringLiteral("Adwaita:dark")) << (key == TThemes::Dark);
        }
    }
    const int follow = TThemes::FollowDesktop;
    QTest::newRow("follow: nothing known") << follow << hints(QString()) << false;
    QTest::newRow("follow: GTK_THEME dark variant") << follow << hints(QStringLiteral("Adwaita:dark")) << true;
    QTest::newRow("follow: GTK_THEME a dark theme") << follow << hints(QStringLiteral("Adwaita-dark")) << true;
    // A GTK_THEME that is set decides alone: Adwaita is light, so the scheme's wish for dark is
    // not followed.
    QTest::newRow("follow: GTK_THEME light over a dark scheme")
        << follow << hints(QStringLiteral("Adwaita"), QStringLiteral("'prefer-dark'")) << false;
    // The inner single quotes are part of the value handed over, so look() has to cope with them.
    QTest::newRow("follow: color-scheme prefer-dark") << follow << hints(QString(), QStringLiteral("'prefer-dark'")) << true;
    QTest::newRow("follow: color-scheme prefer-light over a dark theme name")
        << follow << hints(QString(), QStringLiteral("'prefer-light'"), QStringLiteral("'Adwaita-dark'")) << false;
    // The scheme 'default' expresses no preference, so the theme name decides, dark here and light
    // in the next row.
    QTest::newRow("follow: default scheme, dark theme name")
        << follow << hints(QString(), QStringLiteral("'default'"), QStringLiteral("'Adwaita-dark'")) << true;
    QTest::newRow("follow: default scheme, light theme name")
        << follow << hints(QString(), QStringLiteral("'default'"), QStringLiteral("'Adwaita'")) << false;
    QTest::newRow("follow: a dark platform palette") << follow << hints(QString(), QString(), QString(), true) << true;
    // Numbers outside the known range, too large or negative, must behave as FollowDesktop: 42
    // turns dark with the dark hint, -1 stays light with none.
    QTest::newRow("an unknown number follows the desktop") << 42 << hints(QStringLiteral("Adwaita:dark")) << true;
    QTest::newRow("a negative number follows the desktop") << -1 << hints(QString()) << false;
}

void TestThemes::mapping()
{
    QFETCH(int, key);
    QFETCH(TThemes::TDesktopHints, desktop);
    QFETCH(bool, dark);

    const TThemes::TLook look = TThemes::look(key, desktop);
    QCOMPARE(look.Style, QStringLiteral("Fusion"));
    QCOMPARE(look.Dark, dark);
    const QPalette &p = look.Palette;
    // Lightness runs from 0 to 255, so 128 splits it in the middle. Window and fields must both
    // lie on the side that Dark announces.
    QCOMPARE(p.color(QPalette::Window).lightness() < 128, dark);
    QCOMPARE(p.color(QPalette::Base).lightness() < 128, dark);
    // Every palette reads: text on its window, its fields, its buttons and its selection.
    const QString window = hex(p.color(QPalette::Window));
    // 7:1 is the enhanced contrast ratio of WCAG for running text. The window colour is printed on
    // failure to tell which palette fell short.
    QVERIFY2(PageColours::contrast(hex(p.color(QPalette::WindowText)), window) >= 7.0, qPrintable(window));
    QVERIFY(PageColours::contrast(hex(p.color(QPalette::Text)), hex(p.color(QPalette::Base))) >= 7.0);
    QVERIFY(PageColours::contrast(hex(p.color(QPalette::ButtonText)), hex(p.color(QPalette::Button))) >= 7.0);
    // A selection is a state, not running text: the large-text ratio, which Qt's own standard palette meets.
    QVERIFY(PageColours::contrast(hex(p.color(QPalette::HighlightedText)), hex(p.color(QPalette::Highlight))) >= 3.0);
    // Disabled text must stand out less than enabled text on the same field, or the two states
    // could not be told apart.
    QVERIFY(PageColours::contrast(hex(p.color(QPalette::Disabled, QPalette::Text)), hex(p.color(QPalette::Base)))
            < PageColours::contrast(hex(p.color(QPalette::Text)), hex(p.color(QPalette::Base))));
    // This also runs for 42 and -1, so unknown numbers need a name too.
    QVERIFY(TThemes::name(key) != nullptr);
}

void TestThemes::applyingReachesOpenWindows()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    layout->addWidget(edit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The return value tells whether the theme put in force is dark: true here, false for theme 3
    // below.
    QVERIFY(TThemes::apply(TThemes::Dark));
    const QPalette dark = TThemes::look(TThemes::Dark, {}).Palette;
    // The application's style is a proxy wrapped around Fusion, so the name has to be asked of the
    // base style.
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
    // The windows hear of it through the event loop.
    QTRY_COMPARE(window.palette().color(QPalette::Window), dark.color(QPalette::Window));
    QCOMPARE(edit->palette().color(QPalette::Base), dark.color(QPalette::Base));
    QCOMPARE(edit->palette().color(QPalette::Text), dark.color(QPalette::Text));

    // A window opened afterwards gets it too, and the next theme replaces it everywhere.
    QWidget later;
    // No wait is needed: a widget made after apply() takes the application's palette from the
    // start.
    QCOMPARE(later.palette().color(QPalette::Window), dark.color(QPalette::Window));
    QVERIFY(!TThemes::apply(3));
    const QPalette flat = TThemes::look(3, {}).Palette;
    QTRY_COMPARE(window.palette().color(QPalette::Window), flat.color(QPalette::Window));
    QCOMPARE(edit->palette().color(QPalette::Base), flat.color(QPalette::Base));
    // This window is never shown, so the check covers hidden widgets as well as open ones.
    QCOMPARE(later.palette().color(QPalette::Button), flat.color(QPalette::Button));
}

void TestThemes::pagesOfAViewFollowItsPalette()
{
    // Starts from a light theme whatever the test before it left applied.
    TThemes::apply(0);
    HtmlView view;
    view.resize(400, 300);
    view.show();
    // Connected before navigate(), so the signal cannot be missed. Each wait() below needs a
    // further emission, so the second one waits for the second page.
    QSignalSpy loaded(&view, &HtmlView::documentLoaded);
    view.navigate(QStringLiteral("about:<html><body><p>Справка</p></body></html>"));
    QVERIFY(loaded.wait(15000));
    // The script answers through a callback, so the lambda runs the event loop until it has come,
    // for at most five seconds. A timeout gives a text of its own, because an empty string is a
    // valid answer: a root element without a class.
    const auto rootClass = [&view] {
        QString value = QStringLiteral("?");
        bool answered = false;
        view.runScript(QStringLiteral("document.documentElement.className"), &view, [&](const QVariant &result) {
            value = result.toString();
            answered = true;
        });
        if (!QTest::qWaitFor([&] { return answered; }, 5000)) {
            return QStringLiteral("no answer");
        }
        return value;
    };
    QVERIFY(!view.darkPages());
    QCOMPARE(rootClass(), QString());

    // The page shown turns dark at once, and so does the next one.
    TThemes::apply(TThemes::Dark);
    QTRY_VERIFY(view.darkPages());
    QTRY_COMPARE(rootClass(), QStringLiteral("tovira-dark"));
    view.navigate(QStringLiteral("about:<html><body><p>Другая</p></body></html>"));
    QVERIFY(loaded.wait(15000));
    // Compared without retrying: the class must be in place by the time documentLoaded is emitted,
    // not some time after.
    QCOMPARE(rootClass(), QStringLiteral("tovira-dark"));

    TThemes::apply(2);
    QTRY_VERIFY(!view.darkPages());
    // Going back to light has to take the class off the page already shown, leaving the attribute
    // empty.
    QTRY_COMPARE(rootClass(), QString());
}

void TestThemes::checkBoxesShowOnEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("standard") << 0;
    QTest::newRow("dark") << int(TThemes::Dark);
}

void TestThemes::checkBoxesShowOnEveryTheme()
{
    QFETCH(int, theme);
    TThemes::apply(theme);
    QCheckBox box(QStringLiteral("Закон"));
    // The box is never shown or laid out, so it gets its natural size here before it is drawn.
    box.resize(box.sizeHint());
    QStyleOptionButton option;
    option.initFrom(&box);
    // The style is asked where it draws the indicator, so that the caption's pixels do not count
    // as contrast.
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QImage image = box.grab().toImage();
    // An empty box must stand out of the window it is drawn on.
    const int window = box.palette().color(QPalette::Window).lightness();
    // The largest difference in lightness from the window, in either direction, so a dark frame on
    // a light window and a light frame on a dark one both count.
    int most = 0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
            most = qMax(most, qAbs(QColor(image.pixel(x, y)).lightness() - window));
        }
    }
    QVERIFY2(most >= 45, qPrintable(QString::number(most))); // Fusion's light frame: about 50
    // Puts the standard theme back for the tests that follow.
    TThemes::apply(0);
}

void TestThemes::lightPagesAreDarkenedOnlyWhereAsked_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("darken");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("turned");

    const QString light = QStringLiteral("<html><body bgcolor=#FFFFFF><p>Текст</p><img src='x.png'></body></html>");
    const QString plain = QStringLiteral("<html><body><p>Текст</p></body></html>");
    const QString dark = QStringLiteral("<html><body bgcolor=#1E2228 text=#E6E6E6><p>Текст</p></body></html>");
    // Apart from the class this page equals the plain one, so the class alone must keep it from
    // being turned.
    const QString own = QStringLiteral("<html class='tovira-own-colours'><body><p>Текст</p></body></html>");
    QTest::newRow("dark view, a white page") << int(TThemes::Dark) << true << light << true;
    QTest::newRow("dark view, a page without colours") << int(TThemes::Dark) << true << plain << true;
    QTest::newRow("dark view, a dark page stays") << int(TThemes::Dark) << true << dark << false;
    QTest::newRow("dark view, a page of its own colours stays") << int(TThemes::Dark) << true << own << false;
    QTest::newRow("dark view, not asked") << int(TThemes::Dark) << false << light << false;
    // A light view leaves the page alone even when asked, so both the dark theme and the request
    // are needed.
    QTest::newRow("light view, asked") << 2 << true << light << false;
}

void TestThemes::lightPagesAreDarkenedOnlyWhereAsked()
{
    QFETCH(int, theme);
    QFETCH(bool, darken);
    QFETCH(QString, page);
    QFETCH(bool, turned);

    TThemes::apply(theme);
    HtmlView view;
    view.resize(400, 300);
    view.show();
    // Set before navigate(), so that the page is loaded with the choice already made.
    view.setDarkensLightPages(darken);
    QSignalSpy loaded(&view, &HtmlView::documentLoaded);
    view.navigate(QStringLiteral("about:") + page);
    QVERIFY(loaded.wait(15000));
    const auto ask = [&view](const QString &script) {
        QVariant value;
        bool answered = false;
        view.runScript(script, &view, [&](const QVariant &result) {
            value = result;
            answered = true;
        });
        return QTest::qWaitFor([&] { return answered; }, 5000) ? value : QVariant(QStringLiteral("no answer"));
    };
    // Each retry evaluates the whole expression again, so the script is run anew until the class
    // has the expected state.
    QTRY_COMPARE(ask(QStringLiteral("document.documentElement.classList.contains('tovira-turned')")).toBool(), turned);
    // Turned on the screen only: printed, the page is as written.
    QCOMPARE(ask(QStringLiteral("getComputedStyle(document.documentElement).filter === 'none'")).toBool(), !turned);
    // A rule that mentions the class must be a media rule for the screen; other rules pass. The
    // text of a media rule includes the rules nested in it, so looking at the top level of each
    // sheet is enough.
    QVERIFY(ask(QStringLiteral("Array.from(document.styleSheets).every(sheet => Array.from(sheet.cssRules).every("
                               "rule => !rule.cssText.includes('tovira-turned') || rule.media && rule.media.mediaText === 'screen'))"))
                .toBool());
    TThemes::apply(0);
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
