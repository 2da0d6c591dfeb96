/*
 * Holds the word forms of a title table in memory, so that forms with a word somewhere after their
 * beginning can be found without reading the table. TitleForms::of hands out a list from a cache
 * shared by the whole process and reads it again when the index's change count, or else the file's
 * size and time, differs. The constructor joins the sorted forms into one buffer, and
 * containingElsewhere scans a lower-case copy of it while returning the stored spelling.
 */
#include "titleforms.h"

#include <core/cp1251.h>
#include <fb/attachment.h>
#include <fb/changestamp.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace Search {

namespace {

bool isThisMachine(const Fb::Location &location)
{
    if (!location.isServer()) {
        return true;
    }
    // The host may carry a port after a slash: "localhost/3050" is compared as "localhost".
    const QString host = location.host.section(QLatin1Char('/'), 0, 0).toLower();
    return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

// The word index's change count, or -1 for an index that keeps none (built before it had one).
qint64 changeCount(Fb::Transaction &transaction)
{
    return Fb::changeStamp(transaction, QStringLiteral("INDEX_CHANGES"),
                           {QStringLiteral("TITLE_INDEX_CHANGED"), QStringLiteral("TITLE_INDEXRU_CHANGED")});
}

struct CacheEntry
{
    qint64 count = -1; // the index's change count when read; -1 when it keeps none
    qint64 size = -1;
    QDateTime modified;
    std::shared_ptr<const TitleForms> forms;
};

std::mutex s_cacheMutex;
std::map<QString, CacheEntry> s_cache; // by location and table

} // namespace

// Sorts the forms by byte, drops duplicates and ends each with a line feed. "ab" and "Cd" become
// "Cd\nab\n" with m_starts {0, 3, 6}: form i runs from m_starts[i] up to the line feed before
// m_starts[i + 1]. The last entry is the total length, so the last form needs no special case.
// Offsets have 32 bits, which limits the buffer to 4 GiB.
TitleForms::TitleForms(std::vector<QByteArray> forms)
{
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    qsizetype bytes = 0;
    for (const QByteArray &form : forms) {
        bytes += form.size() + 1;
    }
    m_stored.reserve(bytes);
    m_starts.reserve(forms.size() + 1);
    for (const QByteArray &form : forms) {
        m_starts.push_back(std::uint32_t(m_stored.size()));
        m_stored.append(form).append('\n');
    }
    m_starts.push_back(std::uint32_t(m_stored.size()));
    m_folded = m_stored;
    const auto &lower = Cp1251::lowerTable();
    // Folding replaces byte for byte, so an offset in one buffer is valid in the other.
    for (char &c : m_folded) {
        c = char(lower[static_cast<unsigned char>(c)]);
    }
}

// Returns null when there is neither a change count nor a local file to check; the caller must
// then do without the list.
std::shared_ptr<const TitleForms> TitleForms::of(Fb::Transaction &transaction, const char *table)
{
    const QString location = transaction.attachment().location();
    const QString key = location + QLatin1Char('|') + QLatin1String(table);
    const qint64 count = changeCount(transaction);
    qint64 size = -1;
    QDateTime modified;
    if (count < 0) {
        // Without the counter only the file can tell a change, and only on this machine. The
        // engine writes to the file on every attachment, so such a list is seldom reused.
        const Fb::Location where = Fb::Location::parse(location);
        if (!isThisMachine(where)) {
            return nullptr;
        }
        const QFileInfo file(where.path);
        if (!file.isFile()) {
            return nullptr;
        }
        size = file.size();
        modified = file.lastModified();
    }
    // One reader at a time: a second search waits for the list the first one is reading.
    const std::lock_guard lock(s_cacheMutex);
    CacheEntry &entry = s_cache[key];
    if (entry.forms && entry.count == count && entry.size == size && entry.modified == modified) {
        return entry.forms;
    }
    // Emptied before reading, so that an exception on the way leaves no half-filled entry and the
    // next call reads again.
    entry = CacheEntry();
    std::vector<QByteArray> forms;
    Fb::Statement names(transaction, QStringLiteral("select NAME from %1").arg(QLatin1String(table)));
    names.execute();
    while (names.next()) {
        QByteArray form = names.bytes(0);
        // A line feed inside a form would be taken for the end of that form in the joined buffer.
        if (!form.trimmed().isEmpty() && !form.contains('\n')) {
            forms.push_back(std::move(form));
        }
    }
    names.close();
    entry.count = count;
    entry.size = size;
    entry.modified = modified;
    // A search still using the previous list keeps it alive through its own shared pointer.
    entry.forms = std::shared_ptr<const TitleForms>(new TitleForms(std::move(forms)));
    return entry.forms;
}

// The word must come in lower case, as it is compared with the folded text unchanged. Whether a
// form begins with it is judged by the stored spelling: for "tax" the form "Tax" is returned,
// while "taxes" is left out.
std::vector<QByteArray> TitleForms::containingElsewhere(const QByteArray &word) const
{
    std::vector<QByteArray> found;
    // A list without forms has the closing offset as its single start.
    if (word.isEmpty() || m_starts.size() < 2) {
        return found;
    }
    const char *text = m_folded.constData();
    const std::size_t length = std::size_t(m_folded.size());
    std::size_t from = 0;
    while (from < length) {
        const void *hit = memmem(text + from, length - from, word.constData(), std::size_t(word.size()));
        if (!hit) {
            break;
        }
        const auto at = std::uint32_t(static_cast<const char *>(hit) - text);
        // Finds the form around the hit. With starts {0, 3, 6} a hit at 4 gives next = 6, start =
        // 3 and end = 5. The first start is 0 and the last lies past any hit, so both neighbours
        // exist.
        const auto next = std::upper_bound(m_starts.cbegin(), m_starts.cend(), at);
        const std::uint32_t start = *(next - 1);
        const std::uint32_t end = *next - 1; // the line feed
        const bool beginsWith = end - start >= std::uint32_t(word.size())
            && std::memcmp(m_stored.constData() + start, word.constData(), std::size_t(word.size())) == 0;
        if (!beginsWith) {
            found.emplace_back(m_stored.constData() + start, qsizetype(end - start));
        }
        // Going on at the next form returns a form once even if it holds the word twice.
        from = *next;
    }
    return found;
}

} // namespace Search
