/*
 * Opens the update window and runs the background check for new blocks. Both take the base key
 * from the m_baseKey callback and get their secret store from secrets(). A check ends up in
 * TUpdateChecker, whose newBlocks signal arrives at showNotice. The m_windowOpen flag, set while
 * the modal window is up, holds off both a second window and a check.
 */
#include "updatecommands.h"

#include <data/tdm.h>
#include <platform/secretstore.h>
#include <settings/settings.h>
#include <update/tf_update.h>
#include <update/updatechecker.h>
#include <update/updatesettings.h>

#include <QPointer>
#include <QToolTip>
#include <QWidget>

TUpdateCommands::TUpdateCommands(TSettings &settings, TDM &dm, QWidget *window)
    : QObject(window)
    , m_settings(settings)
    , m_dm(dm)
    , m_window(window)
    , m_checker(std::make_unique<TUpdateChecker>())
{
    connect(m_checker.get(), &TUpdateChecker::newBlocks, this, &TUpdateCommands::showNotice);
}

TUpdateCommands::~TUpdateCommands() = default;

SecretStore &TUpdateCommands::secrets()
{
    if (m_secrets) {
        return *m_secrets;
    }
    // Made on first need and then kept, so that what one call stores a later call can still read.
    // With the keychain off the secrets end with this object.
    if (!m_sessionSecrets) {
        m_sessionSecrets = std::make_unique<SecretStore>(QStringLiteral("Tovira"));
        m_sessionSecrets->setKeychainEnabled(false);
    }
    return *m_sessionSecrets;
}

void TUpdateCommands::openWindow()
{
    if (m_windowOpen) {
        return;
    }
    // exec() runs its own event loop, so openWindow() and check() can be called again before it
    // returns.
    m_windowOpen = true;
    TF_Update window(m_settings, secrets(), m_dm, m_baseKey ? m_baseKey() : QString(), m_local, m_window);
    window.exec();
    m_windowOpen = false;
    if (window.baseChanged()) {
        Q_EMIT baseUpdated();
    }
}

void TUpdateCommands::check()
{
    if (m_checker->isRunning() || m_windowOpen || updateServerText(m_settings).trimmed().isEmpty()) {
        return;
    }
    // Taken now, because the password may arrive later: the check compares against the base as it
    // stood when it was asked for.
    const quint32 lastBlock = m_dm.BaseInfo.LastBlock;
    const QString baseKey = m_baseKey ? m_baseKey() : QString();
    const bool named = m_settings.UseProxy && m_settings.UseUserName;
    auto start = [this, lastBlock, baseKey](const QString &password) {
        QString error;
        if (const std::optional<TUpdateOptions> options = updateOptionsFrom(m_settings, password, baseKey, &error)) {
            m_checker->check(*options, lastBlock);
        }
    };
    if (named) {
        // The guard covers an answer that comes after this object is gone, since start works
        // through this.
        secrets().read(QStringLiteral("ProxyPass"), [start, guard = QPointer<TUpdateCommands>(this)](const QString &password) {
            if (guard) {
                start(password);
            }
        });
    } else {
        start(QString());
    }
}

QString TUpdateCommands::noticeText(int newestBlock, int documents)
{
    return tr("Доступны новые блоки обновления на сайте.") + u'\n' + tr("Блок: ") + QString::number(newestBlock) + u'\n'
        + tr("Количество документов: ") + QString::number(documents);
}

void TUpdateCommands::showNotice(int newestBlock, int documents)
{
    const QString text = noticeText(newestBlock, documents);
    // The hint hangs from the middle of the button's lower edge (a button 40 by 30 gives the point
    // 20, 30) for ten seconds. Without a visible button noticeShown still carries the text.
    if (m_button && m_button->isVisible()) {
        QToolTip::showText(m_button->mapToGlobal(QPoint(m_button->width() / 2, m_button->height())), text, m_button, {}, 10000);
    }
    Q_EMIT noticeShown(text);
}
