/*
 * Shows a tree whose leaves carry check boxes and whose branches are read from the source only
 * when first opened. Expanding an item emits itemExpanded, which calls fillChildren(); the methods
 * that look for an unread node use this by expanding its ancestors one by one. Searches and check
 * lists therefore cover just the nodes read so far, which loses no checks, since nodes are created
 * unchecked.
 */
#include "checktree.h"

#include "searchtreesource.h"

#include <QKeyEvent>

namespace {

constexpr int IdRole = Qt::UserRole;
constexpr int PendingRole = Qt::UserRole + 1; // children not read yet

} // namespace

TCheckTree::TCheckTree(int kind, TSearchTreeSource &source, QWidget *parent)
    : QTreeWidget(parent)
    , m_kind(kind)
    , m_source(source)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { fillChildren(item); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        // A checked document type or publisher stays in sight.
        if (holdsChecked(item)) {
            item->setExpanded(true);
        }
    });
}

bool TCheckTree::isLeaf(const QTreeWidgetItem *item)
{
    return item->flags().testFlag(Qt::ItemIsUserCheckable);
}

void TCheckTree::addNodes(QTreeWidgetItem *parent, const QList<TCheckNode> &nodes)
{
    for (const TCheckNode &node : nodes) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, node.Caption);
        item->setToolTip(0, node.Caption);
        item->setData(0, IdRole, node.Id);
        if (node.HasChildren) {
            // Items are checkable unless told otherwise; an inner node never is.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            // The mark makes fillChildren() read this node later. The indicator is forced because
            // an item without children would show no arrow to open it by.
            item->setData(0, PendingRole, true);
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        } else {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
}

// Starts over from the top level: checks and branches already read are dropped.
void TCheckTree::load()
{
    clear();
    addNodes(nullptr, m_source.topLevel(m_kind));
}

void TCheckTree::fillChildren(QTreeWidgetItem *item)
{
    if (!item->data(0, PendingRole).toBool()) {
        return;
    }
    // Cleared before the read, so the source is asked once per node even when it returns nothing.
    item->setData(0, PendingRole, false);
    const QList<TCheckNode> nodes = m_source.children(m_kind, item->data(0, IdRole).toInt(), item->text(0));
    addNodes(item, nodes);
    if (nodes.isEmpty()) {
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    }
}

// Walks the read nodes from the top down and returns the first with this id.
QTreeWidgetItem *TCheckTree::findLoaded(qint32 id) const
{
    for (QTreeWidgetItemIterator it(const_cast<TCheckTree *>(this)); *it; ++it) {
        if ((*it)->data(0, IdRole).toInt() == id) {
            return *it;
        }
    }
    return nullptr;
}

bool TCheckTree::holdsChecked(const QTreeWidgetItem *item) const
{
    // Looks at all depths, so a check deep inside keeps every ancestor open.
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem *child = item->child(i);
        if ((isLeaf(child) && child->checkState(0) == Qt::Checked) || holdsChecked(child)) {
            return true;
        }
    }
    return false;
}

QList<qint32> TCheckTree::checkedIds() const
{
    QList<qint32> ids;
    for (QTreeWidgetItemIterator it(const_cast<TCheckTree *>(this)); *it; ++it) {
        if (isLeaf(*it) && (*it)->checkState(0) == Qt::Checked) {
            ids << (*it)->data(0, IdRole).toInt();
        }
    }
    return ids;
}

QStringList TCheckTree::checkedCaptions() const
{
    QStringList captions;
    for (QTreeWidgetItemIterator it(const_cast<TCheckTree *>(this)); *it; ++it) {
        if (isLeaf(*it) && (*it)->checkState(0) == Qt::Checked) {
            captions << (*it)->text(0);
        }
    }
    return captions;
}

// Makes the node current and returns true; an id of zero or less, or one not reached, selects the
// first top item and returns false.
bool TCheckTree::positionOn(qint32 id)
{
    QTreeWidgetItem *item = nullptr;
    if (id > 0) {
        // For id 42 with the path 3, 17, 42, expanding 3 reads 17 and expanding 17 reads 42. The
        // target itself is not expanded.
        for (const qint32 step : m_source.pathTo(m_kind, id)) {
            item = findLoaded(step);
            if (!item) {
                break;
            }
            if (step != id) {
                item->setExpanded(true);
            }
        }
        // A path that ends before the id leaves an ancestor here, which does not count as found.
        if (item && item->data(0, IdRole).toInt() != id) {
            item = nullptr;
        }
    }
    const bool found = item != nullptr;
    if (!item) {
        item = topLevelItem(0);
    }
    if (item) {
        setCurrentItem(item);
        scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
    return found;
}

bool TCheckTree::checkId(qint32 id)
{
    // A node already read needs no path from the source. Otherwise the path is opened as in
    // positionOn(), and its branches stay open even if the search fails.
    QTreeWidgetItem *item = findLoaded(id);
    if (!item) {
        QTreeWidgetItem *step = nullptr;
        for (const qint32 part : m_source.pathTo(m_kind, id)) {
            step = findLoaded(part);
            if (!step) {
                break;
            }
            if (part != id) {
                step->setExpanded(true);
            }
        }
        item = step && step->data(0, IdRole).toInt() == id ? step : nullptr;
    }
    if (!item || !isLeaf(item)) {
        return false;
    }
    item->setCheckState(0, Qt::Checked);
    // A node found directly may lie in a collapsed branch, so its ancestors are opened to show the
    // check.
    for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent()) {
        parent->setExpanded(true);
    }
    return true;
}

void TCheckTree::uncheckAll()
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        // Giving an inner node a check state would make the view draw a box for it.
        if (isLeaf(*it)) {
            (*it)->setCheckState(0, Qt::Unchecked);
        }
    }
}

// Works on the current item: a leaf changes alone, an inner node passes the state to its direct
// leaf children.
void TCheckTree::setSelectedChecked(bool checked)
{
    QTreeWidgetItem *item = currentItem();
    if (!item) {
        return;
    }
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    if (isLeaf(item)) {
        item->setCheckState(0, state);
        return;
    }
    // Expanding first reads the children if they are still pending; otherwise the loop would find
    // none.
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i) {
        if (isLeaf(item->child(i))) {
            item->child(i)->setCheckState(0, state);
        }
    }
}

void TCheckTree::collapseToFirst()
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        // Collapsing a branch with checks would be undone at once by the itemCollapsed handler.
        if (!holdsChecked(topLevelItem(i))) {
            topLevelItem(i)->setExpanded(false);
        }
    }
    if (QTreeWidgetItem *first = topLevelItem(0)) {
        first->setExpanded(true);
        setCurrentItem(first);
        scrollToTop();
    }
}

void TCheckTree::toggle(QTreeWidgetItem *item)
{
    if (item && isLeaf(item)) {
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TCheckTree::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        // Space is consumed even on an inner node, where toggle() does nothing.
        toggle(currentItem());
        event->accept();
        return;
    }
    const QString text = event->text();
    // Printable keys, including "+" and "-", go out through typed() and so never reach the tree's
    // own key handling. Arrows, Enter and Ctrl or Alt combinations do.
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Q_EMIT typed(text);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
