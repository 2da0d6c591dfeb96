// tovira-basegen: lays out a program folder with a new base.
//   tovira-basegen --out DIR [--docs N] [--seed S] [--edge] [--large] [--force] [--revise N] [--publisher-key KEYFILE]

#include "demobase.h"
#include "edgebase.h"
#include "largebase.h"
#include "loadprogress.h"
#include "revision.h"

#include <fb/fberror.h>
#include <location/buildstate.h>
#include <update/signature.h>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QTextStream>

#include <optional>
#include <stdexcept>

namespace {

// Runs the large build and prints its summary to stdout, while progress and errors go to stderr.
// The result is the exit code: 0 for a built or reused base, 1 after an exception.
int buildLarge(const BaseFiles &files, const DemoOptions &options, bool replace)
{
    QTextStream out(stdout);
    QElapsedTimer timer;
    timer.start();
    try {
        // Lives inside the try block, so the progress display is destroyed before the handler
        // prints its error.
        LoadProgress progress;
        const LargeBaseReport report = buildLargeBase(files, options, replace, progress);
        // A reused base has no counts in its report, so the line is made from the requested
        // options, which match the marker.
        if (report.reused) {
            out << "large base in " << files.programFolder << " is complete (" << options.documents << " documents, seed "
                << options.seed << "): reused\n";
            return 0;
        }
        const BuildReport &build = report.build;
        out << "large base in " << files.programFolder << ": " << build.documents << " documents, " << build.editions
            << " editions, " << build.sections << " sections, " << build.fileBodies << " file bodies, " << build.pictures
            << " pictures\n";
        // One decimal is kept: 1572864 bytes give "1.5 MiB".
        const auto mib = [](qint64 bytes) { return QString::number(bytes / 1048576.0, 'f', 1) + QStringLiteral(" MiB"); };
        out << "  bodies: " << report.bodies.bodies << ", " << report.bodies.packed << " packed, " << mib(report.bodies.rawBytes)
            << " of text stored in " << mib(report.bodies.storedBytes) << ", the largest " << mib(report.bodies.largest) << "\n";
        // 64 bits, as the files of a large base can add up to more than an int holds. The sizes
        // are read from the disk after the flush.
        qint64 total = 0;
        for (const QString &file : build.files) {
            total += QFileInfo(file).size();
            out << "  " << QDir(files.programFolder).relativeFilePath(file) << " (" << mib(QFileInfo(file).size()) << ")\n";
        }
        out << "  " << mib(total) << " on disk\n";
    } catch (const std::exception &e) {
        QTextStream(stderr) << "tovira-basegen: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    out << "done in " << timer.elapsed() / 1000.0 << " s\n";
    return 0;
}

// The public half of the key pair in KEYFILE(.pub), making the pair when there is none.
std::optional<QByteArray> demoPublisherKey(const QString &keyFile, QTextStream &err)
{
    QString error;
    // Only the public file decides whether a pair exists; the secret file is not looked at, since
    // the base needs just the public half.
    if (QFileInfo::exists(keyFile + QStringLiteral(".pub"))) {
        // An unreadable key file ends in an empty result and a message. No new pair is made in its
        // place, so an existing key is not silently replaced.
        const auto key = UpdateSignature::readKeyFile(keyFile + QStringLiteral(".pub"), UpdateSignature::PublicKeySize, &error);
        if (!key) {
            err << "tovira-basegen: " << error << "\n";
        }
        return key;
    }
    // The chain stops at the first step that fails. The secret half is written before the public
    // one, so a .pub file made here appears only once its secret half is stored, and a run stopped
    // in between makes a pair again. When generating the pair or creating the folder fails,
    // `error` is still empty and the message names only the key file.
    const auto pair = UpdateSignature::generate();
    if (!pair || !QDir().mkpath(QFileInfo(keyFile).absolutePath())
        || !UpdateSignature::writeKeyFile(keyFile, pair->secretKey, true, &error)
        || !UpdateSignature::writeKeyFile(keyFile + QStringLiteral(".pub"), pair->publicKey, false, &error)) {
        err << "tovira-basegen: cannot make the publisher's key " << keyFile << " " << error << "\n";
        return std::nullopt;
    }
    return pair->publicKey;
}

} // namespace

// Checks the command line, then builds one of three bases: large, edge or demo. The exit code is 2
// for wrong arguments, 1 for a build that failed or was refused, and 0 for success.
int main(int argc, char *argv[])
{
    // Pictures and PDF files are drawn with Qt's painter; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Has to be set before the application object is made, because Qt picks its platform
        // plugin in that constructor. A value already in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovira-basegen"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates the databases of a Tovira base and fills them with demo content."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The program folder to lay out."), QStringLiteral("DIR"));
    const QCommandLineOption docsOption(QStringLiteral("docs"), QStringLiteral("Number of documents (default 3000)."),
                                        QStringLiteral("N"), QStringLiteral("3000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the generated content (default 1)."),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption edgeOption(QStringLiteral("edge"), QStringLiteral("Make the small base of odd rows used by tests."));
    const QCommandLineOption forceOption(QStringLiteral("force"), QStringLiteral("Replace the files of a base already there."));
    const QCommandLineOption largeOption(
        QStringLiteral("large"),
        QStringLiteral("Bulk-load a large base (bodies of 2 KiB to 5 MiB, indices built after the load) with progress on stderr; "
                       "a complete base made with the same options is reused, a stopped build is made again."));
    const QCommandLineOption reviseOption(
        QStringLiteral("revise"), QStringLiteral("Then change the title and text of N documents and delete N others (a later edition, for update blocks)."),
        QStringLiteral("N"));
    const QCommandLineOption keyOption(
        QStringLiteral("publisher-key"),
        QStringLiteral("The publisher's key pair whose public half the demo base ships (made when missing; default DIR/publisher/publisher.key)."),
        QStringLiteral("KEYFILE"));
    parser.addOptions({outOption, docsOption, seedOption, edgeOption, largeOption, forceOption, reviseOption, keyOption});
    // Handles --help and unknown options itself by ending the program, so the code below sees only
    // known options.
    parser.process(app);

    if (!parser.isSet(outOption)) {
        err << "tovira-basegen: --out DIR is required\n";
        return 2;
    }
    bool docsOk = false;
    bool seedOk = false;
    DemoOptions options;
    // toInt gives 0 for text that is not a number, so the flag is checked along with the range;
    // both ends, 20 and 5000000, are allowed.
    options.documents = parser.value(docsOption).toInt(&docsOk);
    // toUInt refuses "-1" as well as numbers above 4294967295.
    options.seed = parser.value(seedOption).toUInt(&seedOk);
    if (!docsOk || options.documents < 20 || options.documents > 5000000) {
        err << "tovira-basegen: --docs takes a number from 20 to 5000000\n";
        return 2;
    }
    if (!seedOk) {
        err << "tovira-basegen: --seed takes a non-negative number\n";
        return 2;
    }

    int revise = 0;
    if (parser.isSet(reviseOption)) {
        bool reviseOk = false;
        revise = parser.value(reviseOption).toInt(&reviseOk);
        // The division drops the remainder: 3000 documents allow up to 375 revisions, 20 allow 2.
        // This is only a first bound; reviseDemoBase also needs four suitable documents per
        // revision and throws when the finished base has fewer.
        if (!reviseOk || revise < 1 || revise > options.documents / 8 || parser.isSet(edgeOption) || parser.isSet(largeOption)) {
            err << "tovira-basegen: --revise takes a number from 1 to an eighth of --docs, for a demo base\n";
            return 2;
        }
    }

    BaseFiles files;
    // Made absolute once, so messages and all paths built from it do not depend on the working
    // directory.
    files.programFolder = QFileInfo(parser.value(outOption)).absoluteFilePath();
    if (parser.isSet(largeOption)) {
        if (parser.isSet(edgeOption)) {
            err << "tovira-basegen: --large and --edge exclude each other\n";
            return 2;
        }
        // Called before the lock below is taken: buildLargeBase creates the folder and locks the
        // same file name itself, and would find it already locked if this function held it.
        return buildLarge(files, options, parser.isSet(forceOption));
    }
    if (!QDir().mkpath(files.programFolder)) {
        err << "tovira-basegen: cannot create " << files.programFolder << "\n";
        return 1;
    }
    // Two builders in one folder would remove each other's files.
    QLockFile lock(files.programFolder + QStringLiteral("/tovira-basegen.lock"));
    // Does not wait for the other builder. The lock stays held until main returns, which covers
    // the removal, the build and the final marker.
    if (!lock.tryLock(0)) {
        err << "tovira-basegen: another build is running in " << files.programFolder << "\n";
        return 1;
    }
    const QStringList existing = [&] {
        QStringList found;
        for (const QString &file : files.allFiles()) {
            if (QFileInfo::exists(file)) {
                found << file;
            }
        }
        return found;
    }();
    // A build that was stopped before it ended left a base that must not be used: it is made again.
    const bool stopped = BuildState::read(files.programFolder).state == BuildState::State::Building;
    if (stopped) {
        out << "a build of this base was stopped before it ended; building it again\n";
        // The stream is buffered; the flush shows the notice before the long work starts.
        out.flush();
    }
    if (!existing.isEmpty()) {
        // A stopped build takes the place of --force here. Its recorded options are not compared,
        // so it may be made again with different ones.
        if (!parser.isSet(forceOption) && !stopped) {
            err << "tovira-basegen: a base is already there (" << existing.first() << "); use --force to replace it\n";
            return 1;
        }
        for (const QString &file : existing) {
            // The state file stays: after a stopped build it goes on saying Building while the old
            // files are removed, and the write below then replaces its content.
            if (file != files.stateFile() && !QFile::remove(file)) {
                err << "tovira-basegen: cannot remove " << file << "\n";
                return 1;
            }
        }
    }
    // The same text goes into both markers, for example "demo documents=3000 seed=1 revised=0".
    // The edge base has fixed content, so neither the count nor the seed is recorded for it.
    const QString buildOptions = parser.isSet(edgeOption)
        ? QStringLiteral("edge")
        : QStringLiteral("demo documents=%1 seed=%2 revised=%3").arg(options.documents).arg(options.seed).arg(revise);
    // The edge base gets no publisher key, so --publisher-key has no effect together with --edge.
    if (!parser.isSet(edgeOption)) {
        // The demo's publisher: the secret half stays beside the base, never with the program.
        const QString keyFile = parser.isSet(keyOption) ? parser.value(keyOption)
                                                        : files.programFolder + QStringLiteral("/publisher/publisher.key");
        const std::optional<QByteArray> publicKey = demoPublisherKey(keyFile, err);
        if (!publicKey) {
            return 1;
        }
        // The key must be in the options before buildDemoBase is called, as they are its only way
        // into the base.
        options.publicKey = QString::fromLatin1(UpdateSignature::toText(*publicKey));
    }
    QString stateError;
    // Written before the first database is created. Each failure from here on returns with the
    // marker still at Building, so the next run rebuilds without --force.
    if (!BuildState::write(files.programFolder, BuildState::State::Building, buildOptions, &stateError)) {
        err << "tovira-basegen: " << stateError << "\n";
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    try {
        if (parser.isSet(edgeOption)) {
            EdgeBase::build(files);
            out << "edge base in " << files.programFolder << "\n";
        } else {
            // Each step is flushed on its own, so progress is also seen at once when stdout is a
            // pipe or a file.
            const BuildReport report = buildDemoBase(files, options, [&](const QString &step) {
                out << "  " << step << "\n";
                out.flush();
            });
            if (revise > 0) {
                // Runs while the marker still says Building, so a base stopped in mid-revision is
                // made again as a whole.
                const RevisionReport revised = reviseDemoBase(files, revise);
                out << "revised: " << revised.changed.size() << " documents changed, " << revised.deleted.size() << " deleted\n";
            }
            // These counts come from the build and do not reflect a revision: with --docs 3000
            // --revise 10 the line still gives the documents as built, although 10 were deleted
            // afterwards. The file sizes below are read now, so they do include its effect.
            out << "demo base in " << files.programFolder << ": " << report.documents << " documents, " << report.editions
                << " editions, " << report.sections << " sections, " << report.fileBodies << " file bodies, " << report.pictures
                << " pictures\n";
            for (const QString &file : report.files) {
                // Whole KiB, rounded down: 1535 bytes are shown as 1 KiB.
                out << "  " << QDir(files.programFolder).relativeFilePath(file) << " (" << QFileInfo(file).size() / 1024 << " KiB)\n";
            }
        }
    } catch (const Fb::Error &e) {
        err << "tovira-basegen: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    } catch (const std::exception &e) {
        err << "tovira-basegen: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    // Reached only when nothing above threw, so a failed build or revision is never marked
    // complete.
    if (!BuildState::write(files.programFolder, BuildState::State::Complete, buildOptions, &stateError)) {
        err << "tovira-basegen: " << stateError << "\n";
        return 1;
    }
    out << "done in " << timer.elapsed() / 1000.0 << " s\n";
    return 0;
}
