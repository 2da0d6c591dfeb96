#include "startup.h"

#include "baseopener.h"
#include "displayloss.h"
#include "interfacelanguage.h"
#include "splash.h"
#include "uitexts.h"

#include <core/errorlog.h>
#include <core/installlayout.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <location/basedescription.h>
#include <location/baseselection.h>
#include <location/baseselectiondialogs.h>
#include <location/firstbase.h>
#include <location/firstbasedialogs.h>
#include <navigation/tf_main.h>
#include <platform/secretstore.h>
#include <platform/singleinstance.h>
#include <platform/termination.h>
#include <settings/settings.h>
#include <settings/themes.h>
#include <update/updatefiles.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QThread>

TStartup::TStartup(const QString &programFolder, QObject *parent)
    : QObject(parent)
    , m_programFolder(programFolder)
{
}

TStartup::~TStartup()
{
    m_splash.reset();
    m_main.reset();
    if (m_dm) {
        m_dm->CloseDatabases();
    }
}

void TStartup::SplashStep(const QString &message)
{
    if (m_splash) {
        m_splash->SplashStep(message);
    }
}

int TStartup::fail(const QString &message, int exitCode)
{
    m_splash.reset();
    reclaimTerminationSignals();
    if (!m_terminationRequested) {
        QMessageBox::critical(nullptr, QStringLiteral("Tovira"), message);
    }
    return exitCode;
}

// A base found damaged after it opened is closed again; the user is told, the log keeps it.
int TStartup::failDamaged(const UnusableBaseError &error)
{
    ErrorLog::LogErrorAtPlace(QString::fromUtf8(error.what()), QStringLiteral("TStartup::run"));
    m_dm->CloseDatabases();
    return fail(tr("Не удалось открыть базу «%1».").arg(m_selection->current().description.name) + QStringLiteral("\n\n")
                    + error.userText(),
                1);
}

// A logout or kill closes the program in order, without the exit question, also while a start-up
// message waits for an answer. The database client installs handlers of its own for SIGINT and
// SIGTERM at the first attach, so ours goes first and is put back once an attach was tried.
void TStartup::watchTermination()
{
    m_termination = std::make_unique<TerminationWatcher>();
    m_termination->install();
    connect(m_termination.get(), &TerminationWatcher::terminationRequested, this, [this] {
        m_terminationRequested = true;
        if (m_main && m_main->isVisible()) {
            m_main->closeWithoutAsking();
        }
        // Leaves every running loop, a message box's as well; the start-up then ends.
        QCoreApplication::exit(0);
    });
}

// The client's handler would shut its engine down on a thread of its own, under the connections
// still in use, before handing the signal on to ours.
void TStartup::reclaimTerminationSignals()
{
    if (m_termination) {
        m_termination->install();
    }
}

int TStartup::run()
{
    watchTermination();
    DisplayLoss::install([this] { shutdown(); });
    const QString descriptionFolder = m_programFolder + QStringLiteral("/Inf");

    // One running copy per user and program folder; a second start brings the first to the front.
    const QByteArray folderKey = QCryptographicHash::hash(QFile::encodeName(m_programFolder), QCryptographicHash::Md5).toHex().left(12);
    m_instance = std::make_unique<SingleInstance>(QStringLiteral("tovira-") + QString::fromLatin1(folderKey));
    if (!m_instance->acquire()) {
        return 0;
    }

    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && (screen->geometry().width() < 800 || screen->geometry().height() < 600)) {
        QMessageBox::warning(nullptr, QStringLiteral("Tovira"), tr("Необходимо минимальное разрешение 800х600!"));
        return 0;
    }

    QDir::setCurrent(m_programFolder);
    try {
        TempFolder::path();
        // A run that was killed left its pages and pictures; a run still going keeps its own.
        TempFolder::CleanLeftovers();
    } catch (const std::exception &e) {
        // The log folder may be the one that failed: the reason goes to the standard error stream.
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("TStartup::run temporary folder"));
        return fail(tr("Невозможно получить доступ к временной папке."), 1);
    }
    m_driveKind = Platform::driveKindOf(m_programFolder);
    const QString logFolder = m_driveKind == DriveKind::Local ? m_programFolder : TempFolder::path();
    ErrorLog::setFolder(logFolder);
    QLocale::setDefault(QLocale::c());

    m_settings = std::make_unique<TSettings>(m_programFolder);
    m_settings->RunsFromLocalDrive = m_driveKind == DriveKind::Local;
    m_settings->LoadSettings();
    m_settings->UpdateServerForRun = m_updateServerForRun;
    // Before the first window, so that none is drawn in another look first.
    m_settings->DarkTheme = TThemes::apply(m_settings->Theme);
    m_language = std::make_unique<TInterfaceLanguage>();
    m_language->setLanguage(m_settings->Language);
    m_secrets = std::make_unique<SecretStore>(QStringLiteral("Tovira"));
    if (!m_settings->ProxyPass.isEmpty()) {
        // A proxy password found in clear in an older settings file moves to the keychain.
        m_secrets->write(QStringLiteral("ProxyPass"), m_settings->ProxyPass);
        m_settings->SaveSettings();
    }

    m_splash = std::make_unique<TF_Splash>(logFolder + QStringLiteral("/ELLog.log"));
    m_splash->show();
    QCoreApplication::processEvents();

    m_dm = std::make_unique<TDM>();
    m_dm->setProgramFolder(m_programFolder);
    m_dm->setDriveKind(m_driveKind);
    m_dm->setCredentials(m_settings->DatabaseUser, m_settings->DatabasePassword);
    SplashStep(QStringLiteral("DM"));
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    m_main->setLocalDrive(m_driveKind == DriveKind::Local);
    m_main->setSecretStore(m_secrets.get());
    connect(m_main.get(), &TF_Main::languageChanged, this, [this](int language) { m_language->setLanguage(language); });
    SplashStep(QStringLiteral("F_Main"));

    connect(m_dm.get(), &TDM::connectionLost, this, [this] {
        if (m_main && m_main->isVisible()) {
            m_main->showConnectionLost();
        } else {
            QMessageBox::warning(nullptr, QStringLiteral("Tovira"), QStringLiteral("Connection lost!!!"));
        }
    });

    // A system install starts in the user's own folder, empty the first time: a base is found or
    // made there before the usual choice.
    const bool systemInstall = !InstallLayout::shareFolder().isEmpty();
    if (systemInstall) {
        FirstBase::dropStoppedDemo(m_programFolder);
    }
    if (systemInstall && TXMLBASEINFOType::scan(descriptionFolder, false).isEmpty()) {
        m_splash->hide();
        const QString builder = QCoreApplication::applicationDirPath() + QStringLiteral("/tovira-basegen");
        if (!FirstBaseDialogs::offer(m_programFolder, builder)) {
            m_splash.reset();
            return 0;
        }
        m_splash->show();
    }

    m_prompts = std::make_unique<TBaseSelectionDialogs>();
    m_selection = std::make_unique<TBaseSelection>(*m_settings, *m_dm, *m_prompts, m_programFolder, m_driveKind);
    m_selection->startupPhase = true;
    BaseOpener opener(*m_dm, *m_settings, *m_selection, descriptionFolder);
    opener.reportFailure = [this](const QString &problem) {
        reclaimTerminationSignals();
        if (m_splash) {
            m_splash->hide();
        }
        QMessageBox::warning(nullptr, QStringLiteral("Tovira"), tr("Не удалось открыть базу. Выберите другую базу.") + QStringLiteral("\n\n") + problem);
        if (m_splash) {
            m_splash->show();
        }
    };
    opener.stopRequested = [this] { return m_terminationRequested; };
    BaseOpener::Outcome outcome;
    try {
        outcome = opener.open();
    } catch (const UserDatabaseError &) {
        // Support looks for the marker; the user gets a message instead of a silent exit.
        ErrorLog::writeUserDatabaseMarker(m_programFolder);
        return fail(tr("Не удалось открыть базу личных папок %1.\nПрограмма будет закрыта.").arg(QDir::toNativeSeparators(m_dm->userFile())), 1);
    }
    m_selection->startupPhase = false;
    reclaimTerminationSignals();
    if (m_terminationRequested) {
        shutdown();
        return 0;
    }
    if (outcome == BaseOpener::Outcome::Cancelled) {
        m_splash.reset();
        return 0;
    }
    if (outcome == BaseOpener::Outcome::Failed) {
        const QString message = opener.noDescriptions()
            ? tr("Не найдено ни одного описания базы в папке %1.").arg(opener.error())
            : tr("Не удалось открыть базу «%1».").arg(m_selection->current().description.name) + QStringLiteral("\n\n") + opener.error();
        return fail(message, 1);
    }

    SplashStep(QStringLiteral("Base opened"));
    m_main->setBaseCaption(m_selection->current().description.name);
    m_main->setBaseSelection(m_selection.get(), descriptionFolder);
    m_prompts->setParentWindow(m_main.get());
    SplashStep(QStringLiteral("PreLoad Data"));
    m_main->LoadAllTrees([this](const QString &step) { SplashStep(step); });
    if (const QString damage = m_main->treeDamage(); !damage.isEmpty()) {
        return failDamaged(UnusableBaseError(UnusableBaseError::Reason::Damaged, m_dm->mainFile(), damage));
    }
    SplashStep(QStringLiteral("Loaded Data"));
    SplashStep(QStringLiteral("PreLoad Banners"));
    m_main->LoadBanners();
    SplashStep(QStringLiteral("Loaded Banners"));
    try {
        const TBaseInfo info = m_dm->ReadBaseInfo();
        m_main->setDocumentCount(info.DocumentCount);
        m_main->warmUpSearches();
    } catch (const Fb::Error &error) {
        if (TDM::isDamage(error)) {
            return failDamaged(UnusableBaseError(UnusableBaseError::Reason::Damaged, m_dm->mainFile(), error.message()));
        }
        // The base opens without its information record; the status line stays empty.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TStartup::run base information"));
    }
    SplashStep(QStringLiteral("Open DataBase"));
    if (m_driveKind == DriveKind::Local) {
        m_dm->MakeStartupAdditions();
        // Migrations run only for a connection that may change the metadata (AdminRight).
        m_dm->RunMigrations();
        // Help pages and pictures the base carries; the program itself is the package manager's.
        try {
            Update::ExtractUpdateFiles(*m_dm);
        } catch (const std::exception &error) {
            ErrorLog::LogErrorAtPlace(QString::fromUtf8(error.what()), QStringLiteral("ExtractUpdateFiles"));
        }
    }

    connect(m_instance.get(), &SingleInstance::activationRequested, m_main.get(), &TF_Main::restoreFromOtherCopy);
    connect(m_main.get(), &TF_Main::firstShown, this, [this] { m_splash.reset(); });
    connect(m_main.get(), &TF_Main::closing, this, &TStartup::shutdown);
    // A signal taken while the trees loaded has already asked the loops to end, and exec() would
    // forget that.
    if (m_terminationRequested) {
        shutdown();
        return 0;
    }
    m_main->show();
    return QApplication::exec();
}

void TStartup::shutdown()
{
    if (m_dm) {
        m_dm->GerbInfo.Lines.clear();
    }
    QSettings().remove(QStringLiteral("LastSearch"));
    TempFolder::CleanTempFiles(TempFolder::ListFiles);
    TempFolder::CleanTempFiles(TempFolder::ListTree);
    if (m_dm) {
        m_dm->CloseDatabases();
    }
}
