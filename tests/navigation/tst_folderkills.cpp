// A process editing personal folders is killed (SIGKILL) at random moments, many times. After each
// kill the user database holds every edit the process said it committed, and the one it was making
// when it died either whole or not at all; in the end the engine's own validation finds the file
// sound. TOVIRA_FOLDER_KILLS raises the number of kills for a full run (TOVIRA_FOLDER_SEED varies
// the moments).

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/environment.h>
#include <fb/statement.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

namespace {

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// What the user database holds of one base: folders (parent, name) and links.
struct Holdings
{
    QMap<int, QPair<int, QString>> folders;
    QSet<QPair<int, int>> links;

    bool operator==(const Holdings &other) const { return folders == other.folders && links == other.links; }

    // What one holds and the other does not, for a failure's message.
    QString difference(const Holdings &other) const
    {
        QStringList out;
        for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
            if (other.folders.value(it.key()) != it.value()) {
                out << QStringLiteral("folder %1 %2 %3 / %4 %5")
                           .arg(it.key())
                           .arg(it.value().first)
                           .arg(it.value().second)
                           .arg(other.folders.value(it.key()).first)
                           .arg(other.folders.value(it.key()).second);
            }
        }
        for (auto it = other.folders.cbegin(); it != other.folders.cend(); ++it) {
            if (!folders.contains(it.key())) {
                out << QStringLiteral("only in the second: folder %1 %2 %3").arg(it.key()).arg(it.value().first).arg(it.value().second);
            }
        }
        for (const auto &link : links) {
            if (!other.links.contains(link)) {
                out << QStringLiteral("link %1 %2 only in the first").arg(link.first).arg(link.second);
            }
        }
        for (const auto &link : other.links) {
            if (!links.contains(link)) {
                out << QStringLiteral("link %1 %2 only in the second").arg(link.first).arg(link.second);
            }
        }
        return out.join(QStringLiteral("; "));
    }

    // The fact applied; an added folder whose number is not known yet ("?") takes `newId`.
    Holdings with(const QString &fact, int newId = 0) const
    {
        Holdings out = *this;
        const QStringList f = fact.split(QLatin1Char(' '));
        if (f.value(0) == QLatin1String("folder") && f.size() == 4) {
            const int id = f[1] == QLatin1String("?") ? newId : f[1].toInt();
            out.folders.insert(id, {f[2].toInt(), f[3]});
        } else if (f.value(0) == QLatin1String("link") && f.size() == 3) {
            out.links.insert({f[1].toInt(), f[2].toInt()});
        } else if (f.value(0) == QLatin1String("unlink") && f.size() == 3) {
            out.links.remove({f[1].toInt(), f[2].toInt()});
        } else if (f.value(0) == QLatin1String("gone") && f.size() == 2) {
            QList<int> subtree {f[1].toInt()};
            for (qsizetype i = 0; i < subtree.size(); ++i) {
                for (auto it = out.folders.cbegin(); it != out.folders.cend(); ++it) {
                    if (it.value().first == subtree.at(i) && !subtree.contains(it.key())) {
                        subtree << it.key();
                    }
                }
            }
            for (const int id : subtree) {
                out.folders.remove(id);
                out.links.removeIf([id](const QPair<int, int> &link) { return link.first == id; });
            }
        }
        return out;
    }
};

} // namespace

class TestFolderKills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedWhileEditing();

private:
    Holdings read(TDM &dm);
    // Folders whose ITEMSCOUNT is not their number of children.
    int wrongCounts(TDM &dm);
    QString validate();

    TestFolder m_temp;
    TestFolder m_demo;
    QString m_writer;
};

void TestFolderKills::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("gfix")).isEmpty()) {
        QSKIP("gfix (firebird3.0-utils) is not installed: the database cannot be validated");
    }
    m_writer = QCoreApplication::applicationDirPath() + QStringLiteral("/tovira-folder-writer");
    QVERIFY2(QFileInfo(m_writer).isExecutable(), qPrintable(m_writer));
    TempFolder::setBaseForTests(m_temp.path());
    buildTestDemoBase(m_demo.path(), 60);
}

Holdings TestFolderKills::read(TDM &dm)
{
    dm.T_USER_R.commit();
    Holdings out;
    Fb::Statement q(dm.T_USER_R, QStringLiteral("select ID, PARENT_ID, NAME from USERS where BASE_ID = ?B and ID <> PARENT_ID"));
    q.bind(QStringLiteral("B"), dm.baseId());
    q.execute();
    while (q.next()) {
        out.folders.insert(q.integer(0), {q.integer(1), q.text(2)});
    }
    q.close();
    Fb::Statement l(dm.T_USER_R, QStringLiteral("select RAZDEL_ID, ARTICLE_ID from RELATION_USERS where BASE_ID = ?B"));
    l.bind(QStringLiteral("B"), dm.baseId());
    l.execute();
    while (l.next()) {
        out.links.insert({l.integer(0), l.integer(1)});
    }
    return out;
}

int TestFolderKills::wrongCounts(TDM &dm)
{
    dm.T_USER_R.commit();
    Fb::Statement q(dm.T_USER_R,
                    QStringLiteral("select count(*) from USERS u where coalesce(u.ITEMSCOUNT, 0) <> "
                                   "(select count(*) from USERS c where c.PARENT_ID = u.ID and c.ID <> u.ID)"));
    return q.executeFirst() ? q.integer(0) : -1;
}

QString TestFolderKills::validate()
{
    // gfix meets the engine configuration and lock folder the program uses.
    Fb::Environment::prepare();
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"),
               {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                m_demo.path() + QStringLiteral("/Data/user.dat")});
    if (!gfix.waitForFinished(60000) || gfix.exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("gfix did not end");
    }
    const QString printed = QString::fromLocal8Bit(gfix.readAll()).trimmed();
    // gfix ends with 0 even when it counts errors: what it printed decides.
    static const QRegularExpression counted(QStringLiteral("Number of (.+?)\\s*:\\s*(\\d+)"));
    bool damaged = gfix.exitCode() != 0;
    for (QRegularExpressionMatchIterator it = counted.globalMatch(printed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).contains(QLatin1String("warning")) && m.captured(2).toInt() > 0) {
            damaged = true;
        }
    }
    return damaged ? printed : QString();
}

void TestFolderKills::killedWhileEditing()
{
    const int kills = setting("TOVIRA_FOLDER_KILLS", 40);
    const quint32 seed = quint32(setting("TOVIRA_FOLDER_SEED", 7));
    QRandomGenerator random(seed);
    auto dm = std::make_unique<TDM>();
    openTestBase(*dm, m_demo.path());
    Holdings model = read(*dm);
    int committed = 0;
    int inDoubtLanded = 0;
    int inDoubtLost = 0;
    int validations = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // Alone with the file while the writer dies: a survivor would wait out the engine's
        // deadlock timeout for the locks of the killed process.
        dm.reset();
        QProcess writer;
        // What it says goes to a file: all of it is there once it is dead, as no pipe would promise.
        const QString said = m_temp.file(QStringLiteral("writer-%1.txt").arg(kill));
        writer.setStandardOutputFile(said);
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(m_writer, {m_demo.path(), m_temp.path(), QString::number(seed * 1000 + quint32(kill)), QStringLiteral("100000")});
        QVERIFY(writer.waitForStarted());
        QFile saying(said);
        auto readSaid = [&] {
            saying.close();
            return saying.open(QIODevice::ReadOnly) ? saying.readAll() : QByteArray();
        };
        QDeadlineTimer ready(20000);
        while (!readSaid().contains("ready\n")) {
            QVERIFY2(!ready.hasExpired() && writer.state() == QProcess::Running, "the writer did not start editing");
            QThread::msleep(5);
        }
        // Killed in the middle of its edits, at a moment of its own.
        QVERIFY(!writer.waitForFinished(random.bounded(20, 400)));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        const QByteArray out = readSaid();
        saying.close();

        QString pending;
        for (const QByteArray &raw : out.split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (line.startsWith(QLatin1String("begin "))) {
                pending = line.mid(6);
            } else if (line.startsWith(QLatin1String("committed "))) {
                model = model.with(line.mid(10));
                pending.clear();
                ++committed;
            }
        }
        dm = std::make_unique<TDM>();
        openTestBase(*dm, m_demo.path());
        const Holdings held = read(*dm);
        if (!(held == model) && !pending.isEmpty()) {
            // The edit it died in may have been committed: then it is there whole.
            int newId = 0;
            const QString name = pending.section(QLatin1Char(' '), 3, 3);
            if (pending.startsWith(QLatin1String("folder ? "))) {
                for (auto it = held.folders.cbegin(); it != held.folders.cend(); ++it) {
                    if (it.value().second == name && !model.folders.contains(it.key())) {
                        newId = it.key();
                    }
                }
            }
            const Holdings landed = model.with(pending, newId);
            QVERIFY2(held == landed,
                     qPrintable(QStringLiteral("kill %1: the database is neither before nor after \"%2\": %3\n%4")
                                    .arg(kill)
                                    .arg(pending, held.difference(model), QString::fromUtf8(out.right(600)))));
            model = landed;
            ++inDoubtLanded;
        } else {
            QVERIFY2(held == model,
                     qPrintable(QStringLiteral("kill %1: a committed edit is missing: %2").arg(kill).arg(held.difference(model))));
            inDoubtLost += pending.isEmpty() ? 0 : 1;
        }
        QCOMPARE(wrongCounts(*dm), 0);
        if ((kill + 1) % 5 == 0 || kill + 1 == kills) {
            dm.reset(); // the validation wants the file to itself
            const QString damage = validate();
            QVERIFY2(damage.isEmpty(), qPrintable(damage));
            ++validations;
            dm = std::make_unique<TDM>();
            openTestBase(*dm, m_demo.path());
            QVERIFY(read(*dm) == model);
        }
    }
    QVERIFY(committed > kills); // the kills came in the middle of work, not before it
    qInfo("%d kills (seed %u): %d edits committed, none lost; %d edits in progress landed whole, %d not at all; %d validations passed",
          kills, seed, committed, inDoubtLanded, inDoubtLost, validations);
}

QTEST_GUILESS_MAIN(TestFolderKills)
#include "tst_folderkills.moc"
