#include "localfileguard.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path as the disk names it: links resolved, so that a link inside an allowed folder leads
// nowhere outside it. A file that is not there keeps its cleaned path.
QString resolved(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

} // namespace

LocalFileGuard::LocalFileGuard(QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

void LocalFileGuard::setAllowedPaths(const QStringList &paths)
{
    m_allowed.clear();
    for (const QString &path : paths) {
        if (!path.isEmpty() && QDir::isAbsolutePath(path)) {
            m_allowed << resolved(path);
        }
    }
}

bool LocalFileGuard::allows(const QUrl &url) const
{
    if (m_allowed.isEmpty()) {
        return true;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("about") || scheme == QLatin1String("data")) {
        return true;
    }
    if (scheme != QLatin1String("file") || !url.host().isEmpty()) {
        return false;
    }
    const QString file = resolved(url.toLocalFile());
    for (const QString &allowed : m_allowed) {
        if (file == allowed || file.startsWith(allowed + QLatin1Char('/'))) {
            return true;
        }
    }
    return false;
}

void LocalFileGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // The main frame loads what the view was told to show, or a link the view let through.
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame || allows(info.requestUrl())) {
        return;
    }
    info.block(true);
}
