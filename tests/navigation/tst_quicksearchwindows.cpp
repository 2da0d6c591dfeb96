// The tree panel's search row and the dictionary's page in the main window: what a search shows and
// what choosing a result does, the history, the not-found notice; the first term of a prefix in
// either case, the term card asked for once a move ends, and the one card window.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <navigation/sectionquicksearch.h>
#include <navigation/sectiontree.h>
#include <navigation/termdictionary.h>
#include <navigation/terminologypage.h>
#include <navigation/tf_main.h>
#include <navigation/treequicksearch.h>
#include <navigation/viewerwindows.h>
#include <navigation/windowbar.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>
#include <viewer/tf_htmlviewer.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Qt Test's key clicks assert on Cyrillic text: each character goes as its own event.
void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), {});
    }
}

} // namespace

class TestQuickSearchWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void searchRowFindsAndChoosesSections();
    void searchRowHistoryAndNotice();
    void dictionaryFindsTheFirstTermInEitherCase();
    void dictionaryAsksForTheCardOnceAMoveEnds();
    void termCardIsOneWindow();

private:
    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TF_Main> m_main;
    QStringList m_notices;
};

void TestQuickSearchWindows::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 200);
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    m_settings->AskExit = false;
}

void TestQuickSearchWindows::init()
{
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    m_main->LoadAllTrees();
    m_main->show();
    m_notices.clear();
}

void TestQuickSearchWindows::cleanup()
{
    m_main.reset();
}

void TestQuickSearchWindows::searchRowFindsAndChoosesSections()
{
    m_main->familyClick(SectionKind::Catalog);
    auto *row = m_main->findChild<TTreeQuickSearch *>();
    QVERIFY(row && row->isVisibleTo(m_main.get()));
    const QString typed = QStringLiteral("контроль+ПРАВА");
    const QList<TFoundSection> expected = TSectionQuickSearch(*m_dm).find(SectionKind::Catalog, typed);
    QVERIFY(expected.size() > 1);
    row->searchBox()->setEditText(typed);
    row->search();
    QVERIFY(row->resultsShown());
    QTableWidget *results = row->results();
    QCOMPARE(results->rowCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(results->item(i, 0)->text(), expected.at(i).Name);
    }

    // A click selects the section in the tree, opening the path to it, and opens no list.
    TSectionTree *catalog = m_main->TreeOfKind(SectionKind::Catalog);
    QSignalSpy chosen(catalog, &TSectionTree::sectionChosen);
    const int last = results->rowCount() - 1;
    results->scrollToItem(results->item(last, 0));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(last, 0)).center());
    QVERIFY(catalog->selectedRecord());
    QCOMPARE(catalog->selectedRecord()->Id, expected.at(last).Id);
    QCOMPARE(chosen.count(), 0);
    // A double click, or Enter, opens its list as well.
    results->scrollToItem(results->item(0, 0));
    const QPoint first = results->visualItemRect(results->item(0, 0)).center();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<TSectionRef>().Id, expected.at(0).Id);
    results->setCurrentCell(last, 0);
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(1).at(0).value<TSectionRef>().Id, expected.at(last).Id);

    // Down in the search box goes on in the results.
    results->setCurrentCell(0, 0);
    row->searchBox()->lineEdit()->setFocus();
    QTest::keyClick(row->searchBox()->lineEdit(), Qt::Key_Down);
    QTRY_COMPARE(results->currentRow(), 1);

    // Typing closes the results, which cannot be shown again until the next search.
    auto *show = row->findChild<QToolButton *>(QStringLiteral("btShowNavigate"));
    QVERIFY(show);
    typeInto(row->searchBox()->lineEdit(), QStringLiteral("ь"));
    QVERIFY(!row->resultsShown());
    QVERIFY(!show->isEnabled());

    // Pages without a tree to search have no row; another tree's page starts empty.
    m_main->familyClick(SectionKind::AdoptionDates);
    QVERIFY(!row->isVisibleTo(m_main.get()));
    m_main->familyClick(SectionKind::Publishers);
    QVERIFY(row->isVisibleTo(m_main.get()));
    QVERIFY(row->searchBox()->currentText().isEmpty());
    QVERIFY(!row->resultsShown());
}

void TestQuickSearchWindows::searchRowHistoryAndNotice()
{
    m_main->familyClick(SectionKind::Catalog);
    auto *row = m_main->findChild<TTreeQuickSearch *>();
    QVERIFY(row);
    const QString notFound = QStringLiteral("      Раздел не найден!      ");
    for (const QString &typed :
         {QStringLiteral("податок"), QStringLiteral(" податок "), QStringLiteral("контроль"), QStringLiteral("податок")}) {
        row->searchBox()->setEditText(typed);
        row->search();
    }
    // Newest first, each text once.
    QCOMPARE(row->history().texts(), (QStringList {QStringLiteral("контроль"), QStringLiteral("податок")}));
    QCOMPARE(row->searchBox()->count(), 2);
    QCOMPARE(row->searchBox()->itemText(0), QStringLiteral("контроль"));
    QVERIFY(m_notices.isEmpty());

    // Nothing to look for, or nothing found: the notice, and no results.
    for (const QString &typed : {QStringLiteral("п"), QStringLiteral("а б+в"), QStringLiteral("шоколадка"), QStringLiteral("прихований")}) {
        m_notices.clear();
        row->searchBox()->setEditText(typed);
        row->search();
        QCOMPARE(m_notices, QStringList {notFound});
        QVERIFY(!row->resultsShown());
    }
    // What was searched, found or not; a lone letter is not searched, one-letter words are.
    QCOMPARE(row->history().texts().size(), 5);
    m_notices.clear();
    row->searchBox()->setEditText(QString());
    row->search();
    QVERIFY(m_notices.isEmpty());
}

void TestQuickSearchWindows::dictionaryFindsTheFirstTermInEitherCase()
{
    m_main->familyClick(SectionKind::Terminology);
    auto *page = m_main->findChild<TTerminologyPage *>();
    QVERIFY(page && page->isVisibleTo(m_main.get()));
    QVERIFY(page->dictionary().count() > 30);
    QCOMPARE(page->currentRow(), 0);
    QSignalSpy cards(page, &TTerminologyPage::termCardRequested);
    QLineEdit *line = page->searchLine();
    const int expected = page->dictionary().findPrefix(QStringLiteral("подат"));
    QVERIFY(expected > 0);
    for (const QString &typed : {QStringLiteral("подат"), QStringLiteral("ПОДАТ"), QStringLiteral("ПоДаТ")}) {
        line->clear();
        typeInto(line, typed);
        QCOMPARE(page->currentRow(), expected);
    }
    // A text no term begins with leaves the current term.
    typeInto(line, QStringLiteral("щщ"));
    QCOMPARE(page->currentRow(), expected);
    // The last term stays current however little follows it.
    const TTerm last = page->dictionary().term(page->dictionary().count() - 1);
    line->clear();
    typeInto(line, last.Name.left(4).toUpper());
    QCOMPARE(page->currentRow(), page->dictionary().findPrefix(last.Name.left(4)));
    QCOMPARE(page->dictionary().term(page->currentRow()).Name.left(4), last.Name.left(4));
    // An emptied line makes the first term current.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(page->currentRow(), 0);
    // Typing shows no card.
    QCoreApplication::processEvents();
    QCOMPARE(cards.count(), 0);
}

void TestQuickSearchWindows::dictionaryAsksForTheCardOnceAMoveEnds()
{
    m_main->familyClick(SectionKind::Terminology);
    auto *page = m_main->findChild<TTerminologyPage *>();
    QVERIFY(page);
    // The card itself is not wanted here: only that it is asked for, and how often.
    QVERIFY(disconnect(page, &TTerminologyPage::termCardRequested, nullptr, nullptr));
    QSignalSpy cards(page, &TTerminologyPage::termCardRequested);
    QListView *grid = page->grid();
    const TTermDictionary &dictionary = page->dictionary();

    // A click: the card, once, after the click; the term's name in the search line.
    const QModelIndex third = dictionary.index(3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(third).center());
    QCOMPARE(cards.count(), 0);
    QTRY_COMPARE(cards.count(), 1);
    QCOMPARE(cards.at(0).at(0).toInt(), dictionary.term(3).Id);
    QCOMPARE(page->searchLine()->text(), dictionary.term(3).Name);
    QCOMPARE(page->currentRow(), 3);

    // A held Down key passes the terms by; the card follows once the key is let go.
    grid->setFocus();
    cards.clear();
    for (int i = 0; i < 4; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(grid, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), i < 3);
        QApplication::sendEvent(grid, &release);
    }
    QCoreApplication::processEvents();
    QCOMPARE(cards.count(), 1);
    QCOMPARE(cards.at(0).at(0).toInt(), dictionary.term(7).Id);

    // Enter in the search line: the current term's card.
    cards.clear();
    page->searchLine()->setFocus();
    QTest::keyClick(page->searchLine(), Qt::Key_Return);
    QTRY_COMPARE(cards.count(), 1);
    QCOMPARE(cards.at(0).at(0).toInt(), dictionary.term(7).Id);

    // Paging with the scroll bar: one card, for the term it stops at, when the button is let go.
    m_main->resize(900, 500);
    QScrollBar *bar = grid->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    cards.clear();
    const QPoint below(bar->width() / 2, bar->height() - bar->width() - 3);
    QTest::mousePress(bar, Qt::LeftButton, {}, below);
    QTest::qWait(600); // the bar repeats its page step while held
    QCOMPARE(cards.count(), 0);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, below);
    QTRY_COMPARE(cards.count(), 1);
    const int row = page->currentRow();
    QVERIFY(row > 7);
    QCOMPARE(cards.at(0).at(0).toInt(), dictionary.term(row).Id);
    QVERIFY(grid->viewport()->rect().intersects(grid->visualRect(dictionary.index(row))));
}

void TestQuickSearchWindows::termCardIsOneWindow()
{
    m_main->familyClick(SectionKind::Terminology);
    auto *page = m_main->findChild<TTerminologyPage *>();
    QVERIFY(page);
    const TTermDictionary &dictionary = page->dictionary();
    const TTerm first = dictionary.term(0);
    const TTerm second = dictionary.term(1);
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    page->grid()->setFocus();
    QCOMPARE(QApplication::focusWidget(), page->grid());
    TF_HTMLViewer *card = m_main->viewers()->ShowTermCard(first.Id);
    QVERIFY(card);
    QSignalSpy shown(card, &TF_HTMLViewer::pageShown);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 10000);
    // The keyboard stays in the dictionary: typing goes on there.
    QTest::qWait(200);
    QCOMPARE(QApplication::focusWidget(), page->grid());
    QCOMPARE(card->caption(), QStringLiteral("Термин: ") + first.Name);
    QCOMPARE(m_main->windowBar()->count(), 1);
    // The same term again: nothing is rebuilt.
    shown.clear();
    QCOMPARE(m_main->viewers()->ShowTermCard(first.Id), card);
    QTest::qWait(300);
    QCOMPARE(shown.count(), 0);
    // Another term: the same window, its caption the new term's.
    QCOMPARE(m_main->viewers()->ShowTermCard(second.Id), card);
    QCOMPARE(card->caption(), QStringLiteral("Термин: ") + second.Name);
    QCOMPARE(card->termId(), second.Id);
    QCOMPARE(m_main->windowBar()->count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 10000);
    // A page of no document: the document menu has nothing to address.
    QCOMPARE(card->currentId(), 0);

    // Closed, it is made anew the next time.
    m_main->documentArea()->closeAllSubWindows();
    QTRY_COMPARE(m_main->windowBar()->count(), 0);
    TF_HTMLViewer *again = m_main->viewers()->ShowTermCard(second.Id);
    QVERIFY(again);
    QCOMPARE(m_main->windowBar()->count(), 1);
}

QTEST_MAIN(TestQuickSearchWindows)
#include "tst_quicksearchwindows.moc"
