#pragma once

#include <core/records.h>
#include <settings/settings.h>

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>

#include <functional>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;

// The main window's menu bar and toolbar: the buttons of the section families, the commands with
// their keys, and their texts in the installed translation. What a command does is the main window's
// business: each one is a signal here.
class TMainMenus : public QObject
{
    Q_OBJECT

public:
    explicit TMainMenus(QMainWindow *window);

    // Sets every text again (the main window calls it when the translation changes).
    void retranslate();
    // The mode button names the mode it switches to.
    void setViewMode(bool threeWindows);
    // From a CD or a network folder there are no personal folders and no history.
    void setLocalDrive(bool local);
    void setBaseChoice(bool severalBases, bool movableBase);
    // Checks the family's button and answers the family's caption.
    QString checkFamily(int kind);
    QString familyCaption(int kind) const;

    QMenu *windowsMenu() const;
    QToolBar *toolbar() const;
    // Runs the command of the "Обновл." button, whatever it is bound to.
    void runUpdate();
    // The toolbar's update button, where the notice of new blocks stands.
    QWidget *updateButton() const;
    // The "Документ" menu: shown while a viewer is the active window; its items run the viewer's
    // own commands, named by the viewer's action names.
    void setDocumentMenuVisible(bool visible);
    void setDocumentCommandEnabled(const QString &viewerAction, bool enabled);
    QStringList documentCommands() const;
    // The administrator's "Свойства документа" of the "Документ" menu.
    void setPropertiesShown(bool shown);
    // The "Документ" items show the viewer's hot keys of the settings.
    void setDocumentKeys(const QMap<QString, THotKey> &hotKeys);

Q_SIGNALS:
    void familyChosen(int kind);
    void searchRequested();
    void searchWithinRequested();
    void viewModeToggled();
    void changeBaseRequested();
    void changeFolderRequested();
    void settingsRequested();
    // A page of the help folder by its file name.
    void helpRequested(const QString &file);
    // A built-in page (a BuiltInPages::Page).
    void builtInPageRequested(int page);
    // The history periods and the new arrivals.
    void listRequested(const TListRequest &request);
    void closeAllRequested();
    void aboutRequested();
    void newsRequested();
    void presentationRequested();
    void exitRequested();
    void updateRequested();
    // A command whose function comes in a later version.
    void unavailableCommand();
    void documentCommand(const QString &viewerAction);
    void documentMenuShowing();
    void propertiesRequested();

private:
    QAction *item(QMenu *menu, const char *text, const QKeySequence &shortcut, const std::function<void()> &slot);
    QMenu *menu(QMainWindow *window, const char *title);

    QMainWindow *m_window;
    bool m_threeWindows = false;
    bool m_local = true;
    QToolBar *m_toolbar = nullptr;
    QActionGroup *m_families = nullptr;
    QMap<int, QAction *> m_familyActions;
    QAction *m_search = nullptr;
    QAction *m_update = nullptr;
    QAction *m_gridMode = nullptr;
    QAction *m_changeBaseButton = nullptr;
    // Menus and their items with the source of their text.
    QList<QPair<QAction *, const char *>> m_texts;
    QAction *m_userItem = nullptr;
    QAction *m_changeBaseItem = nullptr;
    QAction *m_baseFolderItem = nullptr;
    QMenu *m_documentMenu = nullptr;
    QMenu *m_historyMenu = nullptr;
    QMenu *m_windowsMenu = nullptr;
    QMap<QString, QAction *> m_documentCommands;
    QAction *m_properties = nullptr;
};
