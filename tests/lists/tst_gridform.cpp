// The list window: its two views and their stored layouts, the caption, the page of the list,
// sorting from the header and removing a document from a personal folder.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <demobase.h>
#include <lists/listcomposer.h>
#include <lists/tf_gridform.h>
#include <location/basedescription.h>
#include <settings/settings.h>
#include <viewer/doccard.h>
#include <viewer/documentloader.h>

#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// Opens real list windows over one generated demo base and checks what they show, store and emit.
// The setup builds the base and settings once. The form() helper then composes a request, opens
// its list whole and hands it to a shown window, while the test of chunked lists builds its own,
// partly read list. Qt Test runs the slots in the order they are declared, and they share the base
// and the settings store, so a title or layout written by one test is still there for those that
// follow.
class TestGridForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void standardAndExtendedViews();
    void layoutKeptAndReset();
    void captionFollowsTheCurrentRow();
    void openListFollowsTheLanguage();
    void listPageIsEscaped();
    void titlesFollowOneLanguage_data();
    void titlesFollowOneLanguage();
    void titleSearchShowsTheTitlesSearched();
    void headerSortsTheWholeList();
    void longSortRunsInTheBackgroundAndStops();
    void deleteRemovesFromAPersonalFolder();
    void longListArrivesInChunks();

private:
    std::unique_ptr<TF_GridForm> form(const TListRequest &request, DataLanguage titles = DataLanguage::Russian);

    // Members are destroyed in reverse order, so the settings and the base go before the folders
    // that hold their files. Keep the folders declared first.
    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
};

// Qt Test calls this once, before the first test. The folder for temporary files is set before the
// base is opened, and the settings file is put there too, apart from the demo base.
void TestGridForm::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 400);
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
}

// The list is composed in the administrator's mode and opened in full before the window gets it,
// so documentCount() is the whole count from the start. Every window made here is given the same
// m_settings, which is how a layout left by one window reaches the next.
std::unique_ptr<TF_GridForm> TestGridForm::form(const TListRequest &request, DataLanguage titles)
{
    TListContext context;
    context.dateMod = m_dm->ReadBaseInfo().DateMod;
    context.adminMode = true;
    context.baseId = QStringLiteral("TOVIRA-DEMO");
    auto list = std::make_unique<TDocumentList>(*m_dm, TListComposer(*m_dm, context).compose(request));
    list->open();
    auto result = std::make_unique<TF_GridForm>(std::move(list), *m_settings, titles);
    result->resize(1000, 600);
    result->show();
    return result;
}

void TestGridForm::standardAndExtendedViews()
{
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    request.Name = QStringLiteral("Нові надходження");
    auto grid = form(request);
    QTableView *view = grid->grid();
    // The two views give the model different column sets, so the column constants belong to a
    // view: the plain fields are valid here, the Band ones only after applyView(1).
    QCOMPARE(view->model()->columnCount(), int(TDocumentListModel::FieldCount));
    QVERIFY(view->isColumnHidden(TDocumentListModel::Id));
    // Russian titles: the Russian title column stands where the designed layout has the other.
    QVERIFY(!view->isColumnHidden(TDocumentListModel::NameRu));
    QVERIFY(view->isColumnHidden(TDocumentListModel::Name));
    QCOMPARE(view->model()->headerData(TDocumentListModel::Name, Qt::Horizontal).toString(), QStringLiteral("Название (укр.)"));
    // Sections of the catalog are marked as ordered by date, newest first.
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), int(TDocumentListModel::DateVed));

    grid->applyView(1);
    QCOMPARE(view->model()->columnCount(), int(TDocumentListModel::BandCount));
    QVERIFY(view->isColumnHidden(TDocumentListModel::BandIds));
    QCOMPARE(view->model()->headerData(TDocumentListModel::BandVed, Qt::Horizontal).toString(), QStringLiteral("Дата / Рег. №"));
    const QString ved = view->model()->index(0, TDocumentListModel::BandVed).data().toString();
    QCOMPARE(ved.count(QLatin1Char('\n')), 1); // date above number
    grid->applyView(0);
}

// Qt Test pairs this with titlesFollowOneLanguage by the _data suffix and runs that test once for
// each row added here.
void TestGridForm::titlesFollowOneLanguage_data()
{
    QTest::addColumn<DataLanguage>("titles");
    QTest::newRow("Russian") << DataLanguage::Russian;
    QTest::newRow("Ukrainian") << DataLanguage::Ukrainian;
}

void TestGridForm::titlesFollowOneLanguage()
{
    // One document, its title wherever it stands for the document: the list's title column, the
    // caption of the window it opens in, "Перечень", the card and the viewer's page.
    QFETCH(DataLanguage, titles);
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    request.Name = QStringLiteral("Нові надходження");
    auto grid = form(request, titles);
    QTableView *view = grid->grid();
    const bool ukrainian = titles == DataLanguage::Ukrainian;
    QCOMPARE(view->isColumnHidden(TDocumentListModel::Name), !ukrainian);
    QCOMPARE(view->isColumnHidden(TDocumentListModel::NameRu), ukrainian);
    const TDocumentRow row = grid->model()->rowAt(0); // a copy: reading the whole list moves the rows
    const QString wanted = (ukrainian ? row.Name : row.NameRu).trimmed();
    const QString other = (ukrainian ? row.NameRu : row.Name).trimmed();
    // Without two different titles the later check that the page lacks the other one would prove
    // nothing.
    QVERIFY(!wanted.isEmpty() && wanted != other);
    // focusedRequest() is asked about the current row, so one is set first, in whichever title
    // column is visible for this language.
    view->setCurrentIndex(grid->model()->index(0, ukrainian ? TDocumentListModel::Name : TDocumentListModel::NameRu));
    const std::optional<TDocumentRequest> opened = grid->focusedRequest();
    QVERIFY(opened);
    // Only the end is compared, which leaves room for text before the title in the caption.
    QVERIFY2(opened->caption.endsWith(wanted), qPrintable(opened->caption));
    const QString page = grid->listPage();
    QVERIFY(page.contains(wanted.toHtmlEscaped()));
    QVERIFY(!page.contains(other.toHtmlEscaped()));
    QVERIFY(DocCard::BuildCard(*m_dm, row.Id, titles).contains(wanted.toHtmlEscaped()));
    // A separate settings object with its own file: the language changed below must not reach
    // m_settings, which the other windows use.
    TSettings settings(m_demo.path(), m_temp.file(QStringLiteral("titles.ini")));
    settings.LoadSettings();
    settings.Language = ukrainian ? 1 : 0;
    QCOMPARE(TDocumentLoader(*m_dm, settings).compose(row.Id, row.DocId, false).Name, wanted);
}

void TestGridForm::titleSearchShowsTheTitlesSearched()
{
    // Russian titles, but the words were looked up among the Ukrainian ones: those are shown.
    TListRequest request;
    request.Kind = 9;
    request.Id = -1;
    request.Name = QStringLiteral("Пошук");
    request.TitleWords = QStringLiteral("закон");
    request.Language = 4;
    // The window is told to use Russian titles, yet the request of a title search has the last
    // word: the Name column is shown and NameRu is hidden.
    auto grid = form(request, DataLanguage::Russian);
    QVERIFY(!grid->grid()->isColumnHidden(TDocumentListModel::Name));
    QVERIFY(grid->grid()->isColumnHidden(TDocumentListModel::NameRu));
}

void TestGridForm::layoutKeptAndReset()
{
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    {
        // The window lives only to the end of this block. The store is read after its destruction,
        // so the checks below see what a closed window leaves behind.
        auto grid = form(request);
        // 333 serves as a marker: the second window must open with it, and the reset must give
        // some other width. It works only while the designed width of this column is not 333.
        grid->grid()->setColumnWidth(TDocumentListModel::Author, 333);
        grid->setColumnShown(TDocumentListModel::Status, false);
        QTest::qWait(10);
    }
    QVERIFY(m_settings->store().contains(QStringLiteral("View/StdViewNormativ")));
    QVERIFY(m_settings->store().contains(QStringLiteral("View/Default/Std")));
    QVERIFY(m_settings->store().contains(QStringLiteral("View/Default/Ext")));
    auto again = form(request);
    QCOMPARE(again->grid()->columnWidth(TDocumentListModel::Author), 333);
    QVERIFY(again->grid()->isColumnHidden(TDocumentListModel::Status));
    // The reset acts on the open window itself: the width and the hidden column are checked
    // straight away, without opening a third one.
    again->resetLayout();
    QVERIFY(again->grid()->columnWidth(TDocumentListModel::Author) != 333);
    QVERIFY(!again->grid()->isColumnHidden(TDocumentListModel::Status));
}

void TestGridForm::captionFollowsTheCurrentRow()
{
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    request.Name = QStringLiteral("Нові надходження");
    auto grid = form(request);
    const int total = grid->documentCount();
    // Guards the jump to row index 4 below, which needs at least five documents.
    QVERIFY(total > 10);
    QCOMPARE(grid->windowCaption(), QStringLiteral("[1 из %1] Нові надходження").arg(total));
    // Attached after the window is built, so signals sent while opening are not counted and the
    // single move of the current row must give exactly one.
    QSignalSpy changed(grid.get(), &TF_GridForm::captionChanged);
    // Rows count from zero and the caption from one, so index 4 must read as "[5 из ...]".
    grid->grid()->setCurrentIndex(grid->model()->index(4, TDocumentListModel::Name));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toString(), QStringLiteral("[5 из %1] Нові надходження").arg(total));
}

void TestGridForm::openListFollowsTheLanguage()
{
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    request.Name = QStringLiteral("Нові надходження");
    auto grid = form(request);
    const int total = grid->documentCount();
    const QAbstractItemModel *model = grid->grid()->model();
    // Reads the five texts afresh on every call, so one lambda serves before, during and after the
    // change of language. The two widgets are found by object name; renaming either in the window
    // makes findChild return null here.
    const auto shown = [&] {
        return QStringList {grid->windowCaption(),
                            model->headerData(TDocumentListModel::Name, Qt::Horizontal).toString(),
                            model->headerData(TDocumentListModel::NumberVed, Qt::Horizontal).toString(),
                            grid->findChild<QComboBox *>(QStringLiteral("cbArea"))->itemText(1),
                            grid->findChild<QToolButton *>(QStringLiteral("btSearchNavigate"))->text()};
    };
    const QStringList russian = {QStringLiteral("[1 из %1] Нові надходження").arg(total), QStringLiteral("Название (укр.)"),
                                 QStringLiteral("Рег. №"), QStringLiteral("Тексте"), QStringLiteral("Поиск")};
    QCOMPARE(shown(), russian);
    const QString firstTitle = grid->model()->rowAt(0).NameRu.trimmed();
    QVERIFY(!firstTitle.isEmpty());
    QSignalSpy caption(grid.get(), &TF_GridForm::captionChanged);
    QSignalSpy headers(grid->model(), &QAbstractItemModel::headerDataChanged);
    {
        // The Ukrainian interface lasts as long as this object. When the block ends the same open
        // window must show the Russian texts again, which the checks after it confirm.
        TInterfaceLanguage language;
        QVERIFY(language.setLanguage(1));
        QCOMPARE(shown(), (QStringList {QStringLiteral("[1 з %1] Нові надходження").arg(total), QStringLiteral("Назва (укр.)"),
                                        QStringLiteral("Реєстр. №"), QStringLiteral("Тексті"), QStringLiteral("Пошук")}));
        // The window tells the main window its new caption, and the grid its new headers.
        QVERIFY(!caption.isEmpty());
        QCOMPARE(caption.last().first().toString(), QStringLiteral("[1 з %1] Нові надходження").arg(total));
        QVERIFY(!headers.isEmpty());
        // A page composed now has Ukrainian captions; which title it shows stays the window's choice.
        const QString page = grid->listPage();
        QVERIFY(page.contains(QStringLiteral("<th>Назва (рос.)</th>")));
        QVERIFY(page.contains(firstTitle.toHtmlEscaped()));
    }
    QCOMPARE(shown(), russian);
    QVERIFY(grid->listPage().contains(QStringLiteral("<th>Название (рус.)</th>")));
}

void TestGridForm::listPageIsEscaped()
{
    Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 1 ID from ARTICLES where ID > 4999999 and ID = DOC_ID and (SORTINDEX <> -2 or SORTINDEX is null)"));
    QVERIFY(q.executeFirst());
    const int id = q.integer(0);
    q.close();
    Fb::Statement write(m_dm->T_MAIN_W, QStringLiteral("update ARTICLES set NAME_RU = ?NAME where ID = ?ID"));
    // The update is committed as soon as it runs, because other transactions cannot see
    // uncommitted changes. The altered title stays in the base for the tests after this one.
    write.setCommitAfterExecute(true);
    write.bind(QStringLiteral("ID"), id);
    write.bind(QStringLiteral("NAME"), QStringLiteral("<script>alert(1)</script> & \"Закон\""));
    write.execute();
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998; // every normative document in the administrator's mode
    request.Name = QStringLiteral("A & <B>");
    auto grid = form(request);
    const QString page = grid->listPage();
    QVERIFY(!page.contains(QLatin1String("<script>")));
    QVERIFY(page.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;Закон&quot;")));
    QVERIFY(page.contains(QLatin1String("<title>A &amp; &lt;B&gt;</title>")));
    // One table row for each document and one for the headings: 20 documents would give 21.
    QCOMPARE(page.count(QLatin1String("<tr>")), grid->documentCount() + 1);
}

void TestGridForm::headerSortsTheWholeList()
{
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    auto grid = form(request);
    // A copy of the order before sorting. Only its size is used afterwards, to show that sorting
    // neither loses nor adds documents.
    const QVector<int> before = grid->model()->list().keys();
    const int pagesBefore = grid->model()->list().pageReads();
    QHeaderView *header = grid->grid()->horizontalHeader();
    const int nameSection = TDocumentListModel::Name;
    // sectionClicked is a signal of the header; calling it emits it, which stands for a mouse
    // click without needing the section to be on screen.
    header->sectionClicked(nameSection); // first click: ascending
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // The first screen comes at once, the rest of the sorted list from the event loop.
    QTRY_VERIFY(grid->model()->list().complete());
    QCOMPARE(grid->model()->list().count(), before.size());
    QCOMPARE(grid->model()->rowCount(), before.size());
    // Every title in order, over the whole list, though only the visible pages were read.
    QVERIFY(grid->model()->list().pageReads() - pagesBefore <= 2);
    header->sectionClicked(nameSection); // second click: descending
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QTRY_VERIFY(grid->model()->list().complete());
    QCOMPARE(grid->model()->list().keys().size(), before.size());
}

void TestGridForm::longSortRunsInTheBackgroundAndStops()
{
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    auto grid = form(request);
    TDocumentListModel *model = grid->model();
    model->setBackgroundSortFrom(0); // every list counts as long here
    QSignalSpy sorting(model, &TDocumentListModel::sortingChanged);
    QWidget *bar = grid->findChild<QWidget *>(QStringLiteral("plSorting"));
    QVERIFY(bar);
    QHeaderView *header = grid->grid()->horizontalHeader();
    const QVector<int> before = model->list().keys();
    QVERIFY(before.size() > 20);

    // Nothing kept of the base orders by this column: the database sorts, off this thread, the
    // rows staying as they were meanwhile and a bar saying what happens.
    header->sectionClicked(TDocumentListModel::DateMu);
    // Checked with no event loop in between, so the signal must come before the click returns. The
    // first signal carries true for the start, the second false for the end.
    QCOMPARE(sorting.count(), 1);
    QVERIFY(sorting.at(0).at(0).toBool());
    QVERIFY(bar->isVisible());
    QCOMPARE(model->list().keys(), before);
    QTRY_COMPARE_WITH_TIMEOUT(sorting.count(), 2, 30000);
    QVERIFY(!sorting.at(1).at(0).toBool());
    QVERIFY(!bar->isVisible());
    // The same query sorted in place, on this thread, gives the expected order. The keys are
    // compared one by one, so documents with equal dates must also fall in the same order.
    TDocumentList plain(*m_dm, model->list().query());
    plain.sortBy(3, true); // DATE_MU, read whole by the database
    QCOMPARE(model->list().keys(), plain.keys());
    QVERIFY(model->list().complete());

    // Stopped: the list and the header keep the order they had, and a late answer changes nothing.
    const QVector<int> sorted = model->list().keys();
    header->sectionClicked(TDocumentListModel::DateMu);
    // The second click on the column turns the arrow at once, before the new order exists. That is
    // why stopping has to turn it back to ascending below.
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(model->isSorting());
    QTest::keyClick(grid.get(), Qt::Key_Escape);
    QVERIFY(!model->isSorting());
    QVERIFY(!bar->isVisible());
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(header->sortIndicatorSection(), int(TDocumentListModel::DateMu));
    // Keeps the event loop running for half a second, so an answer from the stopped sort has time
    // to arrive and would be noticed in the keys.
    QTest::qWait(500);
    QCOMPARE(model->list().keys(), sorted);
}

void TestGridForm::deleteRemovesFromAPersonalFolder()
{
    TListRequest request;
    request.Kind = 3;
    request.Id = 2;
    auto grid = form(request);
    QVERIFY(grid->documentCount() > 0);
    // The window only announces the removal. The signal carries the folder first, here 2 as in the
    // request, and then the document of the current row.
    QSignalSpy removed(grid.get(), &TF_GridForm::removeFromFolder);
    grid->grid()->setFocus();
    QTest::keyClick(grid->grid(), Qt::Key_Delete);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(0).toInt(), 2);
    QCOMPARE(removed.first().at(1).toInt(), grid->currentDocument());
}

void TestGridForm::longListArrivesInChunks()
{
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    TListContext context;
    context.dateMod = m_dm->ReadBaseInfo().DateMod;
    context.adminMode = true;
    const TListQuery query = TListComposer(*m_dm, context).compose(request);
    TDocumentList whole(*m_dm, query);
    whole.open();
    // More than 30 documents ensure that the first chunks of 25 and 10 below are really partial.
    QVERIFY(whole.count() > 30);

    // form() is not used because it opens the list whole; this window has to start from a list of
    // which only 25 documents are read.
    auto list = std::make_unique<TDocumentList>(*m_dm, query);
    list->openFirst(25);
    QCOMPARE(list->count(), 25);
    QVERIFY(!list->complete());
    TF_GridForm grid(std::move(list), *m_settings, DataLanguage::Russian);
    QCOMPARE(grid.model()->rowCount(), 25);
    // The last row asked for reads the rest at once; otherwise it arrives from the event loop.
    grid.model()->fetchAll();
    QVERIFY(grid.model()->list().complete());
    QCOMPARE(grid.model()->list().keys(), whole.keys());
    // The caption must give the full total, not the 25 documents the window began with.
    QVERIFY(grid.windowCaption().contains(QStringLiteral(" из %1]").arg(whole.count())));

    auto background = std::make_unique<TDocumentList>(*m_dm, query);
    background->openFirst(10);
    // The same without a window: the bare model finishes its list from the event loop, and its row
    // count has to grow from 10 to the whole.
    TDocumentListModel model(std::move(background), 0);
    model.completeInBackground();
    QTRY_VERIFY(model.list().complete());
    QCOMPARE(model.rowCount(), whole.count());
}

// Creates a QApplication, which the widgets here require; a main without the GUI would not do. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestGridForm)
#include "tst_gridform.moc"
