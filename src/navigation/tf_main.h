#pragma once

#include "sectionsource.h"
#include "sectiontree.h"

#include <core/records.h>
#include <admin/tf_docprop.h>
#include <lists/listquery.h>

#include <QColor>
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
class TF_DocProp;
class TSectionTree;
class TListWindows;
class TSearchCommands;
class TSearchWarmUp;
class TSettings;
class TViewerWindows;
class TWindowBar;

// The main window, a shell: the toolbar of section families, the tree panel, the menus and the area
// of document windows. The window bar, the list windows and the viewers are controllers of their
// own; this class wires them together and carries out the commands of the menus.
class TF_Main : public QMainWindow
{
    Q_OBJECT

public:
    TF_Main(TSettings &settings, TDM &dm, QWidget *parent = nullptr);
    ~TF_Main() override;

    // The base choice the window's "Смена базы" commands use, and where descriptions lie.
    void setBaseSelection(TBaseSelection *selection, const QString &descriptionFolder);
    void setLocalDrive(bool local);
    // The keychain the update window keeps the proxy password in.
    void setSecretStore(class SecretStore *secrets);
    class TUpdateCommands *updates() const { return m_updates; }

    QMdiArea *documentArea() const { return m_area; }
    TWindowBar *windowBar() const { return m_windowBar; }
    TListWindows *lists() const { return m_lists; }
    TViewerWindows *viewers() const { return m_viewers; }
    TSearchCommands *searches() const { return m_searches; }
    class TTreeEditCommands *treeEdits() const { return m_treeEdits; }
    class TPageWindows *pages() const { return m_pages; }
    // The settings dialog, modal; what it accepted the windows follow.
    void openSettings();
    void setBaseCaption(const QString &baseName);
    // The base's number of documents for the status line (-1: not known, the line stays empty).
    void setDocumentCount(qint32 count);
    // Starts reading, in the background, what the base's first search would wait for.
    void warmUpSearches();

    // Loads every tree; each step is reported (the start-up log).
    void LoadAllTrees(const std::function<void(const QString &)> &step = {});
    // Why the last LoadAllTrees() could not read a tree because a database file is damaged;
    // empty when nothing was.
    QString treeDamage() const { return m_source.damage(); }
    TSectionTree *TreeOfKind(int kind) const;
    void familyClick(int kind);
    int currentFamily() const { return m_family; }

    // The interface language the user chose: it is stored and its translation asked for
    // (languageChanged); the window's texts follow when the translation is installed.
    void setLanguage(int language);
    void closeAllWindows();

    void BusyIndicator(bool on);
    void ShowTreePanel(bool show);
    void toggleViewMode();

    // Opens the document list of a section or a request.
    void OpenDocumentList(const TListRequest &request);
    // The viewer the "Документ" menu addresses: the active window when it is one.
    class TF_HTMLViewer *activeViewer() const;

    void changeBase();
    void changeBaseFolder();
    // The banners behind the document windows, read from the open base once a run.
    void LoadBanners();
    class TMainExtras *extras() const { return m_extras; }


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
    // Something the user is told; the window shows it in a message box that does not block.
    void notified(const QString &message);
    // The user chose another interface language: whoever holds the installed translation
    // (TInterfaceLanguage) installs its one; LanguageChange then retranslates the windows.
    void languageChanged(int language);
    // The express panel's page is due (first activation with the option "WebPanel" on).
    void expressPanelRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor areaBackground() const;
    void showDocumentCount();
    void createMenus();
    void createPanels();
    void createControllers();
    void retranslate();
    void afterBaseChange();
    void runBaseChange(bool folderOnly);
    void notice(const QString &message);
    // The open document windows for the next start ("RestoreSession").
    void keepSession();
    // The administrator's tools are shown: the base grants the right and "BaseAdmin" is on.
    bool adminTools() const;
    // The administrator's properties editor for a document (one editor for the program).
    void openProperties(qint32 id);
    // A document was edited: the lists, cards and viewers showing it read it again.
    void documentEdited(qint32 id);

    TSettings &m_settings;
    TDM &m_dm;
    TSectionSource m_source;
    TBaseSelection *m_selection = nullptr;
    QString m_descriptionFolder;
    bool m_local = true;
    int m_family = 0;
    QString m_baseName;

    QMdiArea *m_area = nullptr;
    TWindowBar *m_windowBar = nullptr;
    TListWindows *m_lists = nullptr;
    TViewerWindows *m_viewers = nullptr;
    TSearchCommands *m_searches = nullptr;
    class TPageWindows *m_pages = nullptr;
    QSplitter *m_splitter = nullptr;
    class TTreePanel *m_treePanel = nullptr;
    class TTreeEditCommands *m_treeEdits = nullptr;
    QLabel *m_status = nullptr;
    qint32 m_documentCount = -1;
    QToolBar *m_taskBar = nullptr;
    class TMainMenus *m_menus = nullptr;
    class TMainExtras *m_extras = nullptr;
    bool m_activatedOnce = false;
    class TUpdateCommands *m_updates = nullptr;
    std::unique_ptr<QWidget> m_busy;
    std::unique_ptr<TSearchWarmUp> m_warmUp;
    int m_busyDepth = 0;
    bool m_shownOnce = false;
    bool m_closing = false;
    QPointer<TF_DocProp> m_docProp;

public:
    // The open properties editor, if any (tests, screenshots).
    TF_DocProp *propertiesEditor() const { return m_docProp; }
    void showProperties(qint32 id) { openProperties(id); }
};
