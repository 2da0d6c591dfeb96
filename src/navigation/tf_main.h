#pragma once

#include "sectionsource.h"
#include "sectiontree.h"

#include <app/records.h>
#include <lists/listquery.h>

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QToolButton;
class TBaseSelection;
class TDM;
class TSectionTree;
class TSettings;

// The main window: the toolbar of section families, the tree panel, the document windows (children
// of the window, each with its button on the bar at the bottom) and the commands that change the
// base, the view mode and the language.
class TF_Main : public QMainWindow
{
    Q_OBJECT

public:
    TF_Main(TSettings &settings, TDM &dm, QWidget *parent = nullptr);
    ~TF_Main() override;

    // The base choice the window's "Смена базы" commands use, and where descriptions lie.
    void setBaseSelection(TBaseSelection *selection, const QString &descriptionFolder);
    void setLocalDrive(bool local);

    QMdiArea *documentArea() const { return m_area; }
    void setBaseCaption(const QString &baseName);
    void setBaseStatus(const QString &text);

    // Loads every tree; each step is reported (the start-up log).
    void LoadAllTrees(const std::function<void(const QString &)> &step = {});
    TSectionTree *TreeOfKind(int kind) const;
    void familyClick(int kind);
    int currentFamily() const { return m_family; }

    // The interface language: every text of the window follows it.
    void setLanguage(int language);

    // The document windows and their buttons.
    QToolButton *AddWindowButton(QMdiSubWindow *window, const QString &caption, int picture);
    void RenameWindowButton(QMdiSubWindow *window, const QString &caption);
    void ActivateWindow(QMdiSubWindow *window);
    void RefreshWindowList();
    int windowButtonCount() const { return int(m_buttons.size()); }
    void closeAllWindows();

    void BusyIndicator(bool on);
    void ShowTreePanel(bool show);
    void toggleViewMode();

    // Where a chosen section goes: the document list (until it exists, a window showing the request).
    std::function<void(const TTreeRec &)> openDocumentList;
    // Where a document chosen in a list goes when not to a viewer of this window (tests watch it).
    std::function<void(const THtmlDoc &)> openDocumentWindow;
    // Opens the document in a new viewer window; nothing opens when it has nothing to show.
    class TF_HTMLViewer *OpenDocumentWindow(const THtmlDoc &document);
    // The card of a document in a window of its own.
    class TF_HTMLViewer *OpenCardWindow(qint32 id);
    // The viewer the "Документ" menu addresses: the active window when it is one.
    class TF_HTMLViewer *activeViewer() const;
    // A document whose body is a file: its program, the picture window or saving it.
    void OpenFileBody(qint32 id, const QString &caption);
    // The three-window mode: the document in the list window's preview pane.
    void previewInList(class TF_GridForm *form, const THtmlDoc &document);
    // How a notice or an error reaches the user (a message box unless replaced).
    std::function<void(const QString &)> showNotice;
    void notice(const QString &message);
    void OpenDocumentList(const TTreeRec &request);

    void changeBase();
    void changeBaseFolder();

    // The search window (tf_main_search.cpp). The search may be made within a list window: the
    // one given, or else the active one when it shows documents.
    void openSearch(class TF_GridForm *within = nullptr);
    class TF_Search *searchWindow();
    // Runs the search the search window gave: within the list window's documents or in the base.
    void runSearch(const struct TExSearchResult &result, class TF_GridForm *within);
    // The list window's quick search: its text in titles (area 0) or texts (1), within that list.
    void quickSearch(class TF_GridForm *form, const QString &text, int area);
    // A search found nothing: its description and the way to the advice on searching.
    void ShowNothingFound(const QString &description);

    // Another copy of the program was started: come to the front.
    void restoreFromOtherCopy();
    void showConnectionLost();
    // Closes without the exit question (the session ends, the program was told to stop).
    void closeWithoutAsking();

Q_SIGNALS:
    void firstShown();
    // The user confirmed closing; the program cleans up after this.
    void closing();
    void viewModeChanged(bool threeWindows);
    void baseChanged();
    // Before the window's own texts follow: the installed translation goes with it.
    void languageChanged(int language);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createPanels();
    void retranslate();
    void afterBaseChange();
    void runBaseChange(bool folderOnly);
    void openFromList(class TF_GridForm *form, const THtmlDoc &document);
    int revisedDocument(int id);
    void openRevisions(int base);
    void warnIfOutdated(class TF_GridForm *form);
    void adaptPreviews();
    void dropDocuments(int kind, int section, const TSectionTree::TDroppedDocuments &documents, bool copy);
    void connectViewer(class TF_HTMLViewer *viewer);
    QMdiSubWindow *addViewerWindow(class TF_HTMLViewer *viewer, int picture);
    QString text(const char *key) const;
    TListContext listContext() const;
    // Runs a composed list: a word search first, off this thread, when the list has words.
    void runListQuery(TListQuery query);
    void showList(TListQuery query);

    TSettings &m_settings;
    TDM &m_dm;
    TSectionSource m_source;
    TBaseSelection *m_selection = nullptr;
    QString m_descriptionFolder;
    bool m_local = true;
    int m_language = 0;
    int m_family = 0;
    QString m_baseName;

    QMdiArea *m_area = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_treePanel = nullptr;
    QWidget *m_treeContent = nullptr;
    QToolButton *m_openTree = nullptr;
    QToolButton *m_closeTree = nullptr;
    QLabel *m_treeName = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_terminPage = nullptr;
    QMap<int, TSectionTree *> m_trees;
    QMap<int, int> m_pageOfKind;
    QLabel *m_status = nullptr;
    QToolBar *m_toolbar = nullptr;
    QToolBar *m_taskBar = nullptr;
    QActionGroup *m_families = nullptr;
    QMap<int, QAction *> m_familyActions;
    QAction *m_search = nullptr;
    QAction *m_update = nullptr;
    QAction *m_gridMode = nullptr;
    QAction *m_changeBaseButton = nullptr;
    QMap<QString, QAction *> m_menuActions;
    QMap<QString, QMenu *> m_menus;
    QList<QAction *> m_windowItems;
    QMap<QMdiSubWindow *, QToolButton *> m_buttons;
    QPointer<QMdiSubWindow> m_sectionList;
    QPointer<QMdiSubWindow> m_searchList;
    int m_revisionRequest = 0;
    int m_outdatedShown = 0;
    std::unique_ptr<QWidget> m_busy;
    int m_busyDepth = 0;
    bool m_shownOnce = false;
    bool m_closing = false;
    class TF_Search *m_searchWindow = nullptr;
    int m_searchWindowLanguage = -1;
    // Shared so that this header needs only its name.
    std::shared_ptr<class TSearchSections> m_searchSections;
};
