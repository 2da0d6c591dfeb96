// An update block file, as the applier reads it before it writes anything: record by record, and
// whole by the check that comes first.
#include "fuzzcheck.h"

#include <update/blockfile.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The reader takes a file: one of this process's own, written anew for every input and
    // removed when the process ends.
    static const QString path = QDir::temp().filePath(QStringLiteral("tovira-fuzz-block-%1.blk").arg(::getpid()));
    static const struct Removal {
        ~Removal() { QFile::remove(path); }
    } removal;
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    Update::BlockFile::Reader reader(path);
    if (reader.open()) {
        while (reader.next()) {
        }
        FUZZ_CHECK(reader.atEnd() || !reader.error().isEmpty());
    } else {
        FUZZ_CHECK(!reader.error().isEmpty());
    }
    QString error;
    if (!Update::BlockFile::check(path, &error)) {
        FUZZ_CHECK(!error.isEmpty());
    }
    return 0;
}
