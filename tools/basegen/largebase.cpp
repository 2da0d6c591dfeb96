/*
 * Builds a large base under a lock file, with a state marker that decides what the next run may
 * do. The marker and the files found are weighed first: a matching complete base is returned as
 * reused, a stopped or outdated one is built again, and another one is refused unless `replace` is
 * given. The build then runs in a fixed order: marker to Building, bulk load through LargeLoad,
 * word index, flush to the disk, marker to Complete. An exception after the first marker leaves it
 * at Building, so the next run starts over.
 */
#include "largebase.h"

#include "largeload.h"
#include "loadprogress.h"
#include "wordindex.h"

#include <location/buildstate.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Bumped whenever the builder makes a different base from the same options, so that an older
// base is made again instead of reused (2: the word index; 3: the change counter of ARTICLES).
constexpr int s_format = 3;

// The identity of a base, compared as text with the one in the marker: 3000 documents with seed 1
// give "large format=3 documents=3000 seed=1". A change of its wording makes existing bases count
// as made with other options.
QString optionsText(const DemoOptions &options)
{
    return QStringLiteral("large format=%1 documents=%2 seed=%3").arg(s_format).arg(options.documents).arg(options.seed);
}

void writeState(const BaseFiles &files, BuildState::State state, const DemoOptions &options)
{
    QString error;
    if (!BuildState::write(files.programFolder, state, optionsText(options), &error)) {
        throw std::runtime_error(error.toStdString());
    }
}

// The state file is left out, so a folder that holds nothing but a marker does not count as
// holding a base.
QStringList existingBaseFiles(const BaseFiles &files)
{
    QStringList found;
    for (const QString &file : files.allFiles()) {
        if (file != files.stateFile() && QFileInfo::exists(file)) {
            found << file;
        }
    }
    return found;
}

// Stops at the first file that cannot be removed; those before it are already gone.
void removeFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            throw std::runtime_error(QStringLiteral("cannot remove %1").arg(path).toStdString());
        }
    }
}

// The database header gets its forced-writes flag back, then every file goes to the disk before
// the base is called complete.
void settle(const QStringList &databases)
{
    for (const QString &path : databases) {
        Fb::ConnectParams params;
        params.forcedWrites = true;
        Fb::Attachment db(path, params);
        db.connect();
        db.disconnect();
        // fsync works on the file and not on the descriptor, so a fresh read-only one also flushes
        // the pages written earlier through the database connections.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0 || ::fsync(fd) != 0) {
            if (fd >= 0) {
                ::close(fd);
            }
            throw std::runtime_error(QStringLiteral("cannot flush %1 to the disk").arg(path).toStdString());
        }
        ::close(fd);
    }
}

} // namespace

LargeBaseReport buildLargeBase(const BaseFiles &files, const DemoOptions &options, bool replace, LoadProgress &progress)
{
    QDir().mkpath(files.programFolder);
    QLockFile lock(files.programFolder + QStringLiteral("/tovira-basegen.lock"));
    // Zero means no waiting: a second builder fails at once. The lock is held until this function
    // returns or throws.
    if (!lock.tryLock(0)) {
        throw std::runtime_error(QStringLiteral("another build is running in %1").arg(files.programFolder).toStdString());
    }

    LargeBaseReport report;
    const BuildState::Marker state = BuildState::read(files.programFolder);
    const QStringList existing = existingBaseFiles(files);
    // A reused report carries only the flag; its counts and totals stay at their defaults.
    if (state.state == BuildState::State::Complete && state.options == optionsText(options) && !replace) {
        report.reused = true;
        return report;
    }
    // The same base made by an older builder lacks what a newer one adds: it is made again.
    static const QRegularExpression format(QStringLiteral("^large format=(\\d+) "));
    const QRegularExpressionMatch older = format.match(state.options);
    // Only the format may differ: "large format=2 documents=3000 seed=1" is outdated, since 2 < 3
    // and both texts leave "documents=3000 seed=1" once the format is cut. With another seed the
    // rests differ, and the base is treated as a foreign one.
    const bool outdated = state.state == BuildState::State::Complete && older.hasMatch() && older.captured(1).toInt() < s_format
        && QString(state.options).remove(format) == optionsText(options).remove(format);
    // Tested first, so a stopped build is made again without `replace`, even when it had other
    // options.
    if (state.state == BuildState::State::Building) {
        progress.note(QStringLiteral("a build of this base was stopped before it ended (%1); building it again").arg(state.options));
    } else if (outdated) {
        progress.note(QStringLiteral("this base was made by an older builder (%1); building it again").arg(state.options));
    } else if (!existing.isEmpty() && !replace) {
        const QString what = state.state == BuildState::State::Complete ? QStringLiteral("a base made with other options (%1)").arg(state.options)
                                                                       : QStringLiteral("a base (%1)").arg(existing.first());
        throw std::runtime_error(
            QStringLiteral("%1 is already there; use --force to replace it").arg(what).toStdString());
    }
    removeFiles(existing);
    writeState(files, BuildState::State::Building, options);

    LargeLoad load(files, options.seed, progress);
    // A copy, so that the loading settings stay out of the caller's options. It holds a plain
    // pointer to `load`, which therefore has to outlive the build call.
    DemoOptions loading = options;
    loading.connection = LargeLoad::loadingConnection();
    loading.textsPageSize = 16384;
    loading.large = &load;
    report.build = buildDemoBase(files, loading, [&](const QString &step) {
        // The load counts the documents itself.
        if (!step.startsWith(QLatin1String("documents:"))) {
            progress.phase(step);
        }
    });
    // The totals are filled when the load ends its documents, so they are read only after the
    // build has returned.
    report.bodies = load.bodies();

    // The word index reads what was just loaded, in number order, spilling to sorted runs.
    WordIndexOptions indexing;
    indexing.connection = LargeLoad::loadingConnection();
    QString indexPhase;
    buildWordIndex(files, indexing, [&](const QString &phase, qint64 done, qint64 total) {
        // The indexer names its phase on every call; a new phase is started only when the name
        // changes, or each count would open a new line.
        if (phase != indexPhase) {
            progress.phase(phase);
            indexPhase = phase;
        }
        progress.count(done, total);
    });

    progress.phase(QStringLiteral("flushing to the disk"));
    QStringList databases;
    for (const QString &file : std::as_const(report.build.files)) {
        if (file.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive)) {
            databases << file;
        }
    }
    // The flush comes before the Complete marker: the other way round, a power loss could leave a
    // base marked complete whose pages never reached the disk.
    settle(databases);
    writeState(files, BuildState::State::Complete, options);
    progress.finish();
    return report;
}
