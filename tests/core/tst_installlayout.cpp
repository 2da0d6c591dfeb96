// Which program folder a start without --program-folder uses, and where a system install keeps
// its plug-ins.

#include <core/installlayout.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestInstallLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programFolder_data();
    void programFolder();
};

void TestInstallLayout::programFolder_data()
{
    QTest::addColumn<QString>("executable"); // below the temporary folder
    QTest::addColumn<QStringList>("folders"); // made there
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("dataFolder"); // else the executable's own folder
    QTest::addColumn<QString>("plugins");

    QTest::newRow("build tree") << u"build/bin"_s << QStringList {u"build/bin/help"_s} << true << false << u"build/bin/plugins"_s;
    QTest::newRow("portable folder") << u"Tovira"_s << QStringList() << true << false << u"Tovira/plugins"_s;
    QTest::newRow("read-only portable folder") << u"Tovira"_s << QStringList() << false << true << u"Tovira/plugins"_s;
    // Root may write to /usr/bin: the share folder decides, not the permission.
    QTest::newRow("system install, writable") << u"usr/bin"_s << QStringList {u"usr/share/tovira/help"_s} << true << true
                                              << u"usr/lib/tovira/plugins"_s;
    QTest::newRow("system install") << u"usr/bin"_s << QStringList {u"usr/share/tovira"_s} << false << true
                                    << u"usr/lib/tovira/plugins"_s;
    // A bin folder whose share holds another program's files only is no install of ours.
    QTest::newRow("other program's prefix") << u"opt/bin"_s << QStringList {u"opt/share/other"_s} << true << false
                                            << u"opt/bin/plugins"_s;
}

void TestInstallLayout::programFolder()
{
    QFETCH(QString, executable);
    QFETCH(QStringList, folders);
    QFETCH(bool, writable);
    QFETCH(bool, dataFolder);
    QFETCH(QString, plugins);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = root.filePath(executable);
    QVERIFY(QDir().mkpath(bin));
    for (const QString &folder : folders) {
        QVERIFY(QDir().mkpath(root.filePath(folder)));
    }
    if (!writable) {
        QFile(bin).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const bool stillWritable = QFileInfo(bin).isWritable();
    const QString data = root.filePath(u"home/.local/share/Morvel/Tovira1.3U"_s);
    const QString chosen = InstallLayout::programFolderFor(bin, data);
    QFile(bin).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!writable && stillWritable) {
        QSKIP("a folder without write permission stays writable for root");
    }
    QCOMPARE(chosen, dataFolder ? data : bin);
    QCOMPARE(InstallLayout::pluginFolder(bin), root.filePath(plugins));
}

QTEST_GUILESS_MAIN(TestInstallLayout)
#include "tst_installlayout.moc"
