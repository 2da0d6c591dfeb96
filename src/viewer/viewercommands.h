#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QWidget;
class TSettings;

// The viewer's commands as actions, by the names the main window and the hot keys know them by,
// and the bars and the menu that show them: the main toolbar, the preview pane's small one (its
// buttons follow the main ones and carry the pane's own two), the help pages' bar and the context
// menu. What a command does is the window's to connect.
class TViewerCommands : public QObject
{
    Q_OBJECT

public:
    TViewerCommands(const TSettings &settings, QWidget *window);

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QToolBar *mainBar() const { return m_mainBar; }
    QToolBar *smallBar() const { return m_smallBar; }
    QToolBar *helpBar() const { return m_helpBar; }
    QMenu *contextMenu() const { return m_contextMenu; }
    // The button of a command on the bar that shows, for a menu to open below it.
    QWidget *buttonOf(const QString &name, const QString &smallName) const;

    // Texts and hints in the installed translation, each hint with its hot key.
    void retranslate();
    // Which match of a find is the current one, beside the find buttons; nothing while there are
    // no matches.
    void showMatchPosition(int current, int count);

private:
    void createActions();
    void createBars(QWidget *window);

    const TSettings &m_settings;
    QMap<QString, QAction *> m_actions;
    QList<QPair<QAction *, QAction *>> m_pairs; // the main and the small bar's action of one command
    QToolBar *m_mainBar = nullptr;
    QToolBar *m_smallBar = nullptr;
    QToolBar *m_helpBar = nullptr;
    QMenu *m_contextMenu = nullptr;
    // The match position on each of the two bars, and the actions that show them there.
    QList<QPair<QLabel *, QAction *>> m_matchPositions;
    int m_currentMatch = 0;
    int m_matchCount = 0;
};
