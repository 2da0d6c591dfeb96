#pragma once

#include "updaterun.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class SecretStore;
class TDM;
class TSettings;

// The update window: how current the base is, what the server offers, the proxy, the folder of
// blocks brought on a disk, and a run with its messages and two progress bars. The run itself is
// TUpdateRun's; the window shows it and keeps the user's choices (folder and page too) on closing.
class TF_Update : public QDialog
{
    Q_OBJECT

public:
    // `baseKey`: the publisher's key that ships with the base (its description's Base64 text).
    TF_Update(TSettings &settings, SecretStore &secrets, TDM &dm, const QString &baseKey, bool localDrive, QWidget *parent = nullptr);
    ~TF_Update() override;

    bool isRunning() const { return m_run.isRunning(); }
    // A run applied blocks: the caller refreshes what shows the base.
    bool baseChanged() const { return m_baseChanged; }

    // For tests and checks: a run without a click, and the message list's lines.
    void startRun();
    QStringList messages() const;

Q_SIGNALS:
    void runFinished(int code);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void changeEvent(QEvent *event) override;

private:
    void build();
    void retranslate();
    void showBase();
    void applyProxyStates();
    void readSystemProxy();
    void chooseFolder();
    void saveChoices();
    void closeClicked();
    void addMessage(const TUMessage &message);
    void showList(const BlockList::TUListInfo &summary, const QList<BlockList::TDownloadFileInfo> &entries);
    void askOffer();
    void showFetched();
    void finished(const TUCompleteResult &result);
    void setRunning(bool running);

    TSettings &m_settings;
    SecretStore &m_secrets;
    TDM &m_dm;
    QString m_baseKey;
    bool m_localDrive = true;
    bool m_baseChanged = false;
    QString m_loadedPassword;
    TUpdateRun m_run;
    TUpdateDownloader m_offer; // what the server offers, asked when the window opens
    std::unique_ptr<TBlockApplyStep> m_applier;

    QLabel *lActual = nullptr;
    QLabel *lActualD = nullptr;
    QLabel *lDocCount = nullptr;
    QLabel *lDocCountD = nullptr;
    QLabel *lblCaptionLastBlock = nullptr;
    QLabel *lblLastBlock = nullptr;
    QTabWidget *pcUpdate = nullptr;
    QTabWidget *pcInetUpd = nullptr;
    QLabel *lblServer = nullptr;
    QLabel *lblAvailable = nullptr;
    QList<QLabel *> m_rowCaptions;
    QLabel *lblmbdc = nullptr, *lblbdc = nullptr, *lblmbd = nullptr, *lblbd = nullptr;
    QLabel *lblmbn = nullptr, *lblbn = nullptr, *lblmds = nullptr, *lbluds = nullptr;
    QLabel *lblTrouble = nullptr;
    QLabel *lblUrl = nullptr;
    QCheckBox *chbUseProxy = nullptr;
    QLabel *lblServerName = nullptr;
    QLineEdit *edtServer = nullptr;
    QLabel *lblPort = nullptr;
    QLineEdit *edtPort = nullptr;
    QCheckBox *chbUseUserName = nullptr;
    QLabel *lblLogin = nullptr;
    QLineEdit *edtLogin = nullptr;
    QLabel *lblPass = nullptr;
    QLineEdit *edtPass = nullptr;
    QLabel *lblSystemProxy = nullptr;
    QLabel *lblFolder = nullptr;
    QLabel *lblInstruction = nullptr;
    QLineEdit *ePath = nullptr;
    QPushButton *btPath = nullptr;
    QTreeWidget *lvProgress = nullptr;
    QLabel *lblProgressAll = nullptr;
    QProgressBar *progressGlobal = nullptr;
    QLabel *lblProgressLoc = nullptr;
    QProgressBar *ProgressLocal = nullptr;
    QPushButton *btUpdate = nullptr;
    QPushButton *btClose = nullptr;
};
