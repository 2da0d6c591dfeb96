#pragma once

#include <QStringList>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

// What a page may load from the local disk: files below the allowed folders and the allowed files
// themselves, nothing else. A page's pictures, style sheets and frames are requests the guard
// answers; the main frame's own loads are the view's business. Without allowed paths everything
// passes, as the engine's settings decide.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    explicit LocalFileGuard(QObject *parent = nullptr);

    // Folders (everything below them) and single files, as absolute paths.
    void setAllowedPaths(const QStringList &paths);
    QStringList allowedPaths() const { return m_allowed; }
    bool isActive() const { return !m_allowed.isEmpty(); }

    // Whether a page may load the address: a file inside the allowed paths, or an address of the
    // page's own (about:, data:). Other schemes are refused once paths are set.
    bool allows(const QUrl &url) const;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    QStringList m_allowed;
};
