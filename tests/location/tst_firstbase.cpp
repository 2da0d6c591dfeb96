// The first start of a system install: taking over a base folder, and the demo base made by the
// builder's process with progress, a cancel, and nothing usable left of a stopped build.

#include <support/testfolder.h>

#include <location/basedescription.h>
#include <location/buildstate.h>
#include <location/firstbase.h>

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestFirstBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentOfSteps_data();
    void percentOfSteps();
    void demoBuildCompletes();
    void cancelledBuildLeavesNothingToOpen();
    void missingBuilderFails();
    void stoppedDemoIsDropped();
    void adoptsBaseFolder();
    void folderWithoutBaseIsRefused();

private:
    static QString builder() { return QStringLiteral(TOVIRA_BASEGEN); }
};

void TestFirstBase::percentOfSteps_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("percent");
    QTest::newRow("first step") << u"  creating the databases"_s << 2;
    QTest::newRow("no documents yet") << u"  documents: 0 of 3000"_s << 12;
    QTest::newRow("half the documents") << u"  documents: 1500 of 3000"_s << 46;
    QTest::newRow("all the documents") << u"  documents: 3000 of 3000"_s << 80;
    QTest::newRow("count past the total") << u"  documents: 4000 of 3000"_s << 80;
    QTest::newRow("word index") << u"  word index"_s << 88;
    QTest::newRow("report line") << u"demo base in /x: 20 documents"_s << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestFirstBase::percentOfSteps()
{
    QFETCH(QString, line);
    QFETCH(int, percent);
    QCOMPARE(DemoBaseBuild::percentOf(line), percent);
}

void TestFirstBase::demoBuildCompletes()
{
    TestFolder folder;
    DemoBaseBuild build(builder(), folder.path());
    build.setExtraArguments({u"--docs"_s, u"20"_s});
    QSignalSpy progress(&build, &DemoBaseBuild::progress);
    QSignalSpy finished(&build, &DemoBaseBuild::finished);
    build.start();
    QVERIFY(finished.wait(120000));
    QVERIFY2(finished.first().first().toBool(), qPrintable(build.error()));
    QVERIFY(progress.size() >= 3);
    int last = 0;
    for (const QList<QVariant> &step : progress) {
        QVERIFY(step.first().toInt() > last);
        last = step.first().toInt();
    }
    QCOMPARE(last, 100);
    QCOMPARE(BuildState::read(folder.path()).state, BuildState::State::Complete);
    QCOMPARE(TXMLBASEINFOType::scan(folder.file(u"Inf"_s), false).size(), 1);
}

void TestFirstBase::cancelledBuildLeavesNothingToOpen()
{
    TestFolder folder;
    DemoBaseBuild build(builder(), folder.path());
    build.setExtraArguments({u"--docs"_s, u"3000"_s});
    QSignalSpy finished(&build, &DemoBaseBuild::finished);
    // Cancelled while the documents are written: the description is on the disk by then.
    connect(&build, &DemoBaseBuild::progress, &build, [&](int percent) {
        if (percent >= 12) {
            build.cancel();
        }
    });
    build.start();
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(BuildState::read(folder.path()).state, BuildState::State::Building);
    QVERIFY(TXMLBASEINFOType::scan(folder.file(u"Inf"_s), false).isEmpty());

    // The next offer builds the base again over what the stopped build left.
    DemoBaseBuild again(builder(), folder.path());
    again.setExtraArguments({u"--docs"_s, u"20"_s});
    QSignalSpy finishedAgain(&again, &DemoBaseBuild::finished);
    again.start();
    QVERIFY(finishedAgain.wait(120000));
    QVERIFY2(finishedAgain.first().first().toBool(), qPrintable(again.error()));
    QCOMPARE(BuildState::read(folder.path()).state, BuildState::State::Complete);
}

void TestFirstBase::missingBuilderFails()
{
    TestFolder folder;
    DemoBaseBuild build(folder.file(u"no-such-builder"_s), folder.path());
    QSignalSpy finished(&build, &DemoBaseBuild::finished);
    build.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(build.error().contains(u"no-such-builder"_s));
}

// A builder killed with the program leaves the marker at "building": the next start drops the
// description of that base; a complete base keeps its own.
void TestFirstBase::stoppedDemoIsDropped()
{
    TestFolder folder;
    DemoBaseBuild build(builder(), folder.path());
    build.setExtraArguments({u"--docs"_s, u"20"_s});
    QSignalSpy finished(&build, &DemoBaseBuild::finished);
    build.start();
    QVERIFY(finished.wait(120000));
    QVERIFY(finished.first().first().toBool());

    QVERIFY(!FirstBase::dropStoppedDemo(folder.path()));
    QCOMPARE(TXMLBASEINFOType::scan(folder.file(u"Inf"_s), false).size(), 1);
    QVERIFY(BuildState::write(folder.path(), BuildState::State::Building, u"demo"_s));
    QVERIFY(FirstBase::dropStoppedDemo(folder.path()));
    QVERIFY(TXMLBASEINFOType::scan(folder.file(u"Inf"_s), false).isEmpty());
}

void TestFirstBase::adoptsBaseFolder()
{
    TestFolder base;
    DemoBaseBuild build(builder(), base.path());
    build.setExtraArguments({u"--docs"_s, u"20"_s});
    QSignalSpy finished(&build, &DemoBaseBuild::finished);
    build.start();
    QVERIFY(finished.wait(120000));
    QVERIFY(finished.first().first().toBool());

    TestFolder program;
    QString error;
    QCOMPARE(FirstBase::adoptBaseFolder(program.path(), base.path(), &error), 1);
    const QStringList adopted = TXMLBASEINFOType::scan(program.file(u"Inf"_s), false);
    QCOMPARE(adopted.size(), 1);
    const TXMLBASEINFOType description = TXMLBASEINFOType::load(adopted.first());
    for (const QString &location : {description.location.main, description.location.second, description.location.index}) {
        QVERIFY2(location.startsWith(u'#'), qPrintable(location));
        const QString file = BaseLocation::resolve(program.path(), location);
        QVERIFY2(file.startsWith(base.path()) && QFileInfo(file).isFile(), qPrintable(file));
    }
    QVERIFY(QFileInfo(program.file(u"Data/user.dat"_s)).isFile());
}

void TestFirstBase::folderWithoutBaseIsRefused()
{
    TestFolder empty;
    TestFolder program;
    QString error;
    QCOMPARE(FirstBase::adoptBaseFolder(program.path(), empty.path(), &error), 0);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(program.file(u"Inf"_s)));
}

QTEST_GUILESS_MAIN(TestFirstBase)
#include "tst_firstbase.moc"
