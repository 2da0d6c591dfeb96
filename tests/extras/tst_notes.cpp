// The information notes and their switch, the outdated-base rule and notice, the about window.

#include <support/testfolder.h>

#include <data/tdm.h>
#include <extras/infonotes.h>
#include <extras/mainextras.h>
#include <extras/newspoller.h>
#include <extras/outdatedbase.h>
#include <extras/pluginhost.h>
#include <extras/tf_about.h>
#include <extras/tf_info.h>
#include <extras/tf_oldbase.h>
#include <settings/settings.h>

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTimeZone>
#include <QToolBar>
#include <QtTest>

// Checks the information window, the rule that calls a base outdated, the about window and the
// plug-in fallback, partly through static functions and partly through TMainExtras on a real main
// window. Qt Test runs the slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. Tests that need settings make them in a temporary folder
// of their own, so a switch stored by one is not seen by the next. The TDM objects are never
// opened on a base; where a date is needed, the test writes it straight into BaseInfo. TMainExtras
// is built after the data module, settings, window and area it is given, and so is destroyed
// before them.
class TestNotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tipPosition_data();
    void tipPosition();
    void everyButtonShowsItsOwnNote();
    void rightClickOnAButtonShowsItsTip();
    void warningSwitchPersists();
    void cdWarningAtFirstActivation_data();
    void cdWarningAtFirstActivation();
    void outdatedAfter150Days_data();
    void outdatedAfter150Days();
    void outdatedNoticeLeadsToTheUpdates();
    void aboutShowsTheVersionAndOpensItsLinks();
    void missingPluginsAreNoFault();
};

// Each row gives a screen rectangle, a cursor inside it and the tip's expected top left corner.
// The cursor's height never matters: the tip is always 115 pixels below the top of the screen.
void TestNotes::tipPosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("expected");
    const QRect single(0, 0, 1024, 768);
    // A tip starting near x = 1000 would run off the screen, so it moves to a fixed place 50
    // pixels from the right edge: 1024 − 360 − 50 = 614.
    QTest::newRow("near the right edge") << single << QPoint(1000, 300) << QPoint(614, 115);
    // With room to the right, the tip starts 10 pixels left of the cursor: 200 − 10 = 190.
    QTest::newRow("room to the right") << single << QPoint(200, 20) << QPoint(190, 115);
    // The limit is measured from the cursor, not from the tip's own left edge: 664 + 360 = 1024
    // still fits, while 665 + 360 = 1025 in the next row does not and falls back to 614.
    QTest::newRow("just fits") << single << QPoint(664, 40) << QPoint(654, 115);
    QTest::newRow("one pixel too far") << single << QPoint(665, 40) << QPoint(614, 115);
    // The screen under the cursor, not the first one.
    const QRect second(1024, 0, 1280, 1024);
    QTest::newRow("second screen, right edge") << second << QPoint(2290, 500) << QPoint(1024 + 1280 - 360 - 50, 115);
    QTest::newRow("second screen, left part") << second << QPoint(1100, 500) << QPoint(1090, 115);
    // Here the screen's top is 768, so the 115 pixels must be added to it; an offset counted from
    // the desktop's origin would put the tip on the screen above.
    QTest::newRow("screen below another") << QRect(0, 768, 1024, 768) << QPoint(1000, 900) << QPoint(614, 768 + 115);
}

void TestNotes::tipPosition()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, expected);
    QCOMPARE(InfoNotes::tipPosition(cursor, screen), expected);
}

// Every button's tag leads to a note that exists and names it; 15 has none, and the CD warning is
// no button's tip.
void TestNotes::everyButtonShowsItsOwnNote()
{
    for (int tag : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17}) {
        QCOMPARE(InfoNotes::noteOfButton(tag), tag);
        QVERIFY(!InfoNotes::caption(tag).isEmpty());
        QVERIFY(!InfoNotes::text(tag).isEmpty());
    }
    QCOMPARE(InfoNotes::noteOfButton(15), -1);
    QCOMPARE(InfoNotes::noteOfButton(18), -1);
    QCOMPARE(InfoNotes::noteOfButton(-1), -1);
    QVERIFY(InfoNotes::caption(15).isEmpty());
    QCOMPARE(InfoNotes::caption(0), QStringLiteral("\"Темы\""));
    QVERIFY(InfoNotes::text(10).contains(QStringLiteral("<www.tovira.ua>")));
}

void TestNotes::rightClickOnAButtonShowsItsTip()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.WebPanel = false;
    TDM dm;
    QMainWindow window;
    auto *area = new QMdiArea(&window);
    window.setCentralWidget(area);
    QToolBar *toolbar = window.addToolBar(QStringLiteral("MainToolBar"));
    QAction *catalog = toolbar->addAction(QStringLiteral("Каталог"));
    catalog->setCheckable(true);
    // The tag in the action's data picks the note, not the button's label: this button reads
    // "Каталог", yet tag 0 must bring up the note headed "Темы".
    catalog->setData(0);
    QAction *terms = toolbar->addAction(QStringLiteral("Термины"));
    terms->setCheckable(true);
    terms->setData(4);
    // One button starts checked and the other unchecked, so that a right click wrongly handled as
    // a press would show in either state below.
    terms->setChecked(true);
    TMainExtras extras(dm, settings, &window, area);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Passing true for a local drive keeps the CD warning away; the warning uses the same window
    // as the tips and would otherwise already be on screen.
    extras.firstActivation(true, toolbar);

    QWidget *button = toolbar->widgetForAction(catalog);
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(5, 5));
    TF_Info *note = extras.infoWindow();
    QTRY_VERIFY(note->isVisible());
    QCOMPARE(note->number(), 0);
    QCOMPARE(note->lCaption->text(), QStringLiteral("\"Темы\""));
    QVERIFY(note->lText->text().startsWith(QStringLiteral("В этом режиме дерево")));
    QVERIFY(!note->chbDontShow->isVisible());
    // The tip may grow beyond TipSize to hold its text but may not be smaller in either direction;
    // expandedTo leaves the size unchanged only in that case.
    QCOMPARE(note->size(), note->size().expandedTo(InfoNotes::TipSize));
    // The family buttons keep the state they had.
    QVERIFY(!catalog->isChecked());
    QVERIFY(terms->isChecked());
    // A click on the tip closes it.
    QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY(!note->isVisible());
}

// "Закрыть и больше не отображать" turns the warning off for later runs; the box alone turns the
// switch over without closing; clearing the value brings the warning back.
void TestNotes::warningSwitchPersists()
{
    // Each block below ends the life of its settings object before the next one opens the same
    // file, which stands in for closing and restarting the program.
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("s.ini"));
    {
        TSettings settings(folder.path(), file);
        settings.LoadSettings();
        QVERIFY(InfoNotes::InfoNoteEnabled(settings.store(), InfoNotes::RunFromCd));
        // The owner is declared before the note so that it is destroyed after it; in the other
        // order it would delete its child, which lives on the stack.
        QWidget owner;
        TF_Info note(settings.store(), &owner);
        note.ShowInfoNote(InfoNotes::RunFromCd, QPoint(100, 100));
        QVERIFY(note.isVisible());
        QCOMPARE(note.lCaption->text(), QStringLiteral("Внимание!"));
        QVERIFY(note.chbDontShow->isVisible());
        QCOMPARE(note.lDontShow->text(), QStringLiteral("Закрыть и больше не отображать"));
        QCOMPARE(note.size(), InfoNotes::WarningSize);

        // Two clicks on the box turn the switch off and on again, so the click on the label
        // afterwards starts from an enabled warning and has to store the change itself.
        note.chbDontShow->click();
        QVERIFY(note.isVisible());
        QVERIFY(!InfoNotes::InfoNoteEnabled(settings.store(), InfoNotes::RunFromCd));
        note.chbDontShow->click();
        QVERIFY(InfoNotes::InfoNoteEnabled(settings.store(), InfoNotes::RunFromCd));

        QTest::mouseClick(note.lDontShow, Qt::LeftButton);
        QVERIFY(!note.isVisible());
    }
    {
        // The next run loads and saves its settings; the switch stays.
        TSettings next(folder.path(), file);
        next.LoadSettings();
        QVERIFY(next.SaveSettings());
        QVERIFY(!InfoNotes::InfoNoteEnabled(next.store(), InfoNotes::RunFromCd));
    }
    {
        // Reading the file with plain QSettings pins the stored form, key and text alike, which
        // later runs depend on. A missing value and an unreadable one both count as enabled, so
        // damage to the file cannot silence the warning.
        QSettings stored(file, QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Info/18")).toString(), QStringLiteral("false"));
        QVERIFY(!InfoNotes::InfoNoteEnabled(stored, InfoNotes::RunFromCd));
        stored.remove(QStringLiteral("Info/18"));
        QVERIFY(InfoNotes::InfoNoteEnabled(stored, InfoNotes::RunFromCd));
        stored.setValue(QStringLiteral("Info/18"), QStringLiteral("garbled"));
        QVERIFY(InfoNotes::InfoNoteEnabled(stored, InfoNotes::RunFromCd));
    }
}

void TestNotes::cdWarningAtFirstActivation_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("stored"); // Info/18; empty: absent
    QTest::addColumn<bool>("shown");
    QTest::newRow("from a CD") << false << QString() << true;
    QTest::newRow("from a CD, switched off") << false << QStringLiteral("false") << false;
    QTest::newRow("from a CD, switched on again") << false << QStringLiteral("true") << true;
    QTest::newRow("from a local drive") << true << QString() << false;
}

void TestNotes::cdWarningAtFirstActivation()
{
    QFETCH(bool, local);
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    if (!stored.isEmpty()) {
        settings.store().setValue(QStringLiteral("Info/18"), stored);
    }
    TDM dm;
    QMainWindow window;
    auto *area = new QMdiArea(&window);
    window.setCentralWidget(area);
    TMainExtras extras(dm, settings, &window, area);
    // The spy is attached before the activation, so the request is counted whether it is emitted
    // during the call or later from the event loop.
    QSignalSpy expressPanel(&extras, &TMainExtras::expressPanelRequested);
    window.show();
    extras.firstActivation(local, nullptr);
    QCOMPARE(extras.infoWindow()->isVisible(), shown);
    if (shown) {
        QCOMPARE(extras.infoWindow()->number(), InfoNotes::RunFromCd);
        const QRect screen = window.screen()->geometry();
        // Subtracting half of 450 by 200 centres the warning on the window's screen: on one of
        // 1024 by 768 at the origin the centre is (511, 383) and the corner (286, 283).
        QCOMPARE(extras.infoWindow()->pos(), screen.center() - QPoint(225, 100));
    }
    // The express panel follows, its option being on by default.
    QTRY_COMPARE(expressPanel.count(), 1);
}

void TestNotes::outdatedAfter150Days_data()
{
    QTest::addColumn<QDateTime>("actual");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("outdated");
    // The limit itself still counts as current; only time beyond it makes the base outdated. These
    // rows use the machine's own time zone.
    const QDateTime base(QDate(2026, 6, 1), QTime(10, 30));
    QTest::newRow("exactly 150 days") << base << base.addDays(150) << false;
    QTest::newRow("a minute more") << base << base.addDays(150).addSecs(60) << true;
    QTest::newRow("a day less") << base << base.addDays(149) << false;
    // Summer time ends on the way (25 October): the clock decides, not the hour gained.
    const QTimeZone kyiv("Europe/Kiev");
    // 150 days from 1 June end on 29 October, after the change, when an hour more has really
    // passed. A rule that counted elapsed seconds would call this base outdated, whereas comparing
    // calendar date and clock time does not. The zone is named so that the rows test this on any
    // machine.
    const QDateTime summer(QDate(2026, 6, 1), QTime(0, 0), kyiv);
    QTest::newRow("across a clock change") << summer << summer.addDays(150) << false;
    QTest::newRow("across a clock change, a minute more") << summer << summer.addDays(150).addSecs(60) << true;
    QTest::newRow("no date") << QDateTime() << base << false;
    QTest::newRow("a date in the future") << base.addDays(10) << base << false;
}

void TestNotes::outdatedAfter150Days()
{
    QFETCH(QDateTime, actual);
    QFETCH(QDateTime, now);
    QFETCH(bool, outdated);
    QCOMPARE(OutdatedBase::IsOutdated(actual, now), outdated);
    // The overload taking a bare date must agree, but only where the moment is midnight. With
    // 10:30 the date alone would lose ten and a half hours, and the row of exactly 150 days would
    // come out as outdated.
    if (actual.isValid() && actual.time() == QTime(0, 0)) {
        QCOMPARE(OutdatedBase::IsOutdated(actual.date(), now), outdated);
    }
}

void TestNotes::outdatedNoticeLeadsToTheUpdates()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    TDM dm;
    QMainWindow window;
    auto *area = new QMdiArea(&window);
    window.setCentralWidget(area);
    TMainExtras extras(dm, settings, &window, area);
    QSignalSpy update(&extras, &TMainExtras::updateRequested);
    window.show();

    dm.BaseInfo.DateActual = QDate::currentDate().addDays(-10);
    extras.CheckOutdatedBase();
    QVERIFY(!window.findChild<TF_OldBase *>());

    // At 151 days the limit has passed whatever the hour; at 150 the answer could depend on the
    // time of day at which the test runs.
    dm.BaseInfo.DateActual = QDate::currentDate().addDays(-151);
    extras.CheckOutdatedBase();
    auto *notice = window.findChild<TF_OldBase *>();
    QVERIFY(notice);
    QTRY_VERIFY(notice->isVisible());
    // The notice is modal, yet CheckOutdatedBase has already returned, so it does not block its
    // caller.
    QVERIFY(notice->isModal());
    QVERIFY(notice->lLink->font().underline());
    QTest::mouseClick(notice->lLink, Qt::LeftButton);
    QCOMPARE(update.count(), 1);
    // The click also gets rid of the notice, possibly only once the event loop runs, hence the
    // wait; the notice pointer must not be used after this.
    QTRY_VERIFY(!window.findChild<TF_OldBase *>());
}

void TestNotes::aboutShowsTheVersionAndOpensItsLinks()
{
    TF_About about;
    QStringList opened;
    // The replaced opener records the target instead of starting a browser or a mail program. The
    // labels emit only short names, and the window turns them into full addresses.
    about.opener = [&opened](const QString &target) {
        opened << target;
        return true;
    };
    QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(about.lVersion->text(), QStringLiteral("2.5.0"));
    Q_EMIT about.lSite->linkActivated(QStringLiteral("site"));
    Q_EMIT about.lMail->linkActivated(QStringLiteral("mail"));
    QCOMPARE(opened, QStringList({QStringLiteral("https://www.tovira.ua"), QStringLiteral("mailto:info@tovira.ua")}));
}

// Without the plug-ins the news stop and the presentation command says why; nothing else happens.
void TestNotes::missingPluginsAreNoFault()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    TDM dm;
    QMainWindow window;
    auto *area = new QMdiArea(&window);
    window.setCentralWidget(area);
    // The folder named here is never created. The override is lifted right after the construction,
    // so it works only for what TMainExtras looks up while being built, and it does not leak into
    // other tests.
    Plugins::setPluginFolderForTests(folder.file(QStringLiteral("plugins")));
    TMainExtras extras(dm, settings, &window, area);
    Plugins::setPluginFolderForTests(QString());
    QSignalSpy notices(&extras, &TMainExtras::notice);
    extras.firstShown();
    extras.showNews();
    // The poller may need a moment to find that there is nothing to fetch with, so up to three
    // seconds are allowed. It has to stop silently, even though the news were asked for
    // explicitly.
    QTRY_VERIFY_WITH_TIMEOUT(!extras.newsPoller()->isActive(), 3000);
    QCOMPARE(notices.count(), 0);
    // A command the user gives does get an answer: one notice, emitted before the call returns,
    // since the count is checked without waiting.
    extras.runPresentation();
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("Ошибка открытия модуля презентации!"));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
