// Reading a document body from the base and unpacking it, for packed bodies of about 5 KB, 1 MB
// and 5 MB found in the base, each against plain bzip2 decompression of the same stored bytes into
// a buffer of the right size (the floor: what unpacking cannot go below). Prints medians and the
// ratios, and BENCH lines (see benchreport.h).
//
//   tovira-bench-bodies --program-folder DIR [--runs N]

#include "benchbase.h"
#include "benchreport.h"

#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <bzlib.h>

#include <cstdlib>

namespace {

struct Target
{
    const char *name;
    qint64 low;  // raw size range that counts as this size
    qint64 high;
};

struct Found
{
    int id = 0;
    qint64 raw = 0;
    qint64 stored = 0;
};

const Target s_targets[] = {
    {"5KB", 4 * 1024, 6 * 1024},
    {"1MB", 800 * 1024, 1280 * 1024},
    {"5MB", 4 * 1024 * 1024, 5 * 1024 * 1024 + 64 * 1024},
};
constexpr int s_targetCount = int(std::size(s_targets));

QByteArray readBody(Fb::Statement &select, int id)
{
    select.bind(QStringLiteral("ID"), id);
    if (!select.executeFirst()) {
        return QByteArray();
    }
    QByteArray stored = select.bytes(0);
    select.close();
    return stored;
}

// Walks the bodies by stored size and unpacks the likely ones until a packed body of each size is
// found. Packed text is several times smaller than raw, which bounds the stored sizes to look at.
QList<Found> findBodies(TDM &dm)
{
    QList<Found> found(s_targetCount);
    Fb::Transaction reader(dm.DatabaseHTML, Fb::TransactionKind::Reader);
    Fb::Statement sizes(reader, QStringLiteral("select ID, octet_length(HTML) from TEXTS"));
    Fb::Statement body(reader, QStringLiteral("select HTML from TEXTS where ID = ?ID"));
    sizes.execute();
    int missing = s_targetCount;
    while (missing > 0 && sizes.next()) {
        const qint64 stored = sizes.value(1).toLongLong();
        for (int t = 0; t < s_targetCount; ++t) {
            const Target &target = s_targets[t];
            if (found[t].id != 0 || stored < target.low / 40 || stored > target.high / 2) {
                continue;
            }
            const int id = sizes.integer(0);
            const QByteArray bytes = readBody(body, id);
            if (!PackedBlob::isPacked(bytes)) {
                continue;
            }
            const std::optional<QByteArray> raw = PackedBlob::unpack(bytes);
            if (raw && raw->size() >= target.low && raw->size() <= target.high) {
                found[t] = {id, raw->size(), bytes.size()};
                --missing;
            }
        }
    }
    sizes.close();
    reader.commit();
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("Program folder with the base."), QStringLiteral("DIR"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions (default 15)."), QStringLiteral("N"), QStringLiteral("15"));
    parser.addOptions({folderOption, runsOption});
    parser.process(app);
    QTextStream out(stdout);
    const QString folder = parser.value(folderOption);
    const int runs = qMax(3, parser.value(runsOption).toInt());
    QTemporaryDir scratch;
    TempFolder::setBaseForTests(scratch.path());
    TDM dm;
    if (!BenchBase::open(dm, folder, out)) {
        return 2;
    }

    const QList<Found> found = findBodies(dm);
    for (int t = 0; t < s_targetCount; ++t) {
        const Found &body = found[t];
        const QString name = QStringLiteral("body-%1-read-unpack").arg(QLatin1String(s_targets[t].name));
        if (body.id == 0) {
            out << name << ": no packed body of this size in the base\n";
            continue;
        }
        // As the program reads a body: the data module's texts connection.
        Fb::Statement texts(dm.T_HTML_READ, QStringLiteral("select HTML from TEXTS where ID = ?ID"));
        qint64 unpacked = 0;
        const BenchReport::Sample read = BenchReport::measure(runs, [&] {
            texts.bind(QStringLiteral("ID"), body.id);
            texts.executeFirst();
            const std::optional<QByteArray> raw = PackedBlob::unpack(texts.bytes(0));
            texts.close();
            unpacked = raw ? raw->size() : -1;
        });
        dm.T_HTML_READ.commit();
        if (unpacked != body.raw) {
            out << name << ": body " << body.id << " unpacked to " << unpacked << " bytes, expected " << body.raw << "\n";
            return 1;
        }

        Fb::Transaction reader(dm.DatabaseHTML, Fb::TransactionKind::Reader);
        Fb::Statement select(reader, QStringLiteral("select HTML from TEXTS where ID = ?ID"));
        const QByteArray stored = readBody(select, body.id);
        reader.commit();
        QByteArray target(body.raw, Qt::Uninitialized);
        const BenchReport::Sample floor = BenchReport::measure(runs, [&] {
            unsigned int length = unsigned(target.size());
            const int rc = BZ2_bzBuffToBuffDecompress(target.data(), &length, const_cast<char *>(stored.constData() + 4),
                                                      unsigned(stored.size() - 4), 0, 0);
            if (rc != BZ_OK || length != unsigned(body.raw)) {
                std::abort();
            }
        });
        out << QStringLiteral("body %1 (%2 bytes packed to %3): read and unpack %4 ms, bzip2 alone %5 ms, ratio %6\n")
                   .arg(body.id)
                   .arg(body.raw)
                   .arg(body.stored)
                   .arg(read.median, 0, 'f', 3)
                   .arg(floor.median, 0, 'f', 3)
                   .arg(read.median / floor.median, 0, 'f', 2);
        BenchReport::printLine(out, name, read, QStringLiteral("bzip2-decompress"), floor);
    }
    dm.CloseDatabases();
    return 0;
}
