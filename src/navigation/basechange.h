#pragma once

#include <QString>

#include <functional>

class TBaseSelection;
class TDM;
class TSettings;

// Changing the base or the folder of a movable base while the program runs. The new base is
// opened in place of the old one; when that fails the old base is opened again, so the program is
// never left on closed databases, and the choice is offered once more.
class TBaseChange
{
public:
    enum class Result { Unchanged, Changed, Failed };

    TBaseChange(TDM &dm, TSettings &settings, TBaseSelection &selection, const QString &descriptionFolder);

    Result changeBase();
    Result changeFolder();

    // Told why the new base could not be opened (the old one is open again).
    std::function<void(const QString &problem)> reportFailure;
    QString error() const { return m_error; }

private:
    Result openChosen(const QString &path);

    TDM &m_dm;
    TSettings &m_settings;
    TBaseSelection &m_selection;
    QString m_folder;
    QString m_error;
};
