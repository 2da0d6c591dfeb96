// The start-up log and the error log: their exact line formats, and that a failure to write
// never stops the program.

#include <support/testfolder.h>

#include <app/application.h>
#include <app/startuplog.h>
#include <core/errorlog.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

// Stands for any object whose event handler throws. Its class name and object name are what the
// log entry must show as the place.
class Thrower : public QObject
{
    Q_OBJECT

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            // The spaces at both ends are there to show that the log trims the message.
            throw std::runtime_error("  сбой при обработке  ");
        }
        // Other events take the normal path, so only the event the test posts causes a throw.
        return QObject::event(e);
    }
};

class TestLogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void momentWithoutLeadingZeros();
    void startupLogLines();
    void exceptionEntryBytes();
    void placeEntryBytes();
    void entriesAppendAcrossRuns();
    void unwritableLogIsIgnored();
    void entriesWithoutAFolderGoToStandardError();
    void unhandledExceptionIsLoggedAndTheProgramGoesOn();
};

void TestLogs::momentWithoutLeadingZeros()
{
    // The parts are printed as plain numbers, so 27 milliseconds give ".27" and not ".027"; the
    // digits after the dot are not a decimal fraction.
    QCOMPARE(TStartupLog::moment(QTime(9, 5, 3, 27)), QStringLiteral("9:5:3.27"));
    QCOMPARE(TStartupLog::moment(QTime(23, 59, 0, 0)), QStringLiteral("23:59:0.0"));
}

void TestLogs::startupLogLines()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("ELLog.log"));
    TStartupLog log;
    log.start(file);
    log.step(QStringLiteral("DM"));
    log.step(QStringLiteral("F_Main"));
    log.finish();
    QFile read(file);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = read.readAll().split('\n');
    // Splitting at the line feed leaves the carriage return on each line and an empty sixth item
    // after the last line end.
    QCOMPARE(lines.size(), 6); // five lines, each ended by CR LF
    const QRegularExpression moment(QStringLiteral("^\\d{1,2}:\\d{1,2}:\\d{1,2}\\.\\d{1,3} :"));
    QVERIFY(moment.match(QString::fromLatin1(lines[0])).hasMatch());
    QVERIFY(lines[0].endsWith(" :Start Log\r"));
    QVERIFY(lines[1].endsWith(" :DM\r"));
    QVERIFY(lines[2].endsWith(" :F_Main\r"));
    QVERIFY(lines[3].endsWith(" :End Log\r"));
    // The last line has a number in place of a time of day, so it needs its own pattern.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d{1,3} : Load time\\r$")).match(QString::fromLatin1(lines[4])).hasMatch());
    // A new start replaces the file.
    log.start(file);
    log.finish();
    QVERIFY(read.seek(0) || read.reset());
    read.close();
    QVERIFY(read.open(QIODevice::ReadOnly));
    // Start Log, End Log and Load time: three lines. Had the second start appended, there would be
    // eight.
    QCOMPARE(read.readAll().count('\n'), 3);
}

void TestLogs::exceptionEntryBytes()
{
    const QByteArray entry = ErrorLog::exceptionEntry(QStringLiteral("TF_Main."), QStringLiteral("  Ошибка  "),
                                                      QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    const QByteArray eq = QByteArray(81, '=') + "\r\n";
    const QByteArray dash = QByteArray(81, '-') + "\r\n";
    // The day and month keep their leading zeros and the hour does not: 4 March, 5:06:07. The
    // message is trimmed and written in Windows-1251, one byte per letter, so the six bytes from
    // CE to E0 spell the Russian word given above.
    const QByteArray expected = eq + "VER :   2.5.0\r\n" + eq + "D A T A :   04.03.2026 5:06:07\r\n" + dash
        + "P O I N T :   TF_Main.\r\n" + dash + "M E S S A G E :   \xCE\xF8\xE8\xE1\xEA\xE0\r\n" + eq + "\n\r\r\n";
    QCOMPARE(entry, expected);
    QVERIFY(entry.endsWith(QByteArray("\x0A\x0D\x0D\x0A")));
}

void TestLogs::placeEntryBytes()
{
    const QByteArray entry = ErrorLog::placeEntry(QStringLiteral("cannot create img/5.jpg"), QStringLiteral(" U_Viewer 2239 "),
                                                  QDateTime(QDate(2026, 12, 14), QTime(15, 0, 0)));
    // Splitting at the line feed gives rows 0 to 2 for the version and its rules, 3 for the date,
    // 5 for the message and 7 for the place, with rules between them. Each row keeps its carriage
    // return.
    const QList<QByteArray> rows = entry.split('\n');
    QCOMPARE(rows[5], QByteArray("M E S S A G E :   cannot create img/5.jpg\r"));
    QCOMPARE(rows[7], QByteArray("M O D U L E _ L I N E :   U_Viewer 2239\r"));
    QCOMPARE(rows[3], QByteArray("D A T A :   14.12.2026 15:00:00\r"));
}

void TestLogs::entriesAppendAcrossRuns()
{
    TestFolder folder;
    // The folder is static state shared by all the tests, and the previous test's folder is gone,
    // so each test that writes entries sets its own first.
    ErrorLog::setFolder(folder.path());
    ErrorLog::LogErrorAtPlace(QStringLiteral("first"), QStringLiteral("A"));
    ErrorLog::LogException(QStringLiteral("X.y"), QStringLiteral("second"));
    QFile file(ErrorLog::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    QVERIFY(all.contains("first") && all.contains("second"));
    // Each entry has one version line, so two of them mean that the second entry did not overwrite
    // the first.
    QCOMPARE(all.count("VER :   2.5.0"), 2);
}

void TestLogs::unwritableLogIsIgnored()
{
    // Nothing can be created under /proc, not even by root, so the write fails whoever runs the
    // test.
    ErrorLog::setFolder(QStringLiteral("/proc/no-such-folder"));
    ErrorLog::LogException(QStringLiteral("X"), QStringLiteral("lost"));
    TStartupLog log;
    log.start(QStringLiteral("/proc/no-such-folder/ELLog.log"));
    log.step(QStringLiteral("DM"));
    log.finish();
    QVERIFY(true); // reaching here is the point
}

void TestLogs::entriesWithoutAFolderGoToStandardError()
{
    ErrorLog::setFolder(QString());
    // Not a file at the root of the file system, which is where an empty folder would put it.
    const QFileInfo root(QStringLiteral("/ELError.log"));
    // -1 stands for a missing file. Comparing the size before and after also catches an entry
    // added to a file that was already there.
    const qint64 sizeBefore = root.exists() ? root.size() : -1;
    // ignoreMessage also acts as a check: the test fails if this exact text does not come. The
    // form is the place, a colon and the trimmed message.
    QTest::ignoreMessage(QtWarningMsg, "Fb::Attachment: the connection did not close");
    ErrorLog::LogErrorAtPlace(QStringLiteral(" the connection did not close "), QStringLiteral("Fb::Attachment"));
    QTest::ignoreMessage(QtWarningMsg, "TF_Main.main: сбой");
    ErrorLog::LogException(QStringLiteral("TF_Main.main"), QStringLiteral("сбой"));
    const QFileInfo after(QStringLiteral("/ELError.log"));
    QCOMPARE(after.exists() ? after.size() : -1, sizeBefore);
}

void TestLogs::unhandledExceptionIsLoggedAndTheProgramGoesOn()
{
    TestFolder folder;
    ErrorLog::setFolder(folder.path());
    Thrower thrower;
    thrower.setObjectName(QStringLiteral("worker"));
    // postEvent takes over the event, so it is not deleted here. The event is delivered by
    // processEvents below, through the TApplication made in main, which has to catch the
    // exception.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    bool later = false;
    // A timer that still fires shows that the event loop works after the exception.
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
    QFile file(ErrorLog::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    QVERIFY(all.contains("P O I N T :   Thrower.worker\r\n"));
    QVERIFY(all.contains("M E S S A G E :   \xF1\xE1\xEE\xE9 \xEF\xF0\xE8 \xEE\xE1\xF0\xE0\xE1\xEE\xF2\xEA\xE5\r\n"));
}

int main(int argc, char *argv[])
{
    // A main of its own in place of QTEST_MAIN, which would create a plain application object
    // without the exception handling tested here.
    TApplication app(argc, argv);
    TestLogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logs.moc"
