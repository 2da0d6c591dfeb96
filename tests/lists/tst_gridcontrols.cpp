// The list window's grid as a user meets it: rows as tall as their titles, columns that fill the
// window with captions that fit in either language, the sort marks of the header and the sort
// menu, and the keys and the mouse.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <lists/gridrowheights.h>
#include <lists/listcomposer.h>
#include <lists/listsortmenu.h>
#include <lists/tf_gridform.h>
#include <settings/settings.h>

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using Model = TDocumentListModel;

class TestGridControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsGrowToTheirTitles_data();
    void rowsGrowToTheirTitles();
    void onlyTheRowsOnScreenAreRead();
    void columnsFillTheWindow_data();
    void columnsFillTheWindow();
    void sortMarks_data();
    void sortMarks();
    void keys_data();
    void keys();
    void mouseEnteringTakesTheFocus_data();
    void mouseEnteringTakesTheFocus();

private:
    TListQuery query(int kind, int id) const;
    std::unique_ptr<TF_GridForm> form(int kind, int id, int first = 0, int width = 1000);

    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    QVector<int> m_all; // every document of the list of the whole base, in its order
};

namespace {

const QString s_short = QStringLiteral("Коротка назва");

QString repeated(int times)
{
    QStringList words;
    for (int i = 0; i < times; ++i) {
        words << QStringLiteral("Про затвердження порядку ведення державного реєстру");
    }
    return words.join(QLatin1Char(' '));
}

// The sort menu's item of a field.
QString sortItem(int field)
{
    const char *const names[] = {
        "",           "",          "msActual_old", "msAuthor_old", "msType_old", "msName_old", "msName_ru", "msDateMO_old", "msRegMO_old",
        "msDate_old", "msReg_old", "msSpecial_old"};
    return field >= 0 && field < int(std::size(names)) ? QLatin1String(names[field]) : QString();
}

} // namespace

void TestGridControls::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 400);
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    TDocumentList whole(*m_dm, query(0, 99998));
    whole.open();
    m_all = whole.keys();
    QVERIFY(m_all.size() > 100);
    // A short title, one of a few lines and one as long as a title can be (more than ten lines in a
    // narrow window) at the top of the list; long ones at its end.
    QList<std::pair<int, QString>> titles = {{m_all.at(0), s_short}, {m_all.at(1), repeated(2)}, {m_all.at(2), repeated(9)}};
    // The rows that share the screen with the last one are taller than one line each.
    for (qsizetype i = m_all.size() - 40; i < m_all.size() - 1; ++i) {
        titles.append({m_all.at(i), repeated(4)});
    }
    titles.append({m_all.last(), repeated(9)});
    Fb::Statement write(m_dm->T_MAIN_W, QStringLiteral("update ARTICLES set NAME = ?NAME, NAME_RU = ?NAME where ID = ?ID"));
    write.setCommitAfterExecute(true);
    for (const auto &[id, title] : titles) {
        write.bind(QStringLiteral("ID"), id);
        write.bind(QStringLiteral("NAME"), title);
        write.execute();
    }
}

TListQuery TestGridControls::query(int kind, int id) const
{
    TListRequest request;
    request.Kind = kind;
    request.Id = id;
    request.Name = QStringLiteral("Список");
    TListContext context;
    context.dateMod = m_dm->ReadBaseInfo().DateMod;
    context.adminMode = true; // the section 99998 lists every document then
    context.baseId = QStringLiteral("TOVIRA-DEMO");
    return TListComposer(*m_dm, context).compose(request);
}

// `first` above 0: the list read lazily, only that many identifiers at first.
std::unique_ptr<TF_GridForm> TestGridControls::form(int kind, int id, int first, int width)
{
    auto list = std::make_unique<TDocumentList>(*m_dm, query(kind, id));
    if (first > 0) {
        list->openFirst(first);
    } else {
        list->open();
    }
    auto result = std::make_unique<TF_GridForm>(std::move(list), *m_settings, DataLanguage::Russian);
    result->resize(width, 700);
    result->show();
    if (!QTest::qWaitForWindowExposed(result.get())) {
        return nullptr;
    }
    result->fitToTitles();
    return result;
}

void TestGridControls::rowsGrowToTheirTitles_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected"); // "least", "more" (between the least and the most) or "most"
    QTest::newRow("standard, short title: one line") << 0 << 0 << QStringLiteral("least");
    QTest::newRow("standard, a few lines") << 0 << 1 << QStringLiteral("more");
    QTest::newRow("standard, a long title: ten lines") << 0 << 2 << QStringLiteral("most");
    QTest::newRow("extended, short title: two lines") << 1 << 0 << QStringLiteral("most");
    QTest::newRow("extended, a long title: two lines") << 1 << 2 << QStringLiteral("most");
}

void TestGridControls::rowsGrowToTheirTitles()
{
    QFETCH(int, view);
    QFETCH(int, row);
    QFETCH(QString, expected);
    m_settings->store().remove(QStringLiteral("View"));
    auto grid = form(0, 99998, 0, 800);
    QVERIFY(grid);
    grid->applyView(view);
    grid->fitToTitles();
    QTableView *table = grid->grid();
    QCOMPARE(grid->model()->list().keys().at(row), m_all.at(row));
    const auto *heights = table->findChild<TGridRowHeights *>();
    QVERIFY(heights);
    const int least = heights->heightOfLines(view == 1 ? 2 : 1);
    const int most = heights->heightOfLines(view == 1 ? 2 : 10);
    QVERIFY(most > least || view == 1);
    QTRY_VERIFY(table->rowHeight(row) >= least);
    const int height = table->rowHeight(row);
    if (expected == QLatin1String("least")) {
        QCOMPARE(height, least);
    } else if (expected == QLatin1String("most")) {
        QCOMPARE(height, most);
    } else {
        QVERIFY2(height > least && height < most, qPrintable(QStringLiteral("%1 not within (%2, %3)").arg(height).arg(least).arg(most)));
    }
    // A window twice as wide needs fewer lines for the same title.
    if (expected == QLatin1String("more")) {
        grid->resize(2000, 700);
        QTRY_VERIFY(table->rowHeight(row) < height);
    }
}

void TestGridControls::onlyTheRowsOnScreenAreRead()
{
    // A list read lazily: its rows' heights come from the rows shown, never from every row.
    auto grid = form(0, 99998, 25);
    QVERIFY(grid);
    grid->model()->fetchAll();
    const int rows = grid->model()->rowCount();
    QCOMPARE(rows, m_all.size());
    grid->fitToTitles();
    QTest::qWait(50);
    QVERIFY2(grid->model()->list().pageReads() <= 1, qPrintable(QString::number(grid->model()->list().pageReads())));
    QTableView *table = grid->grid();
    QCOMPARE(table->rowHeight(rows - 1), table->verticalHeader()->defaultSectionSize());
    QVERIFY(table->rowHeight(2) > table->verticalHeader()->defaultSectionSize());
}

void TestGridControls::columnsFillTheWindow_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("russianTitles");
    QTest::newRow("standard, Russian, 1000") << 0 << 0 << 1000 << false;
    QTest::newRow("standard, Ukrainian, 1000") << 0 << 1 << 1000 << false;
    QTest::newRow("standard, Ukrainian, both titles") << 0 << 1 << 1400 << true;
    QTest::newRow("standard, Ukrainian, 1600") << 0 << 1 << 1600 << false;
    QTest::newRow("extended, Ukrainian, 1000") << 1 << 1 << 1000 << false;
    QTest::newRow("extended, Russian, 1600, both titles") << 1 << 0 << 1600 << true;
}

void TestGridControls::columnsFillTheWindow()
{
    QFETCH(int, view);
    QFETCH(int, language);
    QFETCH(int, width);
    QFETCH(bool, russianTitles);
    m_settings->store().remove(QStringLiteral("View"));
    auto grid = form(0, 99998, 0, width);
    QVERIFY(grid);
    grid->applyView(view);
    QTableView *table = grid->grid();
    QHeaderView *header = table->horizontalHeader();
    if (russianTitles) {
        // Shown from the columns menu: the two titles share the room.
        grid->setColumnShown(view == 1 ? int(Model::BandNameRu) : int(Model::NameRu), true);
        QTRY_COMPARE(header->length(), table->viewport()->width());
    }
    // Switched while the window is open: the captions change and the columns follow.
    TInterfaceLanguage interfaceLanguage;
    QVERIFY(interfaceLanguage.setLanguage(language));
    QTRY_COMPARE(header->length(), table->viewport()->width());
    QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) {
            continue;
        }
        const QString caption = table->model()->headerData(column, Qt::Horizontal).toString();
        int needed = header->fontMetrics().horizontalAdvance(caption) + 2 * margin;
        if (column == header->sortIndicatorSection()) {
            needed += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        }
        QVERIFY2(header->sectionSize(column) >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(caption).arg(header->sectionSize(column)).arg(needed)));
    }
    const int title = view == 1 ? int(Model::BandName) : int(Model::Name);
    QVERIFY(header->sectionSize(title) >= width / 4);
    // A narrower window: the titles give up the room, the others keep theirs.
    const int others = header->length() - header->sectionSize(title)
        - (russianTitles ? header->sectionSize(view == 1 ? int(Model::BandNameRu) : int(Model::NameRu)) : 0);
    grid->resize(width - 200, 700);
    QTRY_COMPARE(header->length(), table->viewport()->width());
    const int othersAfter = header->length() - header->sectionSize(title)
        - (russianTitles ? header->sectionSize(view == 1 ? int(Model::BandNameRu) : int(Model::NameRu)) : 0);
    QCOMPARE(othersAfter, others);
    grid->applyView(0);
}

void TestGridControls::sortMarks_data()
{
    // Steps: "h:FIELD" a header click on the field's column, "m:FIELD" its sort-menu item, "v:VIEW"
    // the other view chosen.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("field"); // -1: nothing marked
    QTest::addColumn<int>("order");
    const int asc = Qt::AscendingOrder;
    const int desc = Qt::DescendingOrder;
    QTest::newRow("catalog list: by adoption date, newest first") << 0 << 99998 << QStringList() << int(Model::DateVed) << desc;
    QTest::newRow("personal folder: nothing marked") << 3 << 2 << QStringList() << -1 << asc;
    QTest::newRow("menu item: ascending") << 0 << 99998 << QStringList {QStringLiteral("m:%1").arg(Model::Name)} << int(Model::Name) << asc;
    QTest::newRow("menu item again: descending")
        << 0 << 99998 << QStringList {QStringLiteral("m:%1").arg(Model::Name), QStringLiteral("m:%1").arg(Model::Name)} << int(Model::Name)
        << desc;
    QTest::newRow("menu item a third time: ascending")
        << 0 << 99998
        << QStringList {QStringLiteral("m:%1").arg(Model::Name), QStringLiteral("m:%1").arg(Model::Name),
                        QStringLiteral("m:%1").arg(Model::Name)}
        << int(Model::Name) << asc;
    QTest::newRow("menu on the date, sorted descending: ascending")
        << 0 << 99998 << QStringList {QStringLiteral("m:%1").arg(Model::DateVed)} << int(Model::DateVed) << asc;
    QTest::newRow("menu, then the header of that column")
        << 0 << 99998 << QStringList {QStringLiteral("m:%1").arg(Model::Author), QStringLiteral("h:%1").arg(Model::Author)}
        << int(Model::Author) << desc;
    QTest::newRow("header, then another header")
        << 0 << 99998 << QStringList {QStringLiteral("h:%1").arg(Model::Author), QStringLiteral("h:%1").arg(Model::NumberVed)}
        << int(Model::NumberVed) << asc;
    QTest::newRow("extended view keeps the mark")
        << 0 << 99998
        << QStringList {QStringLiteral("h:%1").arg(Model::NumberVed), QStringLiteral("h:%1").arg(Model::NumberVed), QStringLiteral("v:1")}
        << int(Model::NumberVed) << desc;
    QTest::newRow("and back to the standard view")
        << 0 << 99998 << QStringList {QStringLiteral("m:%1").arg(Model::DocType), QStringLiteral("v:1"), QStringLiteral("v:0")}
        << int(Model::DocType) << asc;
    QTest::newRow("the date, marked in the extended view")
        << 0 << 99998 << QStringList {QStringLiteral("v:1")} << int(Model::DateVed) << desc;
}

void TestGridControls::sortMarks()
{
    QFETCH(int, kind);
    QFETCH(int, section);
    QFETCH(QStringList, steps);
    QFETCH(int, field);
    QFETCH(int, order);
    m_settings->store().remove(QStringLiteral("View"));
    auto grid = form(kind, section);
    QVERIFY(grid);
    QHeaderView *header = grid->grid()->horizontalHeader();
    const auto columnOf = [&grid](int f) { return grid->model()->extended() ? Model::bandOfField(Model::Field(f)) : f; };
    // The context menu as the user opens it; the item is taken from its "Сортировка" submenu.
    const auto sortMenu = [&grid](const std::function<void(QMenu *)> &use) {
        bool used = false;
        QTimer::singleShot(0, grid.get(), [&] {
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QMenu *sort = popup ? popup->findChild<QMenu *>(QStringLiteral("mSort")) : nullptr;
            if (popup) {
                popup->close();
            }
            if (sort) {
                use(sort);
                used = true;
            }
        });
        Q_EMIT grid->grid()->customContextMenuRequested(QPoint(20, 40));
        return used;
    };
    for (const QString &step : std::as_const(steps)) {
        const int value = step.mid(2).toInt();
        if (step.startsWith(QLatin1String("h:"))) {
            // A real click: the header flips its own mark before it tells of the click.
            const int column = columnOf(value);
            const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        } else if (step.startsWith(QLatin1String("m:"))) {
            QVERIFY(sortMenu([&](QMenu *sort) {
                QAction *action = sort->findChild<QAction *>(sortItem(value));
                QVERIFY(action);
                action->trigger();
            }));
        } else {
            grid->applyView(value);
        }
        QTRY_VERIFY(grid->model()->list().complete());
    }
    QCOMPARE(grid->sortState().field().has_value(), field >= 0);
    QCOMPARE(header->sortIndicatorSection(), field >= 0 ? columnOf(field) : -1);
    if (field >= 0) {
        QCOMPARE(int(header->sortIndicatorOrder()), order);
        QCOMPARE(int(*grid->sortState().field()), field);
    }
    // The menu's item of the sorted field carries the image of its direction; no other has one.
    const QImage ascending = TListSortMenu::orderIcon(Qt::AscendingOrder).pixmap(16).toImage();
    const QImage descending = TListSortMenu::orderIcon(Qt::DescendingOrder).pixmap(16).toImage();
    QVERIFY(ascending != descending);
    QVERIFY(sortMenu([&](QMenu *sort) {
        QCOMPARE(sort->actions().size(), 10); // the sort by the base's index stays out of the menu
        for (QAction *action : sort->actions()) {
            const bool marked = field >= 0 && action->objectName() == sortItem(field);
            QCOMPARE(!action->icon().isNull(), marked);
            if (marked) {
                QCOMPARE(action->icon().pixmap(16).toImage(), order == Qt::AscendingOrder ? ascending : descending);
            }
        }
    }));
    grid->applyView(0);
}

void TestGridControls::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("last");
    QTest::newRow("End: the last record") << int(Qt::Key_End) << int(Qt::NoModifier) << 3 << true;
    QTest::newRow("Ctrl+End: the last record") << int(Qt::Key_End) << int(Qt::ControlModifier) << 3 << true;
    QTest::newRow("End on the keypad") << int(Qt::Key_End) << int(Qt::KeypadModifier) << 0 << true;
    QTest::newRow("Home: the first record") << int(Qt::Key_Home) << int(Qt::NoModifier) << 20 << false;
    QTest::newRow("Ctrl+Home: the first record") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 20 << false;
    QTest::newRow("Home on the first record stays") << int(Qt::Key_Home) << int(Qt::NoModifier) << 0 << false;
}

void TestGridControls::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, from);
    QFETCH(bool, last);
    m_settings->store().remove(QStringLiteral("View"));
    // Only the first identifiers read: the last record is the list's own, not the last read yet.
    auto grid = form(0, 99998, 25);
    QVERIFY(grid);
    QTableView *table = grid->grid();
    table->setCurrentIndex(grid->model()->index(from, Model::Name));
    QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const int expected = last ? int(m_all.size()) - 1 : 0;
    QCOMPARE(table->currentIndex().row(), expected);
    QCOMPARE(table->currentIndex().column(), int(Model::Name));
    QCOMPARE(grid->currentDocument(), m_all.at(expected));
    QVERIFY(grid->windowCaption().startsWith(QStringLiteral("[%1 из %2]").arg(expected + 1).arg(grid->model()->expectedCount())));
    // The record is wholly in sight, the last one at the height its long title takes.
    if (last) {
        QCOMPARE(grid->model()->expectedCount(), m_all.size());
        QTRY_VERIFY(table->rowHeight(expected) > table->verticalHeader()->defaultSectionSize());
    }
    QTRY_VERIFY(table->visualRect(table->currentIndex()).top() >= 0);
    QTRY_VERIFY(table->visualRect(table->currentIndex()).bottom() < table->viewport()->height());
}

void TestGridControls::mouseEnteringTakesTheFocus_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the grid") << QStringLiteral("grid");
    QTest::newRow("the quick-search box") << QStringLiteral("cbText");
}

void TestGridControls::mouseEnteringTakesTheFocus()
{
    QFETCH(QString, target);
    m_settings->QSearch = true;
    auto grid = form(0, 99998);
    QVERIFY(grid);
    QApplication::setActiveWindow(grid.get());
    QVERIFY(QTest::qWaitForWindowActive(grid.get()));
    auto *box = grid->findChild<QComboBox *>(QStringLiteral("cbText"));
    QVERIFY(box && box->isVisible());
    QWidget *entered = target == QLatin1String("grid") ? static_cast<QWidget *>(grid->grid()) : box;
    QWidget *other = entered == box ? static_cast<QWidget *>(grid->grid()) : box;
    other->setFocus();
    QTRY_VERIFY(other->hasFocus() || other->isAncestorOf(QApplication::focusWidget()));
    const QPointF inside(5, 5);
    QEnterEvent enter(inside, entered->mapTo(grid.get(), inside), entered->mapToGlobal(inside));
    QApplication::sendEvent(entered, &enter);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused == entered || entered->isAncestorOf(focused), focused ? focused->metaObject()->className() : "none");
}

QTEST_MAIN(TestGridControls)
#include "tst_gridcontrols.moc"
