#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDM;
class TSettings;

// Chooses the base and opens its databases, offering the choice again after a failure. With a
// single description a failure ends the attempt (a message and exit) instead of retrying it forever.
class BaseOpener
{
public:
    enum class Outcome { Opened, Cancelled, Failed };

    BaseOpener(TDM &dm, TSettings &settings, const QString &descriptionFolder, bool fromCd);

    // Asked to pick one of the descriptions; `problem` says why the choice is offered again (empty
    // at first). An empty answer means the user gave up.
    std::function<QString(const QStringList &descriptions, const QString &problem)> chooser;

    // Throws UserDatabaseError (the program must stop).
    Outcome open();
    QString error() const { return m_error; }
    QString openedDescription() const { return m_opened; }
    QString baseName() const { return m_name; }
    QString baseId() const { return m_id; }

private:
    bool tryOpen(const QString &description);

    TDM &m_dm;
    TSettings &m_settings;
    QString m_folder;
    bool m_fromCd;
    QString m_error;
    QString m_opened;
    QString m_name;
    QString m_id;
};
