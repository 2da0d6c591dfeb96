#pragma once

#include <QString>

#include <memory>

// File systems mounted for a test: a small tmpfs that can be filled, a folder seen read-only. The
// process first moves into a mount namespace of its own, so nothing it mounts is seen outside it
// or outlives it, even when the test is killed.
namespace TestMount {

// Enters a private mount namespace; false with the reason in *why when this process may not (it
// is not root, or runs in a container that forbids it).
bool enterPrivateNamespace(QString *why);

class TMount
{
public:
    explicit TMount(const QString &folder)
        : m_folder(folder)
    {
    }
    ~TMount();
    TMount(const TMount &) = delete;
    TMount &operator=(const TMount &) = delete;

    QString folder() const { return m_folder; }

private:
    QString m_folder;
};

// A tmpfs of `bytes` on the folder (created when missing); null with the reason in *why.
std::unique_ptr<TMount> tmpfs(const QString &folder, qint64 bytes, QString *why);
// The source folder seen read-only at the folder (created when missing); null with the reason in *why.
std::unique_ptr<TMount> readOnlyView(const QString &source, const QString &folder, QString *why);

// Writes a file into the folder until its file system has no room left; answers the file.
QString fillUp(const QString &folder);

} // namespace TestMount
