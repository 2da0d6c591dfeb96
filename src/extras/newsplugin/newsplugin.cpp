// mvnews: the news library that ships with the program, answering the calls of toviraplugin.h.
// It reads the news page from a local file or a web address, keeps the last news in the message
// file, shows news that are new, and shows the kept news when the user asks for them.

#include <extras/toviraplugin.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A news page is a few kilobytes; anything far beyond is not one.
constexpr qint64 MaxNewsBytes = 1024 * 1024;
constexpr uint16_t IntervalMinutes = 30;

QPointer<QNetworkAccessManager> s_network;
QPointer<QNetworkReply> s_pending;
QPointer<QDialog> s_window;

QString text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

QByteArray storedNews(const QString &file)
{
    QFile stored(file);
    if (!stored.open(QIODevice::ReadOnly)) {
        return {};
    }
    return stored.read(MaxNewsBytes);
}

bool storeNews(const QString &file, const QByteArray &news)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(news) == news.size() && out.commit();
}

QWidget *ownerOf(uintptr_t window)
{
    return window ? QWidget::find(WId(window)) : nullptr;
}

void showNews(uintptr_t window, const QByteArray &news)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        return; // no windows to show them in
    }
    if (!s_window) {
        // Owned by the program's main window, so it goes with it.
        s_window = new QDialog(ownerOf(window));
        s_window->setObjectName(QStringLiteral("NewsWindow"));
        s_window->resize(560, 420);
        auto *page = new QTextBrowser(s_window);
        page->setObjectName(QStringLiteral("NewsPage"));
        // Links stay text: the program decides what may be opened, not the news.
        page->setOpenLinks(false);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, s_window);
        QObject::connect(buttons, &QDialogButtonBox::rejected, s_window, &QDialog::close);
        auto *layout = new QVBoxLayout(s_window);
        layout->addWidget(page);
        layout->addWidget(buttons);
    }
    s_window->setWindowTitle(QCoreApplication::translate("TNewsWindow", "Новости"));
    auto *page = s_window->findChild<QTextBrowser *>(QStringLiteral("NewsPage"));
    page->setHtml(news.isEmpty() ? QCoreApplication::translate("TNewsWindow", "Новостей пока нет.") : QString::fromUtf8(news));
    s_window->show();
    s_window->raise();
}

// New news are kept and, when the call may show something, shown.
void takeNews(uintptr_t window, const QString &messageFile, const QByteArray &news, bool interactive)
{
    if (news.trimmed().isEmpty() || news == storedNews(messageFile)) {
        return;
    }
    if (storeNews(messageFile, news) && interactive) {
        showNews(window, news);
    }
}

bool isWebAddress(const QUrl &url)
{
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) && !url.host().isEmpty();
}

// A file is read at once; a web page arrives later, and one request at a time is made.
int fetch(uintptr_t window, const QString &address, const QString &messageFile, bool interactive)
{
    const QUrl url = QUrl::fromUserInput(address, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (url.isLocalFile()) {
        QFile page(url.toLocalFile());
        if (!page.open(QIODevice::ReadOnly)) {
            return 1;
        }
        takeNews(window, messageFile, page.read(MaxNewsBytes), interactive);
        return 0;
    }
    if (!isWebAddress(url)) {
        return 1;
    }
    if (s_pending) {
        return 0;
    }
    if (!s_network) {
        s_network = new QNetworkAccessManager(QCoreApplication::instance());
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(30000);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = s_network->get(request);
    s_pending = reply;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxNewsBytes) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, window, messageFile, interactive] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            takeNews(window, messageFile, reply->read(MaxNewsBytes), interactive);
        }
    });
    return 0;
}

} // namespace

extern "C" {

TOVIRA_PLUGIN_EXPORT int GetNews(uintptr_t window, const char *, const char *newsAddress, const char *defaultAddress,
                                 const char *messageFile, int, int, int interactive)
{
    try {
        const QString file = text(messageFile);
        if (fetch(window, text(newsAddress), file, interactive != 0) == 0) {
            return 0;
        }
        return fetch(window, text(defaultAddress), file, interactive != 0);
    } catch (...) {
        return 1;
    }
}

TOVIRA_PLUGIN_EXPORT int Execute(uintptr_t window, const char *, const char *, const char *, const char *messageFile)
{
    try {
        showNews(window, storedNews(text(messageFile)));
        return 0;
    } catch (...) {
        return 1;
    }
}

TOVIRA_PLUGIN_EXPORT int GetInterval(uintptr_t, const char *, const char *, const char *, const char *, uint16_t *minutes)
{
    if (!minutes) {
        return 1;
    }
    *minutes = IntervalMinutes;
    return 0;
}

} // extern "C"
