#pragma once

#include <app/datalanguage.h>

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QProgressDialog;
class QWidget;
class TDM;
class TF_GridForm;
class TF_Search;
class TListWindows;
class TSearchSections;
class TSectionSource;
class TSettings;
struct TExSearchResult;

// The main window's searches: the search window, searches within a list and the quick search of a
// list window, the progress of a word search with its stop button, and the nothing-found window.
// The lists themselves open through the list windows.
class TSearchCommands : public QObject
{
    Q_OBJECT

public:
    TSearchCommands(TDM &dm, TSettings &settings, TSectionSource &source, TListWindows &lists, QWidget *window);
    ~TSearchCommands() override;

    void setLocalDrive(bool local) { m_local = local; }
    // The family shown in the main window: a search starts in its part of the base.
    void setFamily(int kind) { m_family = kind; }

    // The search window; made anew when the language of titles has changed since it was made.
    TF_Search *searchWindow();
    // Asks for a search; it may be made within a list window: the one given, or else the active
    // one when it shows documents.
    // `title`: the text its title box starts with.
    void openSearch(TF_GridForm *within = nullptr, const QString &title = QString());
    // Runs the search the search window gave: within the list window's documents or in the base.
    void run(const TExSearchResult &result, TF_GridForm *within);
    // The list window's quick search: its text in titles (area 0) or texts (1), within that list.
    void quickSearch(TF_GridForm *form, const QString &text, int area);
    // A search found nothing: its description and the way to the advice on searching.
    void showNothingFound(const QString &description);
    // The trees of the search window follow a new base.
    void reloadTrees();

Q_SIGNALS:
    void notice(const QString &message);
    // A page of the help folder by its file name.
    void helpRequested(const QString &file);

private:
    void showProgress(bool searching);
    // The quick search of a list that nothing found ends in: its own window, quoting the text.
    void showQuickNothingFound(const QString &text);

    TDM &m_dm;
    TSettings &m_settings;
    TSectionSource &m_source;
    TListWindows &m_lists;
    QWidget *m_window;
    bool m_local = true;
    int m_family = 0;
    QPointer<TF_Search> m_searchWindow;
    std::optional<DataLanguage> m_searchWindowTitles;
    QPointer<QProgressDialog> m_progress;
    // The quick search under way: the description its list gets, and the text looked for.
    QString m_quickDescription;
    QString m_quickText;
    std::unique_ptr<TSearchSections> m_sections;
};
