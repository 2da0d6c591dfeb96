// The interface themes: what each stored number puts in force (the desktop's hints forced), that
// the palettes read, and that applying a theme reaches open windows and their pages.

#include <settings/pagecolours.h>
#include <settings/themes.h>
#include <viewer/htmlview.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {

QString hex(const QColor &colour)
{
    return colour.name().mid(1).toUpper();
}

TThemes::TDesktopHints hints(const QString &gtkTheme, const QString &scheme = QString(), const QString &gtkName = QString(),
                             bool paletteDark = false)
{
    return {gtkTheme, scheme, gtkName, paletteDark};
}

} // namespace

Q_DECLARE_METATYPE(TThemes::TDesktopHints)

class TestThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapping_data();
    void mapping();
    void applyingReachesOpenWindows();
    void pagesOfAViewFollowItsPalette();
};

void TestThemes::mapping_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<TThemes::TDesktopHints>("desktop");
    QTest::addColumn<bool>("dark");

    for (int key = 0; key < TThemes::Count; ++key) {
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
    QTest::newRow("follow: GTK_THEME light over a dark scheme")
        << follow << hints(QStringLiteral("Adwaita"), QStringLiteral("'prefer-dark'")) << false;
    QTest::newRow("follow: color-scheme prefer-dark") << follow << hints(QString(), QStringLiteral("'prefer-dark'")) << true;
    QTest::newRow("follow: color-scheme prefer-light over a dark theme name")
        << follow << hints(QString(), QStringLiteral("'prefer-light'"), QStringLiteral("'Adwaita-dark'")) << false;
    QTest::newRow("follow: default scheme, dark theme name")
        << follow << hints(QString(), QStringLiteral("'default'"), QStringLiteral("'Adwaita-dark'")) << true;
    QTest::newRow("follow: default scheme, light theme name")
        << follow << hints(QString(), QStringLiteral("'default'"), QStringLiteral("'Adwaita'")) << false;
    QTest::newRow("follow: a dark platform palette") << follow << hints(QString(), QString(), QString(), true) << true;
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
    QCOMPARE(p.color(QPalette::Window).lightness() < 128, dark);
    QCOMPARE(p.color(QPalette::Base).lightness() < 128, dark);
    // Every palette reads: text on its window, its fields, its buttons and its selection.
    const QString window = hex(p.color(QPalette::Window));
    QVERIFY2(PageColours::contrast(hex(p.color(QPalette::WindowText)), window) >= 7.0, qPrintable(window));
    QVERIFY(PageColours::contrast(hex(p.color(QPalette::Text)), hex(p.color(QPalette::Base))) >= 7.0);
    QVERIFY(PageColours::contrast(hex(p.color(QPalette::ButtonText)), hex(p.color(QPalette::Button))) >= 7.0);
    // A selection is a state, not running text: the large-text ratio, which Qt's own standard palette meets.
    QVERIFY(PageColours::contrast(hex(p.color(QPalette::HighlightedText)), hex(p.color(QPalette::Highlight))) >= 3.0);
    QVERIFY(PageColours::contrast(hex(p.color(QPalette::Disabled, QPalette::Text)), hex(p.color(QPalette::Base)))
            < PageColours::contrast(hex(p.color(QPalette::Text)), hex(p.color(QPalette::Base))));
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

    QVERIFY(TThemes::apply(TThemes::Dark));
    const QPalette dark = TThemes::look(TThemes::Dark, {}).Palette;
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    // The windows hear of it through the event loop.
    QTRY_COMPARE(window.palette().color(QPalette::Window), dark.color(QPalette::Window));
    QCOMPARE(edit->palette().color(QPalette::Base), dark.color(QPalette::Base));
    QCOMPARE(edit->palette().color(QPalette::Text), dark.color(QPalette::Text));

    // A window opened afterwards gets it too, and the next theme replaces it everywhere.
    QWidget later;
    QCOMPARE(later.palette().color(QPalette::Window), dark.color(QPalette::Window));
    QVERIFY(!TThemes::apply(3));
    const QPalette flat = TThemes::look(3, {}).Palette;
    QTRY_COMPARE(window.palette().color(QPalette::Window), flat.color(QPalette::Window));
    QCOMPARE(edit->palette().color(QPalette::Base), flat.color(QPalette::Base));
    QCOMPARE(later.palette().color(QPalette::Button), flat.color(QPalette::Button));
}

void TestThemes::pagesOfAViewFollowItsPalette()
{
    TThemes::apply(0);
    HtmlView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &HtmlView::documentLoaded);
    view.navigate(QStringLiteral("about:<html><body><p>Справка</p></body></html>"));
    QVERIFY(loaded.wait(15000));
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
    QCOMPARE(rootClass(), QStringLiteral("tovira-dark"));

    TThemes::apply(2);
    QTRY_VERIFY(!view.darkPages());
    QTRY_COMPARE(rootClass(), QString());
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
