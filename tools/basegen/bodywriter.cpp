/*
 * Passes bodies from the builder's thread to a writer thread through a locked queue; the writer
 * grows, packs and inserts them and commits in batches. One condition variable serves both sides:
 * it signals room in the queue, new work, closing and failure. Calls to add() come first and
 * finish() ends them; a body added after that would stay in the queue, since the thread has gone.
 */
#include "bodywriter.h"

#include <core/errorlog.h>
#include <core/packedblob.h>
#include <fb/statement.h>
#include <fb/transaction.h>

namespace {

constexpr size_t s_queueLimit = 4096;
// A commit every so many rows or bytes: the engine's undo log and our memory stay small.
constexpr int s_rowsPerCommit = 2000;
// Counts stored bytes, after packing. Whichever of the two limits is reached first brings the
// commit.
constexpr qint64 s_bytesPerCommit = 64 * 1024 * 1024;

QString describe(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("a failure of an unknown type");
    }
}

} // namespace

BodyWriter::BodyWriter(const QString &textsFile, const Fb::ConnectParams &params, quint32 seed)
    : m_textsFile(textsFile)
    , m_params(params)
    , m_padding(seed)
{
    // Started in the constructor's body, when the queue, mutex and padding that run() uses already
    // exist.
    m_thread = std::thread([this] { run(); });
}

BodyWriter::~BodyWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Closing does not drop queued bodies: without a failure, the thread still writes them
        // before the join returns.
        m_closing = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // The builder stopped for a reason of its own before it heard of this one; both are worth knowing.
    if (m_failure && !m_failureReported) {
        ErrorLog::LogErrorAtPlace(describe(m_failure), QStringLiteral("BodyWriter ") + m_textsFile);
    }
}

void BodyWriter::add(int id, QByteArray body, int size, bool pack)
{
    std::unique_lock lock(m_mutex);
    // The limit counts bodies, not bytes. A failure also ends the wait, because a stopped writer
    // would never make room.
    m_changed.wait(lock, [this] { return m_queue.size() < s_queueLimit || m_failure; });
    if (m_failure) {
        m_failureReported = true;
        std::rethrow_exception(m_failure);
    }
    m_queue.push_back({id, std::move(body), size, pack});
    lock.unlock();
    m_changed.notify_all();
}

void BodyWriter::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    rethrow();
}

void BodyWriter::rethrow()
{
    std::lock_guard lock(m_mutex);
    if (m_failure) {
        m_failureReported = true;
        std::rethrow_exception(m_failure);
    }
}

void BodyWriter::run()
{
    // The failure travels to the builder's thread: add() and finish() throw it there.
    try {
        write();
    } catch (...) {
        std::lock_guard lock(m_mutex);
        m_failure = std::current_exception();
        m_queue.clear();
    }
    m_changed.notify_all();
}

void BodyWriter::write()
{
    Fb::Attachment texts(m_textsFile, m_params);
    texts.connect();
    Fb::Transaction writer(texts, Fb::TransactionKind::Writer);
    Fb::Statement insert(writer, QStringLiteral("insert into TEXTS (ID, HTML) values (?ID, ?HTML)"));
    int rows = 0;
    qint64 bytes = 0;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            // An empty queue after the wait means closing, so the loop ends only once the queue is
            // drained.
            if (m_queue.empty()) {
                break;
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        m_changed.notify_all();

        // Filling, packing and inserting run outside the lock, so the builder can go on queueing
        // meanwhile.
        const QByteArray raw = job.size > 0 ? m_padding.fill(job.body, job.size, job.id) : job.body;
        const QByteArray stored = job.pack ? PackedBlob::pack(raw) : raw;
        insert.bind(QStringLiteral("ID"), job.id);
        insert.bind(QStringLiteral("HTML"), stored);
        insert.execute();

        // The totals change without the lock, so they are settled only after finish() has joined
        // the thread.
        ++m_totals.bodies;
        m_totals.packed += PackedBlob::isPacked(stored) ? 1 : 0;
        m_totals.rawBytes += raw.size();
        m_totals.storedBytes += stored.size();
        m_totals.largest = qMax(m_totals.largest, int(raw.size()));
        bytes += stored.size();
        if (++rows >= s_rowsPerCommit || bytes >= s_bytesPerCommit) {
            writer.commit();
            rows = 0;
            bytes = 0;
        }
    }
    // Commits the last batch, which may be below both limits.
    writer.commit();
    texts.disconnect();
}
