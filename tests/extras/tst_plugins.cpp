// The plug-in host with the news library that ships with the program, a library that lacks entry
// points, and no library at all; the news timer over their answers.

#include <support/testfolder.h>

#include <extras/newspoller.h>
#include <extras/pluginhost.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestPlugins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sampleLibraryAnswersEveryMode();
    void sampleLibraryReadsAWebPage();
    void missingEntryPointsAndFailures();
    void missingLibrary();
    void timerTakesTheLibrarysInterval();
    void timerKeepsItsIntervalWhenNoneIsNamed();
    void timerStopsAtTheTickAfterAMissingLibrary();
    void intervalOfZeroMakesNoBusyLoop();
};

// GetInterval answers 30 minutes; GetNews keeps a news page read from a local file; the news are
// kept once, not again while they stay the same.
void TestPlugins::sampleLibraryAnswersEveryMode()
{
    TestFolder folder;
    const QString page = folder.file(QStringLiteral("news.html"));
    {
        QFile out(page);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<p>Нові документи щотижня</p>");
    }
    TNewsPlugin plugin(Plugins::libraryFile(QStringLiteral(PLUGIN_FOLDER), Plugins::NewsLibrary));
    TNewsArguments arguments;
    arguments.NewsAddress = page;
    arguments.DefaultAddress = page;
    arguments.MessageFile = folder.file(QStringLiteral("news/mess.txt"));
    plugin.setArguments(arguments);

    int minutes = -1;
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::GetInterval, &minutes), int(TNewsPlugin::Done));
    QCOMPARE(minutes, 30);
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::GetNews), int(TNewsPlugin::Done));
    QFile kept(arguments.MessageFile);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("<p>Нові документи щотижня</p>"));
    QCOMPARE(plugin.CallNewsPlugin(5), int(TNewsPlugin::UnknownMode));

    // An address that leads nowhere, then a default one that does.
    arguments.NewsAddress = folder.file(QStringLiteral("gone.html"));
    arguments.MessageFile = folder.file(QStringLiteral("news/other.txt"));
    plugin.setArguments(arguments);
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::GetNews), int(TNewsPlugin::Done));
    QVERIFY(QFile::exists(arguments.MessageFile));
    arguments.DefaultAddress = arguments.NewsAddress;
    plugin.setArguments(arguments);
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::GetNews), int(TNewsPlugin::EntryFailed));
}

// A page over http arrives after the call; one request runs at a time.
void TestPlugins::sampleLibraryReadsAWebPage()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int requests = 0;
    connect(&server, &QTcpServer::newConnection, this, [&server, &requests] {
        QTcpSocket *client = server.nextPendingConnection();
        ++requests;
        connect(client, &QTcpSocket::readyRead, client, [client] {
            if (!client->readAll().contains("\r\n\r\n")) {
                return;
            }
            const QByteArray body("<p>Новини з сервера</p>");
            client->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            client->disconnectFromHost();
        });
    });
    TestFolder folder;
    TNewsPlugin plugin(Plugins::libraryFile(QStringLiteral(PLUGIN_FOLDER), Plugins::NewsLibrary));
    TNewsArguments arguments;
    arguments.NewsAddress = QStringLiteral("http://127.0.0.1:%1/morvel_news/morvel_news.html").arg(server.serverPort());
    arguments.DefaultAddress = arguments.NewsAddress;
    arguments.MessageFile = folder.file(QStringLiteral("news/mess.txt"));
    plugin.setArguments(arguments);
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::GetNews), int(TNewsPlugin::Done));
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::GetNews), int(TNewsPlugin::Done));
    QTRY_VERIFY(QFile::exists(arguments.MessageFile));
    QFile kept(arguments.MessageFile);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("<p>Новини з сервера</p>"));
    QCOMPARE(requests, 1);
}

void TestPlugins::missingEntryPointsAndFailures()
{
    TNewsPlugin plugin(Plugins::libraryFile(QStringLiteral(FAKE_FOLDER), QStringLiteral("fakenews")));
    int minutes = -1;
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::GetInterval, &minutes), int(TNewsPlugin::NoEntryPoint));
    QCOMPARE(minutes, -1);
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::GetNews), int(TNewsPlugin::Done));
    QCOMPARE(plugin.CallNewsPlugin(TNewsPlugin::Execute), int(TNewsPlugin::EntryFailed));
    // A library without "RExecute" counts as run.
    TPresentationPlugin presentation(Plugins::libraryFile(QStringLiteral(FAKE_FOLDER), QStringLiteral("fakenews")));
    QVERIFY(presentation.RunPresentation());
}

void TestPlugins::missingLibrary()
{
    TestFolder folder;
    // A library of that name on the search path or in the current folder is not taken instead.
    QDir::setCurrent(QStringLiteral(PLUGIN_FOLDER));
    TNewsPlugin news(Plugins::libraryFile(folder.path(), Plugins::NewsLibrary));
    for (int mode : {0, 1, 2, 9}) {
        QCOMPARE(news.CallNewsPlugin(mode), int(TNewsPlugin::NoLibrary));
    }
    TPresentationPlugin presentation(Plugins::libraryFile(folder.path(), Plugins::PresentationLibrary));
    QVERIFY(!presentation.RunPresentation());
    // A file that is no library.
    QFile junk(Plugins::libraryFile(folder.path(), Plugins::NewsLibrary));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    TNewsPlugin broken(junk.fileName());
    QCOMPARE(broken.CallNewsPlugin(TNewsPlugin::GetNews), int(TNewsPlugin::NoLibrary));
}

void TestPlugins::timerTakesTheLibrarysInterval()
{
    TestFolder folder;
    TNewsPlugin plugin(Plugins::libraryFile(QStringLiteral(PLUGIN_FOLDER), Plugins::NewsLibrary));
    TNewsArguments arguments;
    arguments.NewsAddress = folder.file(QStringLiteral("none.html"));
    arguments.DefaultAddress = arguments.NewsAddress;
    arguments.MessageFile = folder.file(QStringLiteral("news/mess.txt"));
    plugin.setArguments(arguments);
    TNewsPoller poller([&plugin](int mode, int *minutes) { return plugin.CallNewsPlugin(mode, minutes); });
    QCOMPARE(poller.interval(), 1000);
    QVERIFY(!poller.isActive());
    poller.start();
    QCOMPARE(poller.interval(), 1800000);
    QVERIFY(poller.isActive()); // whatever the first fetch answered
    // The news command leaves the timer as it was.
    poller.execute();
    QVERIFY(poller.isActive());
}

void TestPlugins::timerKeepsItsIntervalWhenNoneIsNamed()
{
    TNewsPlugin plugin(Plugins::libraryFile(QStringLiteral(FAKE_FOLDER), QStringLiteral("fakenews")));
    TNewsPoller poller([&plugin](int mode, int *minutes) { return plugin.CallNewsPlugin(mode, minutes); });
    poller.start();
    QCOMPARE(poller.interval(), 1000);
    QVERIFY(poller.isActive());
    poller.tick();
    QVERIFY(poller.isActive());
    QCOMPARE(poller.interval(), 1000);
}

void TestPlugins::timerStopsAtTheTickAfterAMissingLibrary()
{
    TestFolder folder;
    TNewsPlugin plugin(Plugins::libraryFile(folder.path(), Plugins::NewsLibrary));
    int calls = 0;
    TNewsPoller poller([&](int mode, int *minutes) {
        ++calls;
        return plugin.CallNewsPlugin(mode, minutes);
    });
    poller.start();
    QVERIFY(poller.isActive()); // started whatever the results
    QCOMPARE(poller.interval(), 1000);
    QCOMPARE(calls, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!poller.isActive(), 3000);
    QCOMPARE(calls, 3);
    poller.execute();
    QVERIFY(!poller.isActive());
}

void TestPlugins::intervalOfZeroMakesNoBusyLoop()
{
    int fetches = 0;
    TNewsPoller poller([&fetches](int mode, int *minutes) {
        if (mode == TNewsPlugin::GetInterval) {
            *minutes = 0;
        } else if (mode == TNewsPlugin::GetNews) {
            ++fetches;
        }
        return int(TNewsPlugin::Done);
    });
    poller.start();
    QCOMPARE(poller.interval(), 60000);
    QTest::qWait(50);
    QCOMPARE(fetches, 1);
}

QTEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
