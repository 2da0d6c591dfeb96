#pragma once

#include "basedescription.h"
#include "basefolder.h"

#include <platform/drivekind.h>

#include <QCoreApplication>
#include <QString>

class TBaseSelectionPrompts;
class TDM;
class TSettings;

// Choosing a base among the descriptions of "Inf/" and making the chosen one current: for a
// movable base (main location beginning with "#") the folder of its files is confirmed first by a
// real connection test. A description becomes current, and its locations reach the data module,
// only when that setup succeeded: a cancelled or failed setup leaves the previous base in force.
// What the user is asked goes through the prompts.
class TBaseSelection
{
    Q_DECLARE_TR_FUNCTIONS(TBaseSelection)

public:
    enum class OpenResult { Ready, Cancelled, Failed };

    TBaseSelection(TSettings &settings, TDM &dm, TBaseSelectionPrompts &prompts, const QString &programFolder, DriveKind driveKind);

    // Chooses a description; false when there is none or the user cancelled. `path` receives it.
    bool SelectBase(const QString &descriptionFolder, bool force, QString &path);
    OpenResult OpenBaseDescription(const QString &path);

    // Two or more descriptions: the main window offers "Смена базы ...".
    bool changeBaseAvailable() const { return m_changeBaseAvailable; }
    // The current base is movable: the main window offers "Размещение базы данных".
    bool movableBase() const { return m_movable; }
    const TXMLBASEINFOType &current() const { return m_current; }
    QString currentFile() const { return m_currentFile; }
    QString lastError() const { return m_lastError; }

    // What is current, to be put back when a change of base fails.
    struct State
    {
        TXMLBASEINFOType description;
        QString file;
        bool movable = false;
    };
    State state() const { return {m_current, m_currentFile, m_movable}; }
    void restore(const State &state);

    bool startupPhase = false;

    static QString baseNotFoundText();

private:
    bool confirmFolder(const BaseFolder &folder, TXMLBASEINFOType description, const QString &file, bool writeAlways);

    TSettings &m_settings;
    TDM &m_dm;
    TBaseSelectionPrompts &m_prompts;
    QString m_programFolder;
    DriveKind m_driveKind;
    TXMLBASEINFOType m_current;
    QString m_currentFile;
    bool m_changeBaseAvailable = false;
    bool m_movable = false;
    QString m_lastError;
};
