#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;
class SecretStore;
class TDM;
class TSettings;
class TUpdateChecker;
struct TUpdateOptions;

// The main window's update commands: the update window ("Обновл.", Ctrl+U) and the availability
// check in the background, whose notice stands on the update button.
class TUpdateCommands : public QObject
{
    Q_OBJECT

public:
    TUpdateCommands(TSettings &settings, TDM &dm, QWidget *window);
    ~TUpdateCommands() override;

    // The keychain of the program; without one a secret lives for this run only.
    void setSecretStore(SecretStore *secrets) { m_secrets = secrets; }
    // The publisher's key that ships with the open base.
    void setBaseKey(const std::function<QString()> &baseKey) { m_baseKey = baseKey; }
    // Where the notice points.
    void setUpdateButton(QWidget *button) { m_button = button; }
    void setLocalDrive(bool local) { m_local = local; }

    // Opens the update window modally.
    void openWindow();
    // The check, unless one runs or ran a short while ago; the notice follows when there is news.
    void check();
    TUpdateChecker &checker() { return *m_checker; }
    // The notice's text for the newest block and its documents.
    static QString noticeText(int newestBlock, int documents);

Q_SIGNALS:
    // An update run applied blocks: what shows the base is to be refreshed.
    void baseUpdated();
    void noticeShown(const QString &text);

private:
    SecretStore &secrets();
    void showNotice(int newestBlock, int documents);

    TSettings &m_settings;
    TDM &m_dm;
    QWidget *m_window = nullptr;
    QPointer<QWidget> m_button;
    SecretStore *m_secrets = nullptr;
    std::unique_ptr<SecretStore> m_sessionSecrets;
    std::function<QString()> m_baseKey;
    std::unique_ptr<TUpdateChecker> m_checker;
    bool m_local = true;
    bool m_windowOpen = false;
};
