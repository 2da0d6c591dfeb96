#pragma once

#include <QMutex>
#include <QString>

#include <memory>

// What is kept in memory of the base that is open, read at a change count of the base (the
// generator ARTICLES_CHANGES). One base is open at a time, so only the last base's snapshot is
// kept: an earlier base's would only take memory. Safe to use from any thread.
template<typename Snapshot>
class TSnapshotCache
{
public:
    // The snapshot kept of `location` if it was read at `count`; null otherwise.
    std::shared_ptr<const Snapshot> at(const QString &location, qint64 count) const
    {
        QMutexLocker lock(&m_mutex);
        return m_location == location && m_snapshot && m_snapshot->readAtCount() == count ? m_snapshot : nullptr;
    }

    // The snapshot kept of `location`, whatever its count.
    std::shared_ptr<const Snapshot> any(const QString &location) const
    {
        QMutexLocker lock(&m_mutex);
        return m_location == location ? m_snapshot : nullptr;
    }

    // The snapshot of `location` at the base's change stamp `count` (TArticleKeys::changeCount),
    // read with `read` and kept when none is; null for a base that can change without counting
    // (`canChange`), or when the read gave none (stopped).
    template<typename Read>
    std::shared_ptr<const Snapshot> current(const QString &location, qint64 count, bool canChange, Read read)
    {
        if (count < 0 && canChange) {
            return nullptr; // nothing kept of such a base can be trusted
        }
        if (std::shared_ptr<const Snapshot> snapshot = at(location, count)) {
            return snapshot;
        }
        // Read outside the lock: a kept snapshot stays usable meanwhile.
        std::shared_ptr<const Snapshot> snapshot = read();
        if (snapshot) {
            keep(location, snapshot);
        }
        return snapshot;
    }

    void keep(const QString &location, std::shared_ptr<const Snapshot> snapshot)
    {
        QMutexLocker lock(&m_mutex);
        m_location = location;
        m_snapshot = std::move(snapshot);
    }

    void forget(const QString &location)
    {
        QMutexLocker lock(&m_mutex);
        if (m_location == location) {
            m_snapshot.reset();
            m_location.clear();
        }
    }

private:
    mutable QMutex m_mutex;
    QString m_location;
    std::shared_ptr<const Snapshot> m_snapshot;
};
