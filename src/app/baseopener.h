#pragma once

#include <QString>

#include <functional>

class TBaseSelection;
class TDM;
class TSettings;

// The start-up loop "choose a base, open it": a base that fails to open brings the choice back with
// the stored choice cleared; with a single description the failure ends the attempt (a message and
// exit) instead of retrying forever.
class BaseOpener
{
public:
    enum class Outcome { Opened, Cancelled, Failed };

    BaseOpener(TDM &dm, TSettings &settings, TBaseSelection &selection, const QString &descriptionFolder);

    // Told why the choice comes back, before it does.
    std::function<void(const QString &problem)> reportFailure;
    // True when the program is to end (a termination signal): the loop stops as if cancelled.
    std::function<bool()> stopRequested;

    // Throws UserDatabaseError (the program must stop).
    Outcome open();
    QString error() const { return m_error; }
    bool noDescriptions() const { return m_noDescriptions; }

private:

    TDM &m_dm;
    TSettings &m_settings;
    TBaseSelection &m_selection;
    QString m_folder;
    QString m_error;
    bool m_noDescriptions = false;
};
