#pragma once

#include <platform/drivekind.h>

#include <QObject>
#include <QString>

#include <memory>

class SecretStore;
class TBaseSelection;
class TBaseSelectionDialogs;
class SingleInstance;
class TerminationWatcher;
class TDM;
class UnusableBaseError;
class TF_Main;
class TF_Splash;
class TInterfaceLanguage;
class TSettings;

// The program's start-up and shutdown: preconditions, folders, settings, the splash window, the
// data module and the main window, the base, the schema additions, then the message loop; on
// close the clean-up.
class TStartup : public QObject
{
    Q_OBJECT

public:
    explicit TStartup(const QString &programFolder, QObject *parent = nullptr);
    ~TStartup() override;

    // Runs everything up to the message loop; returns the exit code.
    int run();
    void setUpdateServerForRun(const QString &server) { m_updateServerForRun = server; }

    // The date format of the whole process: day.month.year with a four-digit year.
    static QString shortDateFormat() { return QStringLiteral("dd.MM.yyyy"); }

private:
    void SplashStep(const QString &message);
    void shutdown();
    int fail(const QString &message, int exitCode);
    int failDamaged(const UnusableBaseError &error);
    void watchTermination();
    void reclaimTerminationSignals();

    QString m_programFolder;
    QString m_updateServerForRun;
    DriveKind m_driveKind = DriveKind::Local;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TInterfaceLanguage> m_language;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TBaseSelectionDialogs> m_prompts;
    std::unique_ptr<TBaseSelection> m_selection;
    std::unique_ptr<TF_Main> m_main;
    std::unique_ptr<TF_Splash> m_splash;
    std::unique_ptr<TerminationWatcher> m_termination;
    bool m_terminationRequested = false;
};
