/*
 * Carries out the edits a user makes to the section trees: add, rename, delete, move, copy, hide
 * and clear. Each command takes the section from the current tree, or from a drop, checks
 * mayEdit(), lets m_editor make the change, passes the outcome to report() and then calls
 * reload(), so the tree shows what is stored even after a refusal. Renaming is the exception: it
 * starts in the tree's label editor and ends in a signal, with m_renaming and m_renamingTree
 * holding the state in between. updateActions() keeps the bar, the menu entries and the shortcuts
 * in step with the selection.
 */
#include "treeeditcommands.h"

#include "sectiontree.h"
#include "tf_addfolder.h"
#include "treepanel.h"

#include <app/dialogs.h>
#include <schema/sectionkinds.h>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QSet>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

// The panel is the QObject parent and so owns this object; the window serves as parent for the
// dialogs. The trees must already exist in the panel, because their signals are connected here
// once.
TTreeEditCommands::TTreeEditCommands(TDM &dm, TTreePanel &panel, QWidget *window)
    : QObject(&panel)
    , m_editor(dm)
    , m_panel(panel)
    , m_window(window)
{
    // A cancelled dialog gives nullopt, which callers treat as "do nothing"; an accepted name is
    // passed on as typed, without a check here.
    askName = [this](const QString &caption) -> std::optional<QString> {
        TF_AddFolder dialog(caption, m_window);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.name();
    };
    confirm = [this](const QString &caption, const QString &question) {
        return AskYesNo(caption, question, m_window) == QDialog::Accepted;
    };

    // The context limits a key to the panel and its children, so Delete pressed in a document
    // window does not remove a section. Such a shortcut works only through a widget that holds the
    // action, hence addAction() on the panel.
    auto make = [this](void (TTreeEditCommands::*command)(), const QKeySequence &key = {}) {
        auto *action = new QAction(this);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(action, &QAction::triggered, this, command);
        m_panel.addAction(action);
        return action;
    };
    m_add = make(&TTreeEditCommands::addSection);
    m_addSub = make(&TTreeEditCommands::addSubsection, QKeySequence(Qt::Key_Insert));
    m_delete = make(&TTreeEditCommands::deleteSection, QKeySequence(Qt::Key_Delete));
    m_rename = make(&TTreeEditCommands::renameSection, QKeySequence(Qt::Key_F2));
    m_up = make(&TTreeEditCommands::moveUp);
    m_down = make(&TTreeEditCommands::moveDown);
    m_toTop = make(&TTreeEditCommands::moveToTopLevel);
    m_visible = make(&TTreeEditCommands::toggleVisible);
    m_visible->setCheckable(true);
    m_clear = make(&TTreeEditCommands::clearSection);
    // action() finds a command by these names, so they must stay unique and, unlike the texts, do
    // not change with the language.
    m_add->setObjectName(QStringLiteral("btAddTopLevel"));
    m_addSub->setObjectName(QStringLiteral("btAddSubLevel"));
    m_delete->setObjectName(QStringLiteral("btDelLevel"));
    m_rename->setObjectName(QStringLiteral("btRenLevel"));
    m_up->setObjectName(QStringLiteral("btUpLevel"));
    m_down->setObjectName(QStringLiteral("btDownLevel"));
    m_toTop->setObjectName(QStringLiteral("btToTopLevel"));
    m_visible->setObjectName(QStringLiteral("smVisible"));
    m_clear->setObjectName(QStringLiteral("smClear"));

    m_bar = new QToolBar(&m_panel);
    m_bar->setObjectName(QStringLiteral("TreeMgToolBar"));
    const int icon = m_bar->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_bar);
    m_bar->setIconSize(QSize(icon, icon));
    m_bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QStyle *style = m_panel.style();
    m_addSub->setIcon(style->standardIcon(QStyle::SP_FileDialogNewFolder));
    m_delete->setIcon(style->standardIcon(QStyle::SP_TrashIcon));
    m_rename->setIcon(style->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_up->setIcon(style->standardIcon(QStyle::SP_ArrowUp));
    m_down->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
    m_toTop->setIcon(style->standardIcon(QStyle::SP_ArrowLeft));
    // m_visible and m_clear are left out of the bar; they are offered in the context menu only.
    for (QAction *action : {m_add, m_addSub, m_delete, m_rename, m_up, m_down, m_toTop}) {
        m_bar->addAction(action);
    }
    // "Раздел" is the one command the bar names in words.
    if (auto *button = qobject_cast<QToolButton *>(m_bar->widgetForAction(m_add))) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    m_panel.addEditBar(m_bar);

    connect(&m_panel, &TTreePanel::treeMenuShowing, this, &TTreeEditCommands::fillMenu);
    connect(&m_panel, &TTreePanel::familyShown, this, &TTreeEditCommands::updateActions);
    connect(&m_panel, &TTreePanel::sectionDropped, this, [this](int kind, int id, int target, bool copy) {
        if (copy) {
            copySection(kind, id, target);
        } else {
            moveSection(kind, id, target);
        }
    });
    // The same kinds as in setCatalogEditing(). Adoption dates and telephones are absent, as
    // mayEdit() refuses them under any setting.
    for (int kind :
         {SectionKind::Catalog, SectionKind::DocumentTypes, SectionKind::Publishers, SectionKind::PersonalFolders, SectionKind::Templates,
          SectionKind::Consultations, SectionKind::CourtPractice, SectionKind::ReferenceBooks, SectionKind::Regions}) {
        TSectionTree *tree = m_panel.tree(kind);
        if (!tree) {
            continue;
        }
        connect(tree, &QTreeWidget::currentItemChanged, this, &TTreeEditCommands::updateActions);
        // The label editor: what it leaves is saved; a cancelled edit shows the tree as stored.
        connect(tree, &QTreeWidget::itemChanged, this, [this, tree](QTreeWidgetItem *item, int) {
            auto *section = dynamic_cast<TSectionItem *>(item);
            // itemChanged also comes for changes that are no rename, so both the tree and the
            // section id must match the edit in progress.
            if (m_renamingTree == tree && section && section->Rec.Id == m_renaming) {
                // Zeroed before setFlags(), which emits itemChanged again: the nested call then
                // finds no rename in progress. It also tells the closeEditor handler that the name
                // was taken.
                m_renaming = 0;
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                const qint32 id = section->Rec.Id;
                const QString name = item->text(0);
                // Queued because renameTo() reloads the tree, while this item and its editor are
                // still in use by the signal being handled. The id and the name are copied for the
                // same reason.
                QMetaObject::invokeMethod(
                    this, [this, tree, id, name] { renameTo(tree, id, name); }, Qt::QueuedConnection);
            }
        });
        // The editor commits its text before it closes, so m_renaming is still set here only when
        // no change arrived: the edit was cancelled, or the name was left as it was and Qt emitted
        // no itemChanged. The reload then brings back the label that renameSection() replaced.
        connect(tree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this, tree] {
            if (m_renamingTree == tree && m_renaming != 0) {
                const qint32 id = m_renaming;
                m_renaming = 0;
                QMetaObject::invokeMethod(
                    this, [this, tree, id] { reload(tree, id); }, Qt::QueuedConnection);
            }
        });
    }
    // The actions have no texts until this call; updateActions() then gives them their first
    // enabled state.
    retranslate();
    updateActions();
}

void TTreeEditCommands::retranslate()
{
    m_add->setText(tr("Раздел"));
    m_add->setToolTip(tr("Добавить раздел"));
    m_addSub->setText(tr("Добавить подуровень"));
    m_addSub->setToolTip(tr("Добавить подраздел к разделу"));
    m_delete->setText(tr("Удалить"));
    m_delete->setToolTip(tr("Удалить раздел"));
    m_rename->setText(tr("Переименовать"));
    m_rename->setToolTip(tr("Переименовать раздел"));
    m_up->setText(tr("Вверх"));
    m_up->setToolTip(tr("Поднять раздел"));
    m_down->setText(tr("Вниз"));
    m_down->setToolTip(tr("Опустить раздел"));
    m_toTop->setText(tr("На верхний уровень"));
    m_toTop->setToolTip(tr("Переместить на верхний уровень"));
    m_visible->setText(tr("Отображать"));
    m_clear->setText(tr("Очистить"));
}

QAction *TTreeEditCommands::action(const QString &name) const
{
    for (QAction *action : {m_add, m_addSub, m_delete, m_rename, m_up, m_down, m_toTop, m_visible, m_clear}) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

// The flag is stored first, since mayEdit() reads it for each tree below. Personal folders stay
// draggable whatever is passed.
void TTreeEditCommands::setCatalogEditing(bool allowed)
{
    m_catalogEditing = allowed;
    for (int kind :
         {SectionKind::Catalog, SectionKind::DocumentTypes, SectionKind::Publishers, SectionKind::PersonalFolders, SectionKind::Templates,
          SectionKind::Consultations, SectionKind::CourtPractice, SectionKind::ReferenceBooks, SectionKind::Regions}) {
        if (TSectionTree *tree = m_panel.tree(kind)) {
            tree->setSectionDragging(mayEdit(tree));
        }
    }
    updateActions();
}

// The one rule for who may edit what. Without a tree the answer is no; personal folders are open
// to the user at all times, and the other kinds need m_catalogEditing. With the flag off, for
// example, Templates gives false and PersonalFolders true.
bool TTreeEditCommands::mayEdit(const TSectionTree *tree) const
{
    if (!tree || tree->kind() == SectionKind::AdoptionDates || tree->kind() == SectionKind::Telephones) {
        return false;
    }
    return tree->kind() == SectionKind::PersonalFolders || m_catalogEditing;
}

TSectionTree *TTreeEditCommands::current() const
{
    return m_panel.currentTree();
}

// Null when there is no current tree, no current item, or the item is not a TSectionItem; callers
// must test for it.
TSectionItem *TTreeEditCommands::selected() const
{
    TSectionTree *tree = current();
    return tree ? dynamic_cast<TSectionItem *>(tree->currentItem()) : nullptr;
}

void TTreeEditCommands::updateActions()
{
    TSectionTree *tree = current();
    const bool editable = mayEdit(tree);
    const TSectionItem *item = selected();
    // The tree is read only when there is an item, and an item can only come from an existing
    // tree, so a null tree is not dereferenced.
    const bool fixed = item && TSectionEditor::isFixedCatalogSection(tree->kind(), item->Rec.Id);
    const bool personal = tree && tree->kind() == SectionKind::PersonalFolders;
    m_bar->setVisible(editable);
    m_add->setEnabled(editable);
    for (QAction *action : {m_addSub, m_delete, m_rename, m_up, m_down, m_toTop, m_visible, m_clear}) {
        action->setEnabled(editable && item && !fixed);
    }
    m_visible->setVisible(!personal);
    if (item) {
        // setChecked() does not emit triggered, so showing the state does not start
        // toggleVisible(). It also undoes the tick a click has set when the change was not stored.
        m_visible->setChecked(item->Rec.Visible != 0);
    }
}

// Adds the editing commands to a menu about to be shown, and nothing, not even a separator, for a
// tree that may not be edited or a fixed section. With no section selected the shared actions
// appear disabled, while adding a top-level section still works.
void TTreeEditCommands::fillMenu(TSectionTree *tree, QMenu *menu)
{
    updateActions();
    const TSectionItem *item = dynamic_cast<TSectionItem *>(tree->currentItem());
    if (!mayEdit(tree) || (item && TSectionEditor::isFixedCatalogSection(tree->kind(), item->Rec.Id))) {
        return;
    }
    menu->addSeparator();
    // The bar names it "Раздел"; the menu in full.
    menu->addAction(tr("Добавить раздел"), this, &TTreeEditCommands::addSection);
    menu->addAction(m_addSub);
    menu->addSeparator();
    menu->addAction(m_up);
    menu->addAction(m_down);
    menu->addAction(m_toTop);
    menu->addSeparator();
    menu->addAction(m_delete);
    menu->addAction(m_rename);
    if (tree->kind() != SectionKind::PersonalFolders) {
        menu->addAction(m_visible);
    }
    menu->addAction(m_clear);
}

// A failure is told with a heading before its message; a refusal is told only if it brings a
// message. The result is true only for an edit that was done.
bool TTreeEditCommands::report(const TSectionEdit &edit)
{
    if (edit.outcome == TSectionEdit::Outcome::Failed) {
        Q_EMIT notice(tr("Изменение не сохранено.") + QStringLiteral("\n\n") + edit.message);
    } else if (edit.outcome == TSectionEdit::Outcome::Refused && !edit.message.isEmpty()) {
        Q_EMIT notice(edit.message);
    }
    return edit.done();
}

// Loads the tree anew while keeping what the user had open, then selects the given section; 0
// selects none. Items are remembered by id, because pointers taken before the load must not be
// used after it.
void TTreeEditCommands::reload(TSectionTree *tree, qint32 select)
{
    if (!tree) {
        return;
    }
    QSet<qint32> open;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (auto *section = dynamic_cast<TSectionItem *>(*it); section && section->isExpanded()) {
            open.insert(section->Rec.Id);
        }
    }
    tree->LoadTreeTopLevel(true, tree->listMode());
    // The first top-level section of the personal folders is opened in any case, even if it was
    // closed before.
    if (tree->kind() == SectionKind::PersonalFolders && tree->topLevelItemCount() > 0) {
        open.insert(static_cast<TSectionItem *>(tree->topLevelItem(0))->Rec.Id);
    }
    // Goes down from the top through open sections only. If 10 and 12 were open but 11 between
    // them was closed, the walk stops at 11 and 12 is not opened again.
    std::function<void(QTreeWidgetItem *)> reopen = [&](QTreeWidgetItem *item) {
        auto *section = dynamic_cast<TSectionItem *>(item);
        if (!section || !open.contains(section->Rec.Id)) {
            return;
        }
        // Expanded before the loop, so that children which appear on expansion are counted too.
        item->setExpanded(true);
        for (int i = 0; i < item->childCount(); ++i) {
            reopen(item->child(i));
        }
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        reopen(tree->topLevelItem(i));
    }
    TSectionItem *target = select ? tree->FindNodeById(select) : nullptr;
    // The section may lie in a branch the loop above did not reach; navigating to it comes second,
    // and the item is then looked up again.
    if (!target && select && tree->NavigateToSection(select, false)) {
        target = tree->FindNodeById(select);
    }
    if (target) {
        tree->setCurrentItem(target);
        tree->scrollToItem(target);
    }
    // With the focus back in the panel, Insert, Delete and F2 work on straight after an edit.
    tree->setFocus();
    updateActions();
}

// The common path of the commands that change the selected section in place. The callable gets the
// kind and the id, not the item, and the id is read beforehand because the reload follows in every
// case, done or not.
void TTreeEditCommands::editSelected(const std::function<TSectionEdit(int kind, qint32 id)> &edit)
{
    TSectionTree *tree = current();
    TSectionItem *item = selected();
    if (!mayEdit(tree) || !item) {
        return;
    }
    const qint32 id = item->Rec.Id;
    report(edit(tree->kind(), id));
    reload(tree, id);
}

void TTreeEditCommands::addSection()
{
    TSectionTree *tree = current();
    if (!mayEdit(tree)) {
        return;
    }
    const std::optional<QString> name = askName(tr("Добавление раздела"));
    if (!name) {
        return;
    }
    // Parent 0 stands for the top level.
    const TSectionEdit edit = m_editor.add(tree->kind(), *name, 0);
    report(edit);
    reload(tree, edit.id);
}

void TTreeEditCommands::addSubsection()
{
    TSectionTree *tree = current();
    TSectionItem *item = selected();
    // While a label is being edited the command is ignored, as the reload at its end would take
    // the item from under the editor.
    if (!mayEdit(tree) || !item || m_renaming != 0) {
        return; // no section chosen: not even the question
    }
    const std::optional<QString> name =
        askName(tr("Добавление подраздела к разделу:") + QLatin1Char('"') + item->text(0) + QLatin1Char('"'));
    if (!name) {
        return;
    }
    const TSectionEdit edit = m_editor.add(tree->kind(), *name, item->Rec.Id);
    report(edit);
    // The new section is selected if it was made, otherwise the one it was meant for: adding 57
    // under 40 selects 57, a refusal leaves 40.
    reload(tree, edit.done() ? edit.id : item->Rec.Id);
}

// Only opens the label editor; the name is saved later by renameTo(), called from the itemChanged
// handler. The root of the personal folders and fixed catalog sections cannot be renamed.
void TTreeEditCommands::renameSection()
{
    TSectionTree *tree = current();
    TSectionItem *item = selected();
    if (!mayEdit(tree) || !item || TSectionEditor::isPersonalRoot(tree->kind(), item->Rec.Id)
        || TSectionEditor::isFixedCatalogSection(tree->kind(), item->Rec.Id)) {
        return;
    }
    // Edited without its count; editable only for this once.
    tree->blockSignals(true);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(0, item->Rec.Name);
    tree->blockSignals(false);
    // Set only after the label has been prepared, so that the preparation cannot pass for the
    // user's input, and before editItem(), whose signals rely on it.
    m_renamingTree = tree;
    m_renaming = item->Rec.Id;
    tree->editItem(item, 0);
}

// Runs from the event queue, so the right to edit is checked again. A blank name is not saved, and
// the reload puts the old one back.
void TTreeEditCommands::renameTo(TSectionTree *tree, qint32 id, const QString &name)
{
    if (!mayEdit(tree)) {
        return;
    }
    if (!name.trimmed().isEmpty()) {
        report(m_editor.rename(tree->kind(), id, name));
    }
    reload(tree, id);
}

// Order matters here: sections that may not be deleted are refused before the question, and the
// size is read before the removal so that the user sees what will go.
void TTreeEditCommands::deleteSection()
{
    TSectionTree *tree = current();
    TSectionItem *item = selected();
    if (!mayEdit(tree) || !item || m_renaming != 0) {
        return;
    }
    const int kind = tree->kind();
    const qint32 id = item->Rec.Id;
    if (!TSectionEditor::mayDelete(kind, id)) {
        Q_EMIT notice(TSectionEditor::notDeletable());
        return;
    }
    const TSubtreeSize size = m_editor.subtreeSize(kind, id);
    QString question = tr("Удалить раздел?");
    // A lone section without documents gets the short question; with 1 section and 3 document
    // links the second line is added, with those numbers.
    if (size.sections > 1 || size.documents > 0) {
        question += QLatin1Char('\n') + tr("Будут удалены разделов: %1, ссылок на документы: %2.").arg(size.sections).arg(size.documents);
    }
    if (!confirm(tr("Личные папки"), question)) {
        return;
    }
    // Read while the item still exists. After the removal the parent becomes the selection; for a
    // top-level section this is 0 and nothing is selected.
    const qint32 parent = item->parent() ? static_cast<TSectionItem *>(item->parent())->Rec.Id : 0;
    const TSectionEdit edit = m_editor.remove(kind, id);
    if (report(edit)) {
        // Listeners get the removed sections only after the editor has succeeded, and before the
        // tree is loaded again.
        Q_EMIT sectionsRemoved(kind, edit.removed);
    }
    reload(tree, edit.done() ? parent : id);
}

void TTreeEditCommands::moveUp()
{
    editSelected([this](int kind, qint32 id) { return m_editor.moveUp(kind, id); });
}

void TTreeEditCommands::moveDown()
{
    editSelected([this](int kind, qint32 id) { return m_editor.moveDown(kind, id); });
}

void TTreeEditCommands::moveToTopLevel()
{
    editSelected([this](int kind, qint32 id) { return m_editor.moveToTopLevel(kind, id); });
}

void TTreeEditCommands::toggleVisible()
{
    const TSectionItem *item = selected();
    // The new state comes from the stored record, not from the action's tick, which the click has
    // already flipped: Visible 0 gives true, 1 gives false. Without an item editSelected() returns
    // before using it.
    const bool visible = item && item->Rec.Visible == 0;
    editSelected([this, visible](int kind, qint32 id) { return m_editor.setVisible(kind, id, visible); });
}

// The section itself stays and is selected again. The signal is sent from inside the callable, as
// editSelected() does not hand the outcome back.
void TTreeEditCommands::clearSection()
{
    editSelected([this](int kind, qint32 id) {
        const TSectionEdit edit = m_editor.clear(kind, id);
        if (edit.done()) {
            Q_EMIT sectionCleared(kind, id);
        }
        return edit;
    });
}

// Called for a drop, which names its own kind, so the tree is looked up by it and need not be the
// current one; mayEdit() also covers a kind without a tree.
void TTreeEditCommands::moveSection(int kind, qint32 id, qint32 target)
{
    TSectionTree *tree = m_panel.tree(kind);
    if (!mayEdit(tree)) {
        return;
    }
    report(m_editor.moveInto(kind, id, target));
    reload(tree, id);
}

void TTreeEditCommands::copySection(int kind, qint32 id, qint32 target)
{
    TSectionTree *tree = m_panel.tree(kind);
    if (!mayEdit(tree)) {
        return;
    }
    const TSectionEdit edit = m_editor.copyInto(kind, id, target);
    report(edit);
    // The copy has an id of its own and is selected; if nothing was copied, the source stays
    // selected.
    reload(tree, edit.done() ? edit.id : id);
}
