// What one list window asks of the main window: "По умолчанию" resets the layout of every open list
// window, and a quick search that finds nothing ends in its own window, which quotes the text and
// leads to the search window with that text in its title box.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <lists/tf_gridform.h>
#include <navigation/listwindows.h>
#include <navigation/searchcommands.h>
#include <navigation/tf_main.h>
#include <schema/sectionkinds.h>
#include <search/tf_search.h>
#include <search/tf_searchnotfound.h>
#include <settings/settings.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QtTest>

class TestListCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void defaultLayoutResetsEveryListWindow();
    void quickSearchFindingNothing_data();
    void quickSearchFindingNothing();

private:
    QList<TF_GridForm *> grids() const;
    int one(const QString &sql);
    TF_GridForm *openSection();

    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TF_Main> m_main;
    QStringList m_notices;
};

void TestListCommands::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 400);
    m_dm->ReadBaseInfo();
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    m_settings->AskExit = false;
    m_settings->QSearch = true;
}

void TestListCommands::init()
{
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    m_main->show();
    m_notices.clear();
}

void TestListCommands::cleanup()
{
    m_main.reset();
}

QList<TF_GridForm *> TestListCommands::grids() const
{
    QList<TF_GridForm *> out;
    for (QMdiSubWindow *window : m_main->documentArea()->subWindowList()) {
        if (auto *grid = qobject_cast<TF_GridForm *>(window->widget())) {
            out << grid;
        }
    }
    return out;
}

int TestListCommands::one(const QString &sql)
{
    Fb::Statement q(m_dm->T_KVIR, sql);
    return q.executeFirst() ? q.integer(0) : 0;
}

TF_GridForm *TestListCommands::openSection()
{
    TListRequest request;
    request.Kind = SectionKind::Catalog;
    request.Id = one(QStringLiteral("select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    request.DocCount = -1;
    request.Name = QStringLiteral("Розділ");
    m_main->OpenDocumentList(request);
    TF_GridForm *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (TF_GridForm *grid : grids()) {
                if (grid->query().kind == SectionKind::Catalog) {
                    found = grid;
                }
            }
            return found != nullptr;
        },
        20000);
    return found;
}

void TestListCommands::defaultLayoutResetsEveryListWindow()
{
    // A section list and a search list (the revisions of a document), both with a layout of the
    // user's own.
    TF_GridForm *section = openSection();
    QVERIFY(section);
    const int revised = one(QStringLiteral("select first 1 ID from DOCREVS"));
    QVERIFY(revised > 0);
    m_main->lists()->openRevisions(revised);
    QTRY_COMPARE(grids().size(), 2);
    TF_GridForm *revisions = grids().at(0) == section ? grids().at(1) : grids().at(0);
    QCOMPARE(revisions->query().kind, quint8(SectionKind::SearchResults));
    const int designed = section->grid()->columnWidth(TDocumentListModel::Author);
    for (TF_GridForm *grid : {section, revisions}) {
        grid->grid()->setColumnWidth(TDocumentListModel::Author, designed + 77);
        grid->setColumnShown(TDocumentListModel::DateMu, true);
    }

    // "По умолчанию" of the columns menu in one of them, as the user takes it.
    bool taken = false;
    QTimer::singleShot(0, this, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QMenu *columns = popup ? popup->findChild<QMenu *>(QStringLiteral("mStdColumns")) : nullptr;
        QAction *reset = nullptr;
        for (QAction *action : columns ? columns->actions() : QList<QAction *>()) {
            if (QString(action->text()).remove(u'&') == QStringLiteral("По умолчанию")) {
                reset = action;
            }
        }
        if (popup) {
            popup->close();
        }
        if (reset) {
            reset->trigger();
            taken = true;
        }
    });
    Q_EMIT revisions->grid()->customContextMenuRequested(QPoint(20, 40));
    QVERIFY(taken);
    for (TF_GridForm *grid : {section, revisions}) {
        QCOMPARE(grid->grid()->columnWidth(TDocumentListModel::Author), designed);
        QVERIFY(grid->grid()->isColumnHidden(TDocumentListModel::DateMu));
    }
    // Stored as the user's layout too: a list opened now has it.
    TF_GridForm *again = nullptr;
    m_main->lists()->openRevisions(revised);
    QTRY_VERIFY((again = grids().size() == 2 && grids().at(1) != revisions && grids().at(0) != revisions
                     ? (grids().at(0) == section ? grids().at(1) : grids().at(0))
                     : nullptr)
                != nullptr);
    QCOMPARE(again->grid()->columnWidth(TDocumentListModel::Author), designed);
    QVERIFY(again->grid()->isColumnHidden(TDocumentListModel::DateMu));
}

void TestListCommands::quickSearchFindingNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("area");
    QTest::newRow("in titles") << QStringLiteral("жщжщжщ") << 0;
    QTest::newRow("in titles, with quotes and markup") << QStringLiteral("\"<b>жщ</b>\" & ґ") << 0;
}

void TestListCommands::quickSearchFindingNothing()
{
    QFETCH(QString, text);
    QFETCH(int, area);
    TF_GridForm *section = openSection();
    QVERIFY(section);
    m_main->searches()->quickSearch(section, text, area);
    TF_SearchNotFound *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = m_main->findChild<TF_SearchNotFound *>()) != nullptr, 20000);
    // Its own window, quoting the text between its two lines; no list, no message besides.
    QCOMPARE(dialog->objectName(), QStringLiteral("TF_SearchNotFoundTV"));
    QCOMPARE(dialog->messageLabel()->text(), QStringLiteral("<b>%1</b>").arg((QLatin1Char('"') + text + QLatin1Char('"')).toHtmlEscaped()));
    QStringList lines;
    QLabel *searchForm = nullptr;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        lines << label->text();
        if (label->text().contains(QStringLiteral("Перейти на форму поиска."))) {
            searchForm = label;
        }
    }
    QVERIFY(lines.contains(QStringLiteral("В данном разделе документ:")));
    QVERIFY(lines.contains(QStringLiteral("не найден.")));
    QVERIFY(searchForm);
    QVERIFY(m_notices.isEmpty());
    QCOMPARE(grids().size(), 1);

    // "Перейти на форму поиска.": the search window, its title box holding the text.
    // The search window runs modally: its title box is read, and the window closed, once shown.
    std::optional<QString> title;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *search = m_main->findChild<TF_Search *>();
        if (search && search->isVisible()) {
            title = search->findChild<QComboBox *>(QStringLiteral("cbName"))->currentText();
            search->reject();
        }
    });
    answer.start(50);
    Q_EMIT searchForm->linkActivated(QStringLiteral("form"));
    QTRY_VERIFY_WITH_TIMEOUT(title.has_value(), 10000);
    QCOMPARE(*title, text);
    QTRY_VERIFY(!m_main->findChild<TF_Search *>()->isVisible());

    // The next opening starts empty.
    title.reset();
    m_main->searches()->openSearch();
    QVERIFY(title.has_value());
    QCOMPARE(*title, QString());
}

QTEST_MAIN(TestListCommands)
#include "tst_listcommands.moc"
