/*
 * Runs the update window: it fills the fields from the settings, the secret store and the base
 * information, starts an update run and turns the run's signals into log lines, table values and
 * progress bars. The column of offered updates has two sources, a check of the server's list made
 * as the window opens and the run itself; starting a run cancels the check. Choices are saved
 * before a run because its options are read from the settings. When a run ends, the databases are
 * reopened if blocks were applied, and the window returns to its idle state.
 */
#include "tf_update.h"

#include "updatesettings.h"

#include <data/tdm.h>
#include <platform/secretstore.h>
#include <settings/settings.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString s_passwordKey = QStringLiteral("ProxyPass");

QString dash()
{
    return QStringLiteral("-");
}

} // namespace

// The order matters: build() creates the widgets, retranslate() gives them their texts, and only
// then can the saved settings be put into them. The references are kept, so the settings, secret
// store and data module must outlive the dialog.
TF_Update::TF_Update(TSettings &settings, SecretStore &secrets, TDM &dm, const QString &baseKey, bool localDrive, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_secrets(secrets)
    , m_dm(dm)
    , m_baseKey(baseKey)
    , m_localDrive(localDrive)
{
    setObjectName(QStringLiteral("TF_Update"));
    build();
    retranslate();

    ePath->setText(QDir::toNativeSeparators(m_settings.LastUpdateDir));
    // A stored page outside the two tabs is brought into range: 5 becomes 1 and -1 becomes 0.
    pcUpdate->setCurrentIndex(qBound(0, m_settings.LastUpdatePage, 1));
    pcInetUpd->setCurrentIndex(0);
    chbUseProxy->setChecked(m_settings.UseProxy);
    edtServer->setText(m_settings.ProxyServerName);
    edtPort->setText(m_settings.ProxyPort);
    chbUseUserName->setChecked(m_settings.UseUserName);
    edtLogin->setText(m_settings.ProxyLogin);
    // The secret arrives through a callback, which may run after the dialog is gone, so the
    // QPointer is tested before a member is touched. A password the user has typed meanwhile is
    // not overwritten. m_loadedPassword keeps what the store held, for saveChoices() to compare
    // with.
    m_secrets.read(s_passwordKey, [this, guard = QPointer<TF_Update>(this)](const QString &secret) {
        if (guard && edtPass->text().isEmpty()) {
            m_loadedPassword = secret;
            edtPass->setText(secret);
        }
    });
    applyProxyStates();
    showBase();
    setRunning(false);

    connect(&m_run, &TUpdateRun::message, this, &TF_Update::addMessage);
    // The run has a downloader of its own, separate from m_offer, so each connection passes the
    // entries of the downloader whose list has just arrived.
    connect(&m_run, &TUpdateRun::listReceived, this,
            [this](const BlockList::TUListInfo &summary) { showList(summary, m_run.downloader().entries()); });
    connect(&m_offer, &TUpdateDownloader::listReceived, this,
            [this](const BlockList::TUListInfo &summary) { showList(summary, m_offer.entries()); });
    // Problems of the opening check go to the log only while no run is active, so that they do not
    // mix with the messages of a run.
    connect(&m_offer, &TUpdateDownloader::completed, this, [this](const TUCompleteResult &result) {
        if (result.code != TUCompleteResult::Nothing && !result.message.isEmpty() && !m_run.isRunning()) {
            addMessage({TUMessage::Halt, result.message});
        }
    });
    // Called after the connections to m_offer are made, so that no signal of the check can be
    // missed.
    askOffer();
    connect(&m_run, &TUpdateRun::overallProgress, this, [this](int position, int maximum) {
        // The bar shows the blocks done; position 0 begins the application.
        const int done = position == 0 ? 0 : int(m_run.downloader().downloaded().size());
        // The maximum is at least 1 because QProgressBar shows a busy indicator for the range 0 to
        // 0. With a maximum of 5 and two blocks downloaded the bar stands at 2 of 5.
        progressGlobal->setRange(0, std::max(1, maximum));
        progressGlobal->setValue(std::clamp(done, 0, std::max(1, maximum)));
        showFetched();
    });
    connect(&m_run, &TUpdateRun::currentProgress, this, [this](qint64 done, qint64 total) {
        // Scaled to kilobytes: the bar's range is an int.
        ProgressLocal->setRange(0, int(std::max<qint64>(1, total / 1024)));
        // Taking the smaller of done and total keeps the value within the range. For a total of
        // 3000 bytes the range ends at 2, and 3000 bytes done give 2. With a total of 0 the range
        // is 0 to 1 and the value stays 0.
        ProgressLocal->setValue(int(std::min(done, total) / 1024));
    });
    connect(&m_run, &TUpdateRun::finished, this, &TF_Update::finished);
}

TF_Update::~TF_Update() = default;

// Creates the widgets and their layouts, leaving the translatable captions empty for
// retranslate(), so that a change of language does not have to rebuild the window. Tab order
// matters elsewhere: page 0 is the internet and page 1 the local folder, and startRun() and the
// saved page number rely on it.
void TF_Update::build()
{
    auto *top = new QVBoxLayout(this);
    auto *head = new QGridLayout;
    lActual = new QLabel(this);
    lActualD = new QLabel(this);
    lDocCount = new QLabel(this);
    lDocCountD = new QLabel(this);
    lblCaptionLastBlock = new QLabel(this);
    lblLastBlock = new QLabel(this);
    for (QLabel *value : {lActualD, lDocCountD, lblLastBlock}) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }
    head->addWidget(lActual, 0, 0);
    head->addWidget(lActualD, 0, 1);
    head->addWidget(lDocCount, 1, 0);
    head->addWidget(lDocCountD, 1, 1);
    head->addWidget(lblCaptionLastBlock, 2, 0);
    head->addWidget(lblLastBlock, 2, 1);
    head->setColumnStretch(1, 1);
    top->addLayout(head);

    pcUpdate = new QTabWidget(this);
    // Made without a parent, like the pages below: addTab() takes each of them over, and the tab
    // widget then deletes it.
    pcInetUpd = new QTabWidget;
    pcInetUpd->setTabPosition(QTabWidget::South);

    auto *info = new QWidget;
    auto *grid = new QGridLayout(info);
    lblServer = new QLabel(info);
    lblAvailable = new QLabel(info);
    grid->addWidget(lblServer, 0, 1);
    grid->addWidget(lblAvailable, 0, 2);
    // Addresses of the label members, so that the loop can create the labels and store them in one
    // go. The first of each pair is filled by showList() with what the server offers, the second
    // by showFetched() with what has been downloaded. The order of the rows must match the
    // captions in retranslate().
    QLabel **values[][2] = {{&lblmbdc, &lblbdc}, {&lblmbd, &lblbd}, {&lblmbn, &lblbn}, {&lblmds, &lbluds}};
    for (int row = 0; row < 4; ++row) {
        auto *caption = new QLabel(info);
        m_rowCaptions.append(caption);
        grid->addWidget(caption, row + 1, 0);
        for (int c = 0; c < 2; ++c) {
            *values[row][c] = new QLabel(dash(), info);
            grid->addWidget(*values[row][c], row + 1, c + 1);
        }
    }
    lblTrouble = new QLabel(info);
    lblTrouble->setWordWrap(true);
    grid->addWidget(lblTrouble, 5, 0, 1, 3);
    // The publisher's download page lies on the update server's host.
    lblUrl = new QLabel(info);
    lblUrl->setTextFormat(Qt::RichText);
    // When the server setting cannot be parsed the label stays empty and there is no link.
    if (const auto server = TUpdateServer::fromText(updateServerText(m_settings))) {
        QUrl page = server->base;
        // Only the path is replaced, so the scheme, host and port of the configured server are
        // kept.
        page.setPath(QStringLiteral("/tovira/proupdates.php"));
        // The address and the visible text are escaped because the label renders them as rich
        // text, where a character such as & has a meaning of its own.
        lblUrl->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                            .arg(page.toString(QUrl::FullyEncoded).toHtmlEscaped(), (page.host() + page.path()).toHtmlEscaped()));
    }
    connect(lblUrl, &QLabel::linkActivated, this, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    grid->addWidget(lblUrl, 6, 0, 1, 3);
    grid->setRowStretch(7, 1);
    pcInetUpd->addTab(info, QString());

    auto *proxy = new QWidget;
    auto *form = new QGridLayout(proxy);
    chbUseProxy = new QCheckBox(proxy);
    lblServerName = new QLabel(proxy);
    edtServer = new QLineEdit(proxy);
    lblPort = new QLabel(proxy);
    edtPort = new QLineEdit(proxy);
    edtPort->setMaximumWidth(80);
    chbUseUserName = new QCheckBox(proxy);
    lblLogin = new QLabel(proxy);
    edtLogin = new QLineEdit(proxy);
    lblPass = new QLabel(proxy);
    edtPass = new QLineEdit(proxy);
    edtPass->setEchoMode(QLineEdit::Password);
    lblSystemProxy = new QLabel(proxy);
    lblSystemProxy->setTextFormat(Qt::RichText);
    lblSystemProxy->setCursor(Qt::PointingHandCursor);
    form->addWidget(chbUseProxy, 0, 0, 1, 4);
    form->addWidget(lblServerName, 1, 0);
    form->addWidget(edtServer, 1, 1);
    form->addWidget(lblPort, 1, 2);
    form->addWidget(edtPort, 1, 3);
    form->addWidget(chbUseUserName, 2, 0, 1, 4);
    form->addWidget(lblLogin, 3, 0);
    form->addWidget(edtLogin, 3, 1);
    form->addWidget(lblPass, 4, 0);
    form->addWidget(edtPass, 4, 1);
    form->addWidget(lblSystemProxy, 5, 0, 1, 4);
    form->setRowStretch(6, 1);
    pcInetUpd->addTab(proxy, QString());
    // Both boxes lead to the same slot, since whether the login fields are enabled depends on the
    // two together.
    connect(chbUseProxy, &QCheckBox::toggled, this, &TF_Update::applyProxyStates);
    connect(chbUseUserName, &QCheckBox::toggled, this, &TF_Update::applyProxyStates);
    // The link in this label is only a trigger: its target "#" is ignored and the click reads the
    // system's proxy settings.
    connect(lblSystemProxy, &QLabel::linkActivated, this, &TF_Update::readSystemProxy);

    auto *local = new QWidget;
    auto *localLayout = new QVBoxLayout(local);
    lblFolder = new QLabel(local);
    auto *pathRow = new QHBoxLayout;
    ePath = new QLineEdit(local);
    btPath = new QPushButton(QStringLiteral("..."), local);
    btPath->setMaximumWidth(32);
    pathRow->addWidget(ePath);
    pathRow->addWidget(btPath);
    lblInstruction = new QLabel(local);
    localLayout->addWidget(lblFolder);
    localLayout->addLayout(pathRow);
    localLayout->addWidget(lblInstruction);
    localLayout->addStretch(1);
    connect(btPath, &QPushButton::clicked, this, &TF_Update::chooseFolder);

    pcUpdate->addTab(pcInetUpd, QString());
    pcUpdate->addTab(local, QString());
    // Coming back to the internet page shows its information tab first, not the proxy settings
    // that may have been open before.
    connect(pcUpdate, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0) {
            pcInetUpd->setCurrentIndex(0);
        }
    });
    top->addWidget(pcUpdate);

    lvProgress = new QTreeWidget(this);
    lvProgress->setColumnCount(2);
    lvProgress->setHeaderHidden(true);
    lvProgress->setRootIsDecorated(false);
    // The narrow first column holds the icon. The text goes into column 1, where messages() reads
    // it.
    lvProgress->setColumnWidth(0, 18);
    lvProgress->header()->setStretchLastSection(true);
    lvProgress->setMinimumHeight(120);
    top->addWidget(lvProgress, 1);

    auto *bars = new QGridLayout;
    lblProgressAll = new QLabel(this);
    progressGlobal = new QProgressBar(this);
    lblProgressLoc = new QLabel(this);
    ProgressLocal = new QProgressBar(this);
    bars->addWidget(lblProgressAll, 0, 0);
    bars->addWidget(progressGlobal, 0, 1);
    bars->addWidget(lblProgressLoc, 1, 0);
    bars->addWidget(ProgressLocal, 1, 1);
    top->addLayout(bars);

    auto *buttons = new QHBoxLayout;
    btUpdate = new QPushButton(this);
    btClose = new QPushButton(this);
    buttons->addStretch(1);
    buttons->addWidget(btUpdate);
    buttons->addWidget(btClose);
    top->addLayout(buttons);
    connect(btUpdate, &QPushButton::clicked, this, &TF_Update::startRun);
    connect(btClose, &QPushButton::clicked, this, &TF_Update::closeClicked);
    resize(520, 560);
}

// Sets the visible texts, at construction and again on each change of language. It can therefore
// run in the middle of an update, and what it writes has to fit the current state.
void TF_Update::retranslate()
{
    setWindowTitle(tr("Обновление"));
    lActual->setText(tr("База актуальная на:"));
    lDocCount->setText(tr("Документов в базе:"));
    lblCaptionLastBlock->setText(tr("Последний обработанный блок:"));
    pcUpdate->setTabText(0, tr("Интернет"));
    pcUpdate->setTabText(1, tr("Локально"));
    pcInetUpd->setTabText(0, tr("Информация"));
    pcInetUpd->setTabText(1, tr("Настройки"));
    lblServer->setText(tr("Сервер"));
    lblAvailable->setText(tr("Доступно"));
    const QStringList rows = {tr("Количество новых документов:"), tr("Дата актуальности обновления:"), tr("Максимальный номер блока: "),
                              tr("Объем обновления для получения:")};
    // Needs one text in the list above for each caption made in build(); both have four.
    for (int r = 0; r < m_rowCaptions.size(); ++r) {
        m_rowCaptions.at(r)->setText(rows.at(r));
    }
    lblTrouble->setText(tr("Если у Вас возникли проблемы с автоматическим получением обновлений, Вы можете скачать их с нашего сайта:"));
    chbUseProxy->setText(tr("Использовать прокси-сервер"));
    lblServerName->setText(tr("Сервер:"));
    lblPort->setText(tr("Порт:"));
    chbUseUserName->setText(tr("Вход на прокси-сервер по имени и паролю"));
    lblLogin->setText(tr("Логин:"));
    lblPass->setText(tr("Пароль:"));
    lblSystemProxy->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(tr("Получить настройки из Internet Explorer").toHtmlEscaped()));
    lblFolder->setText(tr("Файлы обновления расположены в папке:"));
    lblInstruction->setText(tr("Краткая инструкция обновления:") + QStringLiteral("\n\n") + tr("1. Указать расположение блоков обновления")
                            + u'\n' + tr("2. Для выполнения обновления нажать кнопку Обновить"));
    lblProgressAll->setText(tr("Общий:"));
    lblProgressLoc->setText(tr("Текущий:"));
    btUpdate->setText(tr("Обновить"));
    // The caption follows the run's state, as in setRunning(); otherwise a change of language
    // during a run would rename the stop button.
    btClose->setText(m_run.isRunning() ? tr("Прекратить") : tr("Закрыть"));
    if (!m_localDrive) {
        btUpdate->setToolTip(tr("При запуске с CD недоступно"));
    }
    // The date on show is formatted for the chosen language, so it has to be produced anew.
    showBase();
}

void TF_Update::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

// Reads the base information again and shows it. The fresh record also replaces m_dm.BaseInfo,
// whose LastBlock is the starting point for the next check or run, so after an applied update the
// following run continues from the new number.
void TF_Update::showBase()
{
    // A null label means that build() has not created it yet.
    if (!lActualD) {
        return;
    }
    TBaseInfo info = m_dm.BaseInfo;
    try {
        // If the read throws, the assignment below is skipped, so both the local copy and the
        // shared record keep their earlier values.
        info = m_dm.ReadBaseInfo();
        m_dm.BaseInfo = info;
    } catch (const std::exception &) {
        // The record as read at start-up stays on show.
    }
    lActualD->setText(actualityMonth(info.DateActual, m_settings.Language));
    lDocCountD->setText(QString::number(info.DocumentCount));
    lblLastBlock->setText(QString::number(info.LastBlock));
}

void TF_Update::applyProxyStates()
{
    const bool proxy = chbUseProxy->isChecked();
    // The login fields need both boxes ticked. With the proxy off, the user name box is disabled
    // but keeps its tick, so switching the proxy on again restores the earlier choice.
    const bool named = proxy && chbUseUserName->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *> {lblServerName, edtServer, lblPort, edtPort, chbUseUserName}) {
        w->setEnabled(proxy);
    }
    for (QWidget *w : std::initializer_list<QWidget *> {lblLogin, edtLogin, lblPass, edtPass}) {
        w->setEnabled(named);
    }
}

void TF_Update::readSystemProxy()
{
    // Fills in the fields only; the settings are changed later by saveChoices(). When no system
    // proxy is found, what the user entered stays.
    if (const auto found = systemHttpProxy()) {
        edtServer->setText(found->first);
        edtPort->setText(found->second);
    }
}

void TF_Update::chooseFolder()
{
    QString start = QDir::fromNativeSeparators(ePath->text());
    // An empty or missing folder would be a poor starting point for the dialog, so it opens in the
    // program's folder instead.
    if (!QFileInfo(start).isDir()) {
        start = m_dm.programFolder();
    }
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Выбрать папку"), start);
    // An empty result means that the user cancelled, and the path stays as it was.
    if (!chosen.isEmpty()) {
        ePath->setText(QDir::toNativeSeparators(chosen));
    }
}

// Copies the fields into the settings and saves them, while the password goes to the secret store
// and not into the settings. It runs before a run starts and whenever the window is asked to
// close, so it must be harmless to repeat.
void TF_Update::saveChoices()
{
    m_settings.UseProxy = chbUseProxy->isChecked();
    m_settings.ProxyServerName = edtServer->text().trimmed();
    m_settings.ProxyPort = edtPort->text().trimmed();
    m_settings.UseUserName = chbUseUserName->isChecked();
    m_settings.ProxyLogin = edtLogin->text();
    // The folder and the page the user chose are kept too, not only the proxy.
    if (!ePath->text().trimmed().isEmpty()) {
        // An empty path field leaves the previously saved folder in place.
        m_settings.LastUpdateDir = QDir::fromNativeSeparators(ePath->text().trimmed());
    }
    m_settings.LastUpdatePage = pcUpdate->currentIndex();
    // The store is touched only when the field differs from the last known secret. If the stored
    // password has not arrived yet, both are empty and nothing is removed. Clearing a loaded
    // password deletes it from the store.
    if (edtPass->text() != m_loadedPassword) {
        if (edtPass->text().isEmpty()) {
            m_secrets.remove(s_passwordKey);
        } else {
            m_secrets.write(s_passwordKey, edtPass->text());
        }
        // Remembering the new value keeps a second call from writing the same password again.
        m_loadedPassword = edtPass->text();
    }
    try {
        m_settings.SaveSettings();
    } catch (const std::exception &) {
        // Failures while saving on closing are ignored.
    }
}

QStringList TF_Update::messages() const
{
    QStringList lines;
    for (int i = 0; i < lvProgress->topLevelItemCount(); ++i) {
        lines.append(lvProgress->topLevelItem(i)->text(1));
    }
    return lines;
}

void TF_Update::addMessage(const TUMessage &message)
{
    // The constructor appends the item to the tree, which then owns it.
    auto *item = new QTreeWidgetItem(lvProgress);
    // The information icon stays for kinds not tested below.
    QStyle::StandardPixmap picture = QStyle::SP_MessageBoxInformation;
    if (message.kind == TUMessage::FileDone) {
        picture = QStyle::SP_DialogApplyButton;
    } else if (message.kind == TUMessage::Halt) {
        picture = QStyle::SP_BrowserStop;
    } else if (message.kind == TUMessage::FileStart) {
        picture = QStyle::SP_ArrowDown;
    }
    item->setIcon(0, style()->standardIcon(picture));
    item->setText(1, message.text);
    lvProgress->scrollToItem(item);
}

// Asks the server for its list when the window opens, so that the offer is visible before a run is
// started. A failure to build the options is not shown here: startRun() builds them again and
// reports the error.
void TF_Update::askOffer()
{
    QString error;
    const std::optional<TUpdateOptions> options = updateOptionsFrom(m_settings, QString(), m_baseKey, &error);
    if (!options || (m_settings.UseProxy && m_settings.UseUserName)) {
        return; // asked by the run itself, with the password the user sees
    }
    // The last processed block goes along as the point from which blocks count as new.
    m_offer.checkList(*options, m_dm.BaseInfo.LastBlock);
}

void TF_Update::showList(const BlockList::TUListInfo &summary, const QList<BlockList::TDownloadFileInfo> &entries)
{
    int documents = 0;
    // The documents are added up here because the summary has only the first and the largest
    // count. Entries with 10, 20 and 30 documents show 60, while the summary's maximum would be
    // 30.
    for (const BlockList::TDownloadFileInfo &e : entries) {
        documents += e.documentCount;
    }
    lblmbdc->setText(QString::number(documents));
    // An empty list leaves the summary's date invalid and its largest block at 0, and both are
    // shown as a dash.
    lblmbd->setText(summary.lastDate.isValid() ? summary.lastDate.toString(BlockList::dateFormat()) : dash());
    lblmbn->setText(summary.maxBlock > 0 ? QString::number(summary.maxBlock) : dash());
    lblmds->setText(QString::number(summary.totalSize / 1024) + u' ' + tr("Кб"));
}

// "Доступно": what lies in the folder, fetched and verified, so far in this run.
void TF_Update::showFetched()
{
    const QList<TDownloadedBlock> &done = m_run.downloader().downloaded();
    // Until the first block is there, the column keeps what it shows.
    if (done.isEmpty()) {
        return;
    }
    int documents = 0;
    int newest = 0;
    qint64 bytes = 0;
    QDate latest;
    for (const TDownloadedBlock &b : done) {
        documents += b.documentCount;
        newest = std::max(newest, b.number);
        // The size is taken from the file on disk, while showList() relies on the sizes stated in
        // the list.
        bytes += QFileInfo(b.filePath).size();
        // A downloaded block is matched by file name to its list entry to get its date, and the
        // latest date wins.
        for (const BlockList::TDownloadFileInfo &e : m_run.downloader().entries()) {
            if (e.fileName == b.name && (!latest.isValid() || e.date > latest)) {
                latest = e.date;
            }
        }
    }
    lblbdc->setText(QString::number(documents));
    lblbd->setText(latest.isValid() ? latest.toString(BlockList::dateFormat()) : dash());
    lblbn->setText(QString::number(newest));
    // Divided after adding up, so that little is lost in rounding: files of 1000 and 1100 bytes
    // show 2, while dividing each one first would give 0 + 1.
    lbluds->setText(QString::number(bytes / 1024) + u' ' + tr("Кб"));
}

// Starts a run for the page on show. The choices are saved before the options are made, because
// both the options and the folder passed to the run come from m_settings.
void TF_Update::startRun()
{
    if (m_run.isRunning() || !m_localDrive) {
        return;
    }
    // The opening check is stopped first, so that a late answer from it does not overwrite the
    // list of the run.
    m_offer.cancel();
    saveChoices();
    lvProgress->clear();
    QString error;
    const bool local = pcUpdate->currentIndex() == 1;
    // The password is passed straight from the field, so the run does not depend on the secret
    // store having it.
    const std::optional<TUpdateOptions> options = updateOptionsFrom(m_settings, edtPass->text(), m_baseKey, &error, local);
    if (!options) {
        addMessage({TUMessage::Halt, error});
        addMessage({TUMessage::Halt, tr("Ошибка обновления!")});
        return;
    }
    // Made on the first run and kept for later ones. It may be null, and the run then gets a null
    // pointer.
    if (!m_applier) {
        m_applier = makeBlockApplyStep(m_dm);
    }
    // Set before start(), so that if the run finishes during that call, the idle state set by
    // finished() is the one that remains.
    setRunning(true);
    // The run receives a plain pointer; the dialog keeps ownership of the applier, which must live
    // as long as the run uses it.
    m_run.start(*options, m_settings.LastUpdateDir, m_dm.BaseInfo.LastBlock, m_applier.get(), local);
}

// Closes a run: logs its outcome, reopens the databases if needed and makes the window idle again.
void TF_Update::finished(const TUCompleteResult &result)
{
    if (!result.message.isEmpty()) {
        addMessage({TUMessage::Halt, result.message});
    }
    // A stop by the user is not reported as an error, whether or not blocks had been fetched
    // before it. The completion line below is for a run that succeeded with nothing to download.
    if (result.code != TUCompleteResult::AllFetched && result.code != TUCompleteResult::StoppedBeforeAny
        && result.code != TUCompleteResult::StoppedAfterSome) {
        addMessage({TUMessage::Halt, tr("Ошибка обновления!")});
    } else if (result.code == TUCompleteResult::AllFetched && m_run.downloader().downloaded().isEmpty()) {
        addMessage({TUMessage::Info, tr("Обновление завершено!")});
    }
    if (m_run.applied()) {
        // The applier wrote over connections of its own: the open ones are reopened.
        m_baseChanged = true;
        // A failure to reopen is logged and not passed on, so the steps below still run and the
        // window does not stay in its running state.
        try {
            m_dm.CloseDatabases();
            m_dm.OpenDatabases();
        } catch (const std::exception &e) {
            addMessage({TUMessage::Halt, QString::fromUtf8(e.what())});
        }
    }
    setRunning(false);
    // Comes after the reopening so that the new date, count and block number are read through the
    // fresh connections.
    showBase();
    // Emitted last, so that receivers find the window idle and its figures up to date.
    Q_EMIT runFinished(result.code);
}

// Switches the window between idle and running. The tabs are locked during a run, so the folder,
// page and proxy fields cannot change under it, and the progress bars are visible only then.
void TF_Update::setRunning(bool running)
{
    pcUpdate->setEnabled(!running);
    btUpdate->setEnabled(!running && m_localDrive);
    // Undoes the disabling in closeClicked(), so after a stopped run the button works again, now
    // for closing.
    btClose->setEnabled(true);
    btClose->setText(running ? tr("Прекратить") : tr("Закрыть"));
    for (QWidget *w : std::initializer_list<QWidget *> {lblProgressAll, progressGlobal, lblProgressLoc, ProgressLocal}) {
        w->setVisible(running);
    }
    if (running) {
        progressGlobal->setValue(0);
        ProgressLocal->setValue(0);
    }
}

// One button with two roles. During a run it asks the run to stop and leaves the window open;
// finished() then restores the button, and another click closes the window.
void TF_Update::closeClicked()
{
    saveChoices();
    if (m_run.isRunning()) {
        // Disabled until the run reports its end, so that the stop is not requested again by
        // further clicks.
        btClose->setEnabled(false);
        m_run.stop();
        return;
    }
    accept();
}

// QDialog calls this for the Escape key, which would otherwise hide the window while a run goes
// on. Outside a run the dialog therefore closes as accepted.
void TF_Update::reject()
{
    closeClicked();
}

// Handles closing from the window's frame. During a run the event is ignored and turned into a
// request to stop, so the window stays until the run has ended and must then be closed again.
void TF_Update::closeEvent(QCloseEvent *event)
{
    if (m_run.isRunning()) {
        event->ignore();
        closeClicked();
        return;
    }
    saveChoices();
    QDialog::closeEvent(event);
}
