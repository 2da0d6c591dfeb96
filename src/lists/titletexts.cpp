#include "titletexts.h"

#include "articlekeys.h"
#include "snapshotcache.h"

#include <core/cp1251.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

// Small enough for a block and the scan of it to stay in the processor's cache.
constexpr int BlockSize = 64 * 1024;
// The fields of a row are parted by FieldEnd and the row ends with RowEnd; a byte of either kind
// inside a field is kept as Stand-in, and a needle holding any of the three is not looked for here.
constexpr char RowEnd = '\0';
constexpr char FieldEnd = '\1';
constexpr char StandIn = '\2';

TSnapshotCache<TTitleTexts> &cache()
{
    static TSnapshotCache<TTitleTexts> instance;
    return instance;
}

void appendLowered(QByteArray &row, QByteArrayView field)
{
    const auto &lower = Cp1251::lowerTable();
    for (const char c : field) {
        const char l = char(lower[static_cast<unsigned char>(c)]);
        row.append(l == RowEnd || l == FieldEnd ? StandIn : l);
    }
}

} // namespace

std::shared_ptr<const TTitleTexts> TTitleTexts::read(Fb::Transaction &main, const std::atomic_bool *cancel)
{
    auto texts = std::make_shared<TTitleTexts>();
    // The count first: a change made while the rows are read makes the snapshot look older than it
    // is, never newer.
    texts->m_count = TArticleKeys::changeCount(main);
    QByteArray block;
    block.reserve(BlockSize + 4096);
    QByteArray row;
    std::vector<char> packed(std::size_t(LZ4_compressBound(BlockSize + 4096)));
    int firstRow = 0;
    const auto pack = [&] {
        if (block.isEmpty()) {
            return;
        }
        packed.resize(std::size_t(std::max(LZ4_compressBound(int(block.size())), int(packed.size()))));
        const int size = LZ4_compress_default(block.constData(), packed.data(), int(block.size()), int(packed.size()));
        Block b;
        b.packed = std::make_unique<char[]>(std::size_t(size));
        std::memcpy(b.packed.get(), packed.data(), std::size_t(size));
        b.packedSize = size;
        b.size = int(block.size());
        b.firstRow = firstRow;
        b.rows = int(texts->m_ids.size()) - firstRow;
        texts->m_blocks.push_back(std::move(b));
        firstRow = int(texts->m_ids.size());
        block.clear();
    };
    Fb::Statement rows(main, QStringLiteral("select ID, NAME, NAME_RU, NUMBER_VED from ARTICLES"));
    rows.execute();
    for (int n = 0; rows.next(); ++n) {
        if ((n & 65535) == 0 && cancel && cancel->load()) {
            return {};
        }
        row.clear();
        appendLowered(row, rows.textView(1));
        row.append(FieldEnd);
        appendLowered(row, rows.textView(2));
        row.append(FieldEnd);
        appendLowered(row, rows.textView(3));
        row.append(RowEnd);
        if (!block.isEmpty() && block.size() + row.size() > BlockSize) {
            pack();
        }
        block.append(row);
        texts->m_ids.push_back(rows.integer(0));
        texts->m_rowEnds.push_back(quint32(block.size()));
    }
    rows.close();
    pack();
    texts->m_ids.shrink_to_fit();
    texts->m_rowEnds.shrink_to_fit();
    return texts;
}

std::shared_ptr<const TTitleTexts> TTitleTexts::current(const QString &mainLocation, Fb::Transaction &main,
                                                        const std::atomic_bool *cancel)
{
    const qint64 count = TArticleKeys::changeCount(main);
    return cache().current(mainLocation, count, count < 0 && !TArticleKeys::cannotChange(main), [&] { return read(main, cancel); });
}

std::shared_ptr<const TTitleTexts> TTitleTexts::kept(const QString &mainLocation)
{
    return cache().any(mainLocation);
}

void TTitleTexts::forget(const QString &mainLocation)
{
    cache().forget(mainLocation);
}

bool TTitleTexts::canFind(const QByteArray &needle)
{
    return !needle.isEmpty() && !needle.contains(RowEnd) && !needle.contains(FieldEnd) && !needle.contains(StandIn);
}

QVector<int> TTitleTexts::holding(const QByteArray &needle, const std::atomic_bool *cancel) const
{
    QVector<int> found;
    if (!canFind(needle)) {
        return found;
    }
    // Two halves on two threads: unpacking is most of the work, and the caller waits anyway.
    const std::size_t half = m_blocks.size() / 2;
    QVector<int> second;
    std::thread other([&] { scan(half, m_blocks.size(), needle, cancel, second); });
    scan(0, half, needle, cancel, found);
    other.join();
    found += second;
    std::sort(found.begin(), found.end());
    return found;
}

void TTitleTexts::scan(std::size_t firstBlock, std::size_t endBlock, const QByteArray &needle, const std::atomic_bool *cancel,
                       QVector<int> &found) const
{
    std::vector<char> unpacked(BlockSize);
    for (std::size_t b = firstBlock; b < endBlock; ++b) {
        if ((b & 63) == 0 && cancel && cancel->load()) {
            return;
        }
        const Block &block = m_blocks[b];
        if (unpacked.size() < std::size_t(block.size)) {
            unpacked.resize(std::size_t(block.size));
        }
        if (LZ4_decompress_safe(block.packed.get(), unpacked.data(), block.packedSize, block.size) != block.size) {
            continue; // cannot happen to what was packed here; a broken block finds nothing
        }
        const auto ends = m_rowEnds.cbegin() + block.firstRow;
        const char *const start = unpacked.data();
        std::size_t from = 0;
        while (from < std::size_t(block.size)) {
            const void *hit = memmem(start + from, std::size_t(block.size) - from, needle.constData(), std::size_t(needle.size()));
            if (!hit) {
                break;
            }
            const auto at = quint32(static_cast<const char *>(hit) - start);
            // The row holding the hit is the first whose end lies past it; the search goes on after it.
            const auto row = std::upper_bound(ends, ends + block.rows, at);
            found.append(m_ids[std::size_t(block.firstRow + (row - ends))]);
            from = *row;
        }
    }
}

qint64 TTitleTexts::memoryUse() const
{
    qint64 bytes = qint64(m_ids.capacity() * sizeof(qint32) + m_rowEnds.capacity() * sizeof(quint32)
                          + m_blocks.capacity() * sizeof(Block));
    for (const Block &block : m_blocks) {
        bytes += block.packedSize;
    }
    return bytes;
}
