#pragma once

#include "sectioneditor.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QToolBar;
class QWidget;
class TDM;
class TSectionItem;
class TSectionTree;
class TTreePanel;

// The editing commands of the trees: the personal folders always, the other trees (not the dates
// nor the telephones) in the administrator's mode. Each command asks what it needs, has the
// section editor save the change and then reads the tree again, so that the tree shows what the
// database holds whether the change was saved or not; a change that was not saved is reported.
class TTreeEditCommands : public QObject
{
    Q_OBJECT

public:
    TTreeEditCommands(TDM &dm, TTreePanel &panel, QWidget *window);

    // Whether the catalog trees of the main database may be edited (see TEditRights).
    void setCatalogEditing(bool allowed);
    bool mayEdit(const TSectionTree *tree) const;

    // What the commands ask the user; tests answer in their place.
    std::function<std::optional<QString>(const QString &caption)> askName;
    std::function<bool(const QString &caption, const QString &question)> confirm;

    // The commands, on the section selected in the tree that is showing.
    void addSection();
    void addSubsection();
    void renameSection(); // opens the label editor; renameTo() saves what it was given
    void renameTo(TSectionTree *tree, qint32 id, const QString &name);
    void deleteSection();
    void moveUp();
    void moveDown();
    void moveToTopLevel();
    void toggleVisible();
    void clearSection();
    // A section dragged onto another of its tree.
    void moveSection(int kind, qint32 id, qint32 target);
    // ... or copied there, with the sections below it and their documents.
    void copySection(int kind, qint32 id, qint32 target);
    // Reads the tree again, keeping what was open, and selects the section.
    void reload(TSectionTree *tree, qint32 select);

    QAction *action(const QString &name) const;

Q_SIGNALS:
    void notice(const QString &message);
    // Lists that showed these sections show them no more; a cleared section's list is read again.
    void sectionsRemoved(int kind, const QList<qint32> &ids);
    void sectionCleared(int kind, qint32 id);

private:
    void updateActions();
    void fillMenu(TSectionTree *tree, QMenu *menu);
    void retranslate();
    bool report(const TSectionEdit &edit);
    TSectionTree *current() const;
    TSectionItem *selected() const;
    void editSelected(const std::function<TSectionEdit(int kind, qint32 id)> &edit);

    TSectionEditor m_editor;
    TTreePanel &m_panel;
    QWidget *m_window;
    bool m_catalogEditing = false;
    QToolBar *m_bar = nullptr;
    QAction *m_add = nullptr;
    QAction *m_addSub = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_rename = nullptr;
    QAction *m_up = nullptr;
    QAction *m_down = nullptr;
    QAction *m_toTop = nullptr;
    QAction *m_visible = nullptr;
    QAction *m_clear = nullptr;
    QPointer<TSectionTree> m_renamingTree;
    qint32 m_renaming = 0;
};
