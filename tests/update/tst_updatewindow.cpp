/*
 * Runs the update window and the toolbar's update check against a test server with made-up blocks.
 * initTestCase() has serve() write and sign a list of three blocks, then points the shared
 * settings at the server; the window and command tests are built over those same settings. Qt Test
 * runs the slots in the order of declaration, and what one leaves in m_settings is where the next
 * starts: the run test sets the folder and page that the closing test then changes. A server fault
 * stays set until it is cleared, so a test clears it before it expects a good answer.
 */
#include <support/testbase.h>
#include <support/testfolder.h>
#include <support/updateserver.h>

#include <core/tempfolder.h>
#include <navigation/updatecommands.h>
#include <platform/secretstore.h>
#include <settings/settings.h>
#include <update/signature.h>
#include <update/tf_update.h>
#include <update/updatechecker.h>
#include <update/updatesettings.h>

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

// The update window over a demo base and the test server: a run's messages and bars, stopping it,
// and the user's choices kept on closing.
class TestUpdateWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void actualityMonth_data();
    void actualityMonth();
    void runShowsItsMessagesAndBars();
    void choicesAreKeptOnClosing();
    void checkPutsItsNoticeOnTheButton();
    void fromACdAndTheProxyControls();

private:
    void serve();
    void shot(QWidget &window, const QString &name);

    // Members are destroyed in reverse order, so the base, the server and the settings go before
    // the folder objects whose paths they were given.
    TestFolder m_temp;
    TestFolder m_base;
    TestFolder m_served;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<UpdateTestServer> m_server;
    std::unique_ptr<TSettings> m_settings;
    SecretStore m_secrets {QStringLiteral("Tovira-test")};
    // The secret half signs the list in serve(); the public half, as text, goes to the window and
    // the commands in the tests that fetch from the server.
    UpdateSignature::KeyPair m_keys;
};

void TestUpdateWindow::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_base.path(), 40);
    m_dm->BaseInfo = m_dm->ReadBaseInfo();
    m_secrets.setKeychainEnabled(false);
    // The keys have to exist before serve(), which signs the list with them.
    m_keys = *UpdateSignature::generate();
    serve();
    m_server = std::make_unique<UpdateTestServer>(m_served.path());
    QVERIFY(m_server->listen());
    m_settings = std::make_unique<TSettings>(m_base.path(), m_temp.file(QStringLiteral("settings.ini")));
    // Loaded before the address is set, so that loading cannot put another server in place of the
    // test one.
    m_settings->LoadSettings();
    m_settings->UpdateServer = m_server->hostPort();
}

void TestUpdateWindow::serve()
{
    QDir().mkpath(m_served.file(QStringLiteral("tovira/updates")));
    QByteArray list;
    for (int number : {900001, 900002, 900003}) {
        // Length and letter both follow from the number, so no two blocks share a digest: 900001
        // is 16384 bytes of 'e' (900001 % 7 is 4), 900003 is 49152 bytes of 'g'. The lengths are
        // whole kilobytes, so the division by 1024 below is exact: 16, 32 and 48.
        const QByteArray bytes(16384 * (number - 900000), char('a' + number % 7));
        const QString name = QString::number(number) + QStringLiteral(".blk");
        QFile f(m_served.file(QStringLiteral("tovira/updates/") + name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        // The entry for 900001 starts with 900001.blk,01.03.2024,16 and goes on with the MD5 in
        // hex, the number 12 and the SHA-256 in angle brackets. No line break is added; the
        // closing bracket ends the entry.
        list += name.toLatin1() + ",01.03.2024," + QByteArray::number(bytes.size() / 1024) + ','
            + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()
            + ",12<sha256=" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '>';
    }
    QFile l(m_served.file(QStringLiteral("tovira/blocks.php")));
    QVERIFY(l.open(QIODevice::WriteOnly) && l.write(list) == list.size());
    QFile s(m_served.file(QStringLiteral("tovira/blocks.sig")));
    QVERIFY(s.open(QIODevice::WriteOnly));
    // The signature is made over the very bytes written to blocks.php, so any later change to the
    // list needs a new signature.
    s.write(UpdateSignature::toText(UpdateSignature::sign(list, m_keys.secretKey)));
}

// Pictures for review when TOVIRA_SHOTS names a folder.
void TestUpdateWindow::shot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("TOVIRA_SHOTS");
    if (!folder.isEmpty()) {
        // Pending layout and paint events are handled first, so that the picture shows the current
        // state. Saving creates no folder, and its result is not checked.
        QApplication::processEvents();
        window.grab().save(folder + QStringLiteral("/updates-") + name + QStringLiteral(".png"));
    }
}

void TestUpdateWindow::actualityMonth_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("month");
    // The month expected is the one after the date's: 14.12.2002 gives January 2003, so the year
    // has to move on as well. Language 0 is Russian and 1 is Ukrainian.
    QTest::newRow("December goes to January") << QDate(2002, 12, 14) << 0 << QStringLiteral("январь 2003");
    QTest::newRow("in Ukrainian") << QDate(2002, 12, 1) << 1 << QStringLiteral("січень 2003");
    QTest::newRow("within a year") << QDate(2024, 2, 29) << 0 << QStringLiteral("март 2024");
}

void TestUpdateWindow::actualityMonth()
{
    QFETCH(QDate, date);
    QFETCH(int, language);
    QFETCH(QString, month);
    // The leading colons are needed: inside the class the plain name means this test slot, not the
    // function under test.
    QCOMPARE(::actualityMonth(date, language), month);
}

void TestUpdateWindow::runShowsItsMessagesAndBars()
{
    const QString folder = m_temp.file(QStringLiteral("blocks"));
    m_settings->LastUpdateDir = folder;
    m_settings->LastUpdatePage = 0;
    // The stall in the second block holds the run midway, which gives the test time to look at the
    // bar and press the stop button.
    m_server->setFault(QStringLiteral("/tovira/updates/900002.blk"), {.stallAfter = 9000});
    TF_Update window(*m_settings, m_secrets, *m_dm, QString::fromLatin1(UpdateSignature::toText(m_keys.publicKey)), true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *bar = window.findChild<QProgressBar *>();
    QVERIFY(bar && !bar->isVisible());
    QSignalSpy finished(&window, &TF_Update::runFinished);
    window.startRun();
    // The request for the second block is the sign that the first is done, which is why the
    // message about 900001 can be expected below.
    QVERIFY(QTest::qWaitFor([&] { return m_server->requestsFor(QStringLiteral("/tovira/updates/900002.blk")).size() == 1; }, 10000));
    QTest::qWait(200);
    QVERIFY(bar->isVisible());
    QVERIFY(window.messages().contains(QStringLiteral("Загружен блок: 900001.blk")));
    shot(window, QStringLiteral("running"));

    // "Прекратить" stops the run; the window goes back to idle.
    QPushButton *stop = nullptr;
    for (QPushButton *b : window.findChildren<QPushButton *>()) {
        if (b->text() == QStringLiteral("Прекратить")) {
            stop = b;
        }
    }
    QVERIFY(stop);
    QVERIFY(stop->isEnabled());
    stop->click();
    // The run may end during click() itself. wait() sees only signals that come after it is
    // called, so the count is looked at first.
    QVERIFY2(finished.size() == 1 || finished.wait(10000), qPrintable(window.messages().join(u'|')));
    QCOMPARE(finished.first().first().toInt(), 7);
    QVERIFY(window.messages().contains(QStringLiteral("Процесс обновления прерван!")));
    QVERIFY(!bar->isVisible());
    QVERIFY(window.isVisible());

    m_server->clearFaults();
    window.startRun();
    // The spy still holds the stopped run's signal, so its count would prove nothing here; wait()
    // needs a new one.
    QVERIFY2(finished.wait(10000), qPrintable(window.messages().join(u'|')));
    // Every block fetched and verified; the rest is the applier's.
    QVERIFY(window.messages().contains(QStringLiteral("Загружен блок: 900003.blk")));
    // The whole length, 49152 bytes, shows that the last block is complete on disk.
    QCOMPARE(QFileInfo(folder + QStringLiteral("/900003.blk")).size(), qint64(3 * 16384));
    shot(window, QStringLiteral("after"));
}

void TestUpdateWindow::choicesAreKeptOnClosing()
{
    const QString chosen = m_temp.file(QStringLiteral("chosen"));
    {
        TF_Update window(*m_settings, m_secrets, *m_dm, QString(), true);
        window.findChild<QTabWidget *>()->setCurrentIndex(1);
        const QList<QLineEdit *> edits = window.findChildren<QLineEdit *>();
        for (QLineEdit *e : edits) {
            // The folder's edit is known only by its text, so LastUpdateDir must not be empty, or
            // blank edits would match too. The run test has put a path there.
            if (e->text() == QDir::toNativeSeparators(m_settings->LastUpdateDir)) {
                e->setText(QDir::toNativeSeparators(chosen));
            }
        }
        for (QCheckBox *c : window.findChildren<QCheckBox *>()) {
            if (c->text() == QStringLiteral("Использовать прокси-сервер")) {
                c->setChecked(true);
            }
        }
        window.show();
        window.close();
    }
    // A second settings object on the same file shows that the choices reached the disk and not
    // just the shared object in memory.
    TSettings reread(m_base.path(), m_temp.file(QStringLiteral("settings.ini")));
    reread.LoadSettings(true);
    QCOMPARE(reread.LastUpdateDir, chosen);
    QCOMPARE(reread.LastUpdatePage, 1);
    QVERIFY(reread.UseProxy);
    // The page is opened where it was left.
    TF_Update again(*m_settings, m_secrets, *m_dm, QString(), true);
    QCOMPARE(again.findChild<QTabWidget *>()->currentIndex(), 1);
}

void TestUpdateWindow::checkPutsItsNoticeOnTheButton()
{
    QWidget window;
    QPushButton button(&window);
    window.show();
    TUpdateCommands commands(*m_settings, *m_dm, &window);
    commands.setUpdateButton(&button);
    const QString key = QString::fromLatin1(UpdateSignature::toText(m_keys.publicKey));
    commands.setBaseKey([key] { return key; });
    QSignalSpy notices(&commands, &TUpdateCommands::noticeShown);
    QSignalSpy failures(&commands.checker(), &TUpdateChecker::failed);

    // A failed list says nothing to the user, and is no "nothing new" either.
    m_server->setFault(QStringLiteral("/tovira/blocks.php"), {.status = 500});
    // With no minimum interval the second check can follow the failed one at once.
    commands.checker().setMinimumInterval(0);
    commands.check();
    QVERIFY(failures.wait(10000));
    QVERIFY(notices.isEmpty());

    m_server->clearFaults();
    commands.check();
    QVERIFY(notices.wait(10000));
    // The notice names the highest of the three blocks, and 12 as each entry has it, not the sum
    // of 36.
    QCOMPARE(notices.first().first().toString(), TUpdateCommands::noticeText(900003, 12));
    QVERIFY(notices.first().first().toString().contains(QStringLiteral("Блок: 900003")));

    // Checks keep apart in time: entering the toolbar again soon after asks the server nothing.
    commands.checker().setMinimumInterval(60000);
    // Forgets the two requests made above, so that the count of 0 at the end speaks only for the
    // checks that follow.
    m_server->clearRequests();
    QVERIFY(!commands.checker().check({}, 0));
    commands.check();
    // A request sent by mistake would arrive a little later, so the count is read after a pause.
    QTest::qWait(300);
    QCOMPARE(m_server->requestsFor(QStringLiteral("/tovira/blocks.php")).size(), 0);
}

void TestUpdateWindow::fromACdAndTheProxyControls()
{
    TF_Update window(*m_settings, m_secrets, *m_dm, QString(), false);
    QPushButton *update = nullptr;
    for (QPushButton *b : window.findChildren<QPushButton *>()) {
        if (b->text() == QStringLiteral("Обновить")) {
            update = b;
        }
    }
    QVERIFY(update);
    QVERIFY(!update->isEnabled());
    QCOMPARE(update->toolTip(), QStringLiteral("При запуске с CD недоступно"));

    QCheckBox *useProxy = nullptr;
    QCheckBox *useName = nullptr;
    // The conditional picks which of the two pointers is assigned. Any box that is not the proxy
    // one lands in useName, so this holds only while the window has two check boxes.
    for (QCheckBox *c : window.findChildren<QCheckBox *>()) {
        (c->text() == QStringLiteral("Использовать прокси-сервер") ? useProxy : useName) = c;
    }
    QVERIFY(useProxy && useName);
    QLineEdit *password = nullptr;
    for (QLineEdit *e : window.findChildren<QLineEdit *>()) {
        if (e->echoMode() == QLineEdit::Password) {
            password = e;
        }
    }
    QVERIFY(password);
    // Both boxes are set outright, as the shared settings decide how they start. The name box
    // needs the proxy box ticked; the password needs both. Ticking the name box alone therefore
    // enables nothing.
    useProxy->setChecked(false);
    useName->setChecked(true);
    QVERIFY(!useName->isEnabled() && !password->isEnabled());
    useProxy->setChecked(true);
    QVERIFY(useName->isEnabled() && password->isEnabled());
    useName->setChecked(false);
    QVERIFY(!password->isEnabled());
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
