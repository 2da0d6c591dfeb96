// The engine's shared files whose mutex a killed process took with it are removed before an
// attachment, so that it does not wait on them for ever; every other file stays.

#include <fb/environment.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// A file as the engine makes it: its header, then a process-shared mutex.
QByteArray engineFile(qint32 lock, qint32 owner, qint32 kind = 0x80)
{
    QByteArray bytes(4096, '\0');
    const unsigned char header[] = {0xFF, 0x00, 0x01, 0x00, 0x92, 0x00, 0x00, 0x00};
    std::memcpy(bytes.data(), header, sizeof header);
    std::memcpy(bytes.data() + 16, &lock, sizeof lock);
    std::memcpy(bytes.data() + 24, &owner, sizeof owner);
    std::memcpy(bytes.data() + 32, &kind, sizeof kind);
    return bytes;
}

// The number of a thread that has ended: a process that ran and is gone.
qint32 goneThread()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const auto pid = qint32(process.processId());
    process.waitForFinished();
    return pid;
}

} // namespace

class TestDeadLocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyFilesHeldByTheDeadGo();
    void anAttachmentLooksAtItsBaseFilesOnly();
};

void TestDeadLocks::onlyFilesHeldByTheDeadGo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const qint32 gone = goneThread();
    QVERIFY(gone > 0);
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool removed;
    } cases[] = {
        {"fb_lock_held_by_a_gone_process", engineFile(2, gone), true},
        {"fb12_trace", engineFile(1, gone), true},
        {"fb_lock_held_by_this_process", engineFile(2, qint32(gettid())), false},
        {"fb_lock_free", engineFile(0, 0), false},
        {"fb_lock_not_shared", engineFile(2, gone, 0), false},
        {"fb_trace_text", QByteArray("a trace session of the engine, in words, long enough to read"), false},
        {"other_held_by_a_gone_process", engineFile(2, gone), false}, // not the engine's name
    };
    for (const auto &c : cases) {
        QFile file(folder.filePath(QString::fromLatin1(c.name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
    }
    // A link is never followed to what it names.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("fb_lock_held_by_a_gone_process")), folder.filePath(QStringLiteral("fb_link"))));

    QCOMPARE(Fb::Environment::removeDeadLocks(folder.path()), 2);
    for (const auto &c : cases) {
        QVERIFY2(QFile::exists(folder.filePath(QString::fromLatin1(c.name))) != c.removed, c.name);
    }
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("fb_link"))).isSymLink());
}

void TestDeadLocks::anAttachmentLooksAtItsBaseFilesOnly()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("base.dat"));
    const QString other = folder.filePath(QStringLiteral("other.dat"));
    for (const QString &path : {base, other}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto idOf = [](const QString &path) {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        const quint64 device = quint64(st.st_dev);
        const quint64 inode = quint64(st.st_ino);
        QByteArray id(reinterpret_cast<const char *>(&device), sizeof device);
        id.append(reinterpret_cast<const char *>(&inode), sizeof inode);
        return QString::fromLatin1(id.toHex());
    };
    const qint32 gone = goneThread();
    const QString lock = folder.filePath(QStringLiteral("lock"));
    QVERIFY(QDir().mkpath(lock));
    const QStringList names {QStringLiteral("fb_lock_") + idOf(base), QStringLiteral("fb12_monitor_") + idOf(base),
                             QStringLiteral("fb12_trace"), QStringLiteral("fb_lock_") + idOf(other)};
    for (const QString &name : names) {
        QFile file(lock + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(engineFile(2, gone));
    }
    QCOMPARE(Fb::Environment::removeDeadLocksOf(base, lock), 3);
    // Another base's file waits for an attachment of that base.
    QCOMPARE(QDir(lock).entryList(QDir::Files), QStringList {QStringLiteral("fb_lock_") + idOf(other)});
}

QTEST_GUILESS_MAIN(TestDeadLocks)
#include "tst_deadlocks.moc"
