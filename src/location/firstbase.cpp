/*
 * Gives a program folder its first base, either by taking over the descriptions of an existing one
 * or by running the builder as a process. DemoBaseBuild turns the builder's output lines into
 * percentages, and a failed start, a cancel, a bad exit and a success all lead to end(), which
 * emits finished once. Success needs both a zero exit code and a marker that says "complete".
 */
#include "firstbase.h"

#include "basedescription.h"
#include "buildstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace FirstBase {

// `error` must point to a string, as it is written without a null check.
int adoptBaseFolder(const QString &programFolder, const QString &baseFolder, QString *error)
{
    // Made absolute because the locations built from it below must not depend on the current
    // directory.
    const QString folder = QFileInfo(baseFolder).absoluteFilePath();
    const QStringList descriptions = TXMLBASEINFOType::scan(folder + QStringLiteral("/Inf"), false);
    if (descriptions.isEmpty()) {
        *error = QStringLiteral("no base description in %1").arg(QDir::toNativeSeparators(folder + QStringLiteral("/Inf")));
        return 0;
    }
    const QString ownInf = programFolder + QStringLiteral("/Inf");
    if (!QDir().mkpath(ownInf)) {
        *error = QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(ownInf));
        return 0;
    }
    // A location stays as it is when it already names its file wherever the base is opened from.
    const auto anchored = [&](const QString &location) {
        // An empty location stays empty, and one that starts with "#" gets no second mark. The "#"
        // added to a main location also makes the base movable for TBaseSelection, which then
        // tests its folder before use.
        return location.startsWith(QLatin1Char('#')) || location.isEmpty()
            ? location
            : QLatin1Char('#') + QDir::cleanPath(BaseLocation::resolve(folder, location));
    };
    int taken = 0;
    for (const QString &file : descriptions) {
        TXMLBASEINFOType description = TXMLBASEINFOType::load(file);
        description.location.main = anchored(description.location.main);
        description.location.second = anchored(description.location.second);
        description.location.index = anchored(description.location.index);
        if (!description.write(ownInf + QLatin1Char('/') + QFileInfo(file).fileName(), error)) {
            return 0;
        }
        ++taken;
    }
    const QString ownUser = programFolder + QStringLiteral("/Data/user.dat");
    const QString baseUser = folder + QStringLiteral("/Data/user.dat");
    // A database already in the program folder is kept, and a base without one is no error.
    if (!QFileInfo::exists(ownUser) && QFileInfo(baseUser).isFile()) {
        QDir().mkpath(programFolder + QStringLiteral("/Data"));
        if (!QFile::copy(baseUser, ownUser)) {
            *error = QStringLiteral("cannot copy %1").arg(QDir::toNativeSeparators(baseUser));
            return 0;
        }
        // QFile::copy takes over the permissions of the source, so a read-only original would give
        // a database that cannot be written.
        QFile(ownUser).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return taken;
}

bool dropStoppedDemo(const QString &programFolder)
{
    const QString description = programFolder + QStringLiteral("/Inf/tovira-demo.xml");
    // The marker is checked first, so the description of a finished base, or of one without a
    // marker, is not removed.
    return BuildState::read(programFolder).state == BuildState::State::Building && QFileInfo::exists(description)
        && QFile::remove(description);
}

} // namespace FirstBase

DemoBaseBuild::DemoBaseBuild(QString builder, QString programFolder, QObject *parent)
    : QObject(parent)
    , m_builder(std::move(builder))
    , m_programFolder(std::move(programFolder))
{
    // Error text must stay out of the lines that percentOf parses.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &DemoBaseBuild::readOutput);
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] { m_errors += m_process.readAllStandardError(); });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError failure) {
        // QProcess emits no finished() after a failed start, so this case is ended here; a crash
        // does reach the handler below.
        if (failure == QProcess::FailedToStart) {
            end(false, QStringLiteral("cannot start %1: %2").arg(m_builder, m_process.errorString()));
        }
    });
    connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        readOutput();
        // Checked before the exit status, because a killed process also looks like a crash and
        // would be reported as an error.
        if (m_cancelled) {
            end(false, QString());
        } else if (status != QProcess::NormalExit || code != 0) {
            end(false, QString::fromLocal8Bit(m_errors).trimmed());
        } else {
            end(BuildState::read(m_programFolder).state == BuildState::State::Complete, QString());
        }
    });
}

DemoBaseBuild::~DemoBaseBuild()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Set before the kill, so the finished handler run by the wait takes the cancel path and
        // drops the half-made base's description.
        m_cancelled = true;
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void DemoBaseBuild::start()
{
    m_process.start(m_builder, QStringList {QStringLiteral("--out"), m_programFolder} + m_extraArguments);
}

void DemoBaseBuild::cancel()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_cancelled = true;
    m_process.kill();
}

int DemoBaseBuild::percentOf(const QString &line)
{
    // The builder names its steps in this order; the documents take most of the time.
    static const QList<std::pair<QString, int>> steps = {
        {QStringLiteral("creating the databases"), 2},
        {QStringLiteral("catalog trees"), 5},
        {QStringLiteral("pictures and file bodies"), 8},
        {QStringLiteral("documents"), 12},
        {QStringLiteral("adoption dates and section counts"), 80},
        {QStringLiteral("dictionary, telephones, banners, base information"), 84},
        {QStringLiteral("word index"), 88},
    };
    const QString step = line.trimmed();
    static const QRegularExpression counted(QStringLiteral("^documents: (\\d+) of (\\d+)$"));
    if (const QRegularExpressionMatch match = counted.match(step); match.hasMatch()) {
        const qint64 done = match.captured(1).toLongLong();
        const qint64 total = match.captured(2).toLongLong();
        // Documents fill the span from 12 to 80 percent: 250 of 1000 gives 12 + 68 * 250 / 1000 =
        // 29. A count above the total stops at 80, and a total of 0 gives 12 instead of a division
        // by zero.
        return total > 0 ? 12 + int(68 * qMin(done, total) / total) : 12;
    }
    for (const auto &[name, percent] : steps) {
        if (step == name) {
            return percent;
        }
    }
    return -1;
}

void DemoBaseBuild::readOutput()
{
    // Output arrives in arbitrary pieces, so an unfinished line waits in m_pending for its
    // newline. Decoding whole lines also keeps multi-byte characters together.
    m_pending += m_process.readAllStandardOutput();
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const int percent = percentOf(QString::fromUtf8(m_pending.left(end)));
        m_pending.remove(0, end + 1);
        // The percentage only rises: an unknown line (-1) or a repeated step is not reported.
        if (percent > m_percent) {
            m_percent = percent;
            Q_EMIT progress(percent);
        }
    }
}

void DemoBaseBuild::end(bool complete, const QString &error)
{
    // The first outcome counts; a later call changes nothing and emits nothing.
    if (m_ended) {
        return;
    }
    m_ended = true;
    if (!complete) {
        dropStoppedBuild();
        m_error = error;
    } else {
        Q_EMIT progress(100);
    }
    Q_EMIT finished(complete);
}

void DemoBaseBuild::dropStoppedBuild()
{
    FirstBase::dropStoppedDemo(m_programFolder);
}
