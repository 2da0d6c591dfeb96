/*
 * Shows the sections of one kind as a tree that fills itself on demand. A node with children first
 * gets a placeholder child; expanding it, or navigating through it, swaps the placeholder for the
 * sections read from the source. Opening the selected section emits a copy of its record, adjusted
 * for the list that will show it. Drops of documents or sections are checked against the node
 * under the pointer and then only announced by signals, so the receiver does the actual move or
 * copy. Node pointers last until the top level is loaded again, which deletes the items.
 */
#include "sectiontree.h"

#include <lists/documentlistmodel.h>
#include <lists/listcomposer.h>
#include <lists/rightbuttondrag.h>

#include "treepictures.h"

#include <app/elidedtooltips.h>
#include <schema/sectionkinds.h>

#include <QApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QStyle>

namespace {

const QString s_placeholder = QStringLiteral("Temp");

// The type test matters as much as the text: a real section captioned "Temp" is a TSectionItem, so
// it is not taken for the placeholder and deleted.
bool hasPlaceholder(const QTreeWidgetItem *item)
{
    return item->childCount() == 1 && !dynamic_cast<const TSectionItem *>(item->child(0)) && item->child(0)->text(0) == s_placeholder;
}

} // namespace

const QString TSectionTree::SectionMimeType = QStringLiteral("application/x-tovira-section");

// Font, colour and icon are not set here, because they depend on the item's place in a tree;
// decorate() sets them once the item has been added.
TSectionItem::TSectionItem(const TSectionNode &node)
    : Rec(node.Rec)
    , ItemsCount(node.ItemsCount)
{
    setText(0, node.Caption);
    setToolTip(0, node.Caption);
}

// The source is kept by reference, so it must outlive the tree.
TSectionTree::TSectionTree(int kind, TSectionSource &source, QWidget *parent)
    : QTreeWidget(parent)
    , m_kind(kind)
    , m_source(source)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(icon, icon));
    // A closed section held under a drag opens, so that what is dragged can go deeper.
    setAutoExpandDelay(700);
    header()->setStretchLastSection(true);
    TElidedToolTips::install(this);
    new TRightButtonDrag(this);
    // Runs for expansion by the user and by setExpanded() alike. Later expansions of the same node
    // find no placeholder and only refresh the picture.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        LoadTreeChildren(item, m_showCounts);
        refreshPicture(item);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        auto *section = dynamic_cast<TSectionItem *>(item);
        // The root of the personal folders stays open.
        if (section && m_kind == SectionKind::PersonalFolders && section->Rec.Id == 1) {
            // Expanding again emits itemExpanded, whose handler refreshes the picture, so this
            // branch can return without doing it.
            item->setExpanded(true);
            return;
        }
        refreshPicture(item);
    });
    // A click on a section opens its list (a double click in the administrator's mode, where a
    // click starts dragging); Enter opens it from the keyboard.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *, int) {
        if (!m_admin) {
            OpenSelectedSection();
        }
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *, int) {
        if (m_admin) {
            OpenSelectedSection();
        }
    });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *, int) { OpenSelectedSection(); });
}

// The order of the tests decides: the fixed ids win over the place in the tree, and that wins over
// the open state. A closed top-level catalog section gives 12 and an open one 13; deeper down, an
// open section gives 2, a closed one with children 0 and a closed one without children 1.
int TSectionTree::pictureOf(const TSectionRef &rec, int kind, bool topLevel, bool hasChildren, bool expanded)
{
    if (kind == SectionKind::PersonalFolders && rec.Id == 1) {
        return 4;
    }
    if (rec.Id == 99998) {
        return 7;
    }
    if (kind == SectionKind::Catalog && topLevel) {
        return expanded ? 13 : 12;
    }
    if (expanded) {
        return 2;
    }
    return hasChildren ? 0 : 1;
}

// The item must already be in the tree: both indexOfTopLevelItem() and the parent test in
// refreshPicture() look at its place there.
void TSectionTree::decorate(TSectionItem *item, bool topLevel)
{
    QFont font = item->font(0);
    font.setBold(topLevel);
    item->setFont(0, font);
    // The marked sections' blue and red, lighter on a dark theme's tree.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    // Tested before visibility, so a section with one of these ids keeps its blue even when its
    // Visible is 0.
    if (item->Rec.Id == 9999 || item->Rec.Id == 99998) {
        item->setForeground(0, dark ? QColor(0x8A, 0xB4, 0xF8) : QColor(0, 0, 0xC0));
    } else if (item->Rec.Visible == 0) {
        item->setForeground(0, Qt::gray);
    } else if (m_kind == SectionKind::Consultations && topLevel && indexOfTopLevelItem(item) == 1) {
        item->setForeground(0, dark ? QColor(0xFF, 0x7B, 0x72) : QColor(0xC0, 0, 0));
    }
    refreshPicture(item);
}

void TSectionTree::changeEvent(QEvent *event)
{
    // Another theme: the marked sections take its colours (they are all at the top level).
    if (event->type() == QEvent::PaletteChange) {
        // The colours are stored in the items as fixed values, so a new palette alone would leave
        // them as they were.
        for (int i = 0; i < topLevelItemCount(); ++i) {
            if (auto *item = dynamic_cast<TSectionItem *>(topLevelItem(i))) {
                decorate(item, true);
            }
        }
    }
    QTreeWidget::changeEvent(event);
}

void TSectionTree::refreshPicture(QTreeWidgetItem *item)
{
    auto *section = dynamic_cast<TSectionItem *>(item);
    if (!section) {
        return;
    }
    // ItemsCount is used rather than childCount(), so the picture does not depend on whether the
    // children have been read yet.
    const int picture = pictureOf(section->Rec, m_kind, item->parent() == nullptr, section->ItemsCount > 0, item->isExpanded());
    item->setIcon(0, TreePictures::icon(picture));
}

// A null parent means the top level. Each item is attached before it is decorated, and the
// placeholder gives an unread section its expand arrow.
void TSectionTree::addNodes(QTreeWidgetItem *parent, const QList<TSectionNode> &nodes)
{
    for (const TSectionNode &node : nodes) {
        auto *item = new TSectionItem(node);
        if (parent) {
            parent->addChild(item);
        } else {
            addTopLevelItem(item);
        }
        if (node.ItemsCount > 0) {
            item->addChild(new QTreeWidgetItem(QStringList {s_placeholder}));
        }
        decorate(item, parent == nullptr);
    }
}

void TSectionTree::LoadTreeTopLevel(bool showCounts, bool listMode)
{
    // Kept for the reads that come later, when nodes are expanded or a path is followed.
    m_showCounts = showCounts;
    m_listMode = listMode;
    clear();
    addNodes(nullptr, m_source.topLevel(m_kind, showCounts, listMode));
    if (m_kind == SectionKind::Catalog && topLevelItemCount() > 0) {
        auto *first = static_cast<TSectionItem *>(topLevelItem(0));
        if (first->Rec.Id == 1295) {
            setCurrentItem(first);
            // Expansion goes through the itemExpanded handler, so the children of this section are
            // read at once.
            first->setExpanded(true);
        }
    }
}

// Calling this again for a loaded section costs no query. If the read returns nothing, the
// placeholder is gone all the same, and the node is not read again until the top level is
// reloaded.
void TSectionTree::LoadTreeChildren(QTreeWidgetItem *item, bool showCounts)
{
    auto *section = dynamic_cast<TSectionItem *>(item);
    if (!section || !hasPlaceholder(item)) {
        return;
    }
    // takeChild() hands the item over to the caller, so it has to be deleted here.
    delete item->takeChild(0);
    addNodes(item, m_source.children(m_kind, section->Rec.Id, section->Rec.Name, showCounts));
}

// Finds only sections already read into the tree, whether or not their parents are expanded. If an
// id occurs twice, the first one from the top is returned.
TSectionItem *TSectionTree::FindNodeById(int id) const
{
    QTreeWidgetItemIterator it(const_cast<TSectionTree *>(this));
    while (*it) {
        if (auto *section = dynamic_cast<TSectionItem *>(*it); section && section->Rec.Id == id) {
            return section;
        }
        ++it;
    }
    return nullptr;
}

void TSectionTree::showDocumentCount(int id, int count)
{
    TSectionItem *item = FindNodeById(id);
    if (!item || count < 0) {
        return;
    }
    item->Rec.DocCount = count;
    if (m_kind != SectionKind::PersonalFolders) {
        // The caption is rebuilt from the plain name, so counts do not pile up: "Laws" with 12
        // documents becomes "Laws [12]", and a later count of 13 gives "Laws [13]".
        item->setText(0, item->Rec.Name + QStringLiteral(" [") + QString::number(count) + QLatin1Char(']'));
    }
}

// For the path 5, 12, 40 the sections 5 and 12 are loaded and expanded, and 40 is selected. A step
// that is not found is skipped; the result depends on whether the last one can be found.
bool TSectionTree::NavigateToSection(int id, bool open)
{
    const QList<int> path = m_source.pathTo(m_kind, id);
    if (path.isEmpty()) {
        return false;
    }
    for (int i = 0; i + 1 < path.size(); ++i) {
        if (TSectionItem *node = FindNodeById(path[i])) {
            // The children must be there before the next id of the path can be found. The
            // expansion that follows then meets no placeholder and reads nothing more.
            LoadTreeChildren(node, m_showCounts);
            node->setExpanded(true);
        }
    }
    TSectionItem *target = FindNodeById(path.last());
    if (!target) {
        return false;
    }
    setCurrentItem(target);
    scrollToItem(target);
    if (open) {
        OpenSelectedSection();
    }
    return true;
}

// Points into the current item, so it must not be kept across a reload of the tree. Null when
// nothing is selected or the item is not a section.
const TSectionRef *TSectionTree::selectedRecord() const
{
    auto *section = dynamic_cast<TSectionItem *>(currentItem());
    return section ? &section->Rec : nullptr;
}

void TSectionTree::OpenSelectedSection()
{
    if (const TSectionRef *rec = selectedRecord()) {
        // A copy, so the changes below do not reach the tree's own record, and receivers of the
        // signal may reload the tree while they use it.
        TSectionRef section = *rec;
        // Whether an empty section still opens its panel is the node's place in the tree: in the
        // flat list of types or publishers a row keeps the parent it has in the tree.
        const auto *item = static_cast<const TSectionItem *>(currentItem());
        const bool hasChildren = item->ItemsCount > 0 || item->childCount() > 0;
        section.ShowWhenEmpty = TListComposer::showWhenEmpty(section, section.ParentId == section.Id, hasChildren) ? 1 : 0;
        // A month is asked for by what the tree shows ("март 2009"), every other section by its name.
        if (m_kind == SectionKind::AdoptionDates) {
            section.Name = currentItem()->text(0);
        }
        Q_EMIT sectionChosen(section);
    }
}

TSectionTree::TDroppedDocuments TSectionTree::decodeDrag(const QMimeData *mime)
{
    TDroppedDocuments out;
    if (!mime || !mime->hasFormat(TDocumentListModel::MimeType)) {
        return out;
    }
    QDataStream stream(mime->data(TDocumentListModel::MimeType));
    stream >> out.ids;
    // The source kind and section are optional: data that ends after the ids leaves both at -1.
    if (!stream.atEnd()) {
        stream >> out.sourceKind >> out.sourceSection;
    }
    // Data cut short or an empty list of ids leaves the result invalid, and the drag handlers
    // refuse it.
    out.valid = stream.status() == QDataStream::Ok && !out.ids.isEmpty();
    return out;
}

bool TSectionTree::acceptsDocuments() const
{
    if (m_kind == SectionKind::PersonalFolders) {
        return true;
    }
    return m_admin && m_kind != SectionKind::AdoptionDates && m_kind != SectionKind::Telephones;
}

void TSectionTree::setSectionDragging(bool enabled)
{
    setDragEnabled(enabled);
    // With dragging off the tree still takes drops, so documents can be put into it. The drag
    // handlers read dragEnabled() as the switch for sections.
    setDragDropMode(enabled ? QAbstractItemView::DragDrop : QAbstractItemView::DropOnly);
    setDefaultDropAction(Qt::MoveAction);
}

QStringList TSectionTree::mimeTypes() const
{
    return {SectionMimeType, TDocumentListModel::MimeType};
}

// Only the first item is carried. Returning null keeps the view from starting a drag.
QMimeData *TSectionTree::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    auto *section = items.isEmpty() ? nullptr : dynamic_cast<TSectionItem *>(items.first());
    if (!section) {
        return nullptr;
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // decodeSection() reads the same two integers in the same order; the two must change together.
    stream << m_kind << int(section->Rec.Id);
    auto *mime = new QMimeData;
    mime->setData(SectionMimeType, bytes);
    return mime;
}

// The outputs are meaningful only when this returns true.
bool TSectionTree::decodeSection(const QMimeData *mime, int &kind, int &id)
{
    if (!mime || !mime->hasFormat(SectionMimeType)) {
        return false;
    }
    QDataStream stream(mime->data(SectionMimeType));
    stream >> kind >> id;
    return stream.status() == QDataStream::Ok;
}

bool TSectionTree::acceptsSection(int id, const TSectionItem *target) const
{
    if (!target || (m_kind == SectionKind::PersonalFolders && id == 1)) {
        return false;
    }
    // The walk starts at the target itself and goes up. With 3 above 7 above 9, dragging 3 onto 9
    // meets 9, 7, 3 and is refused, while dragging 9 onto 3 meets only 3 and is accepted.
    for (const QTreeWidgetItem *up = target; up; up = up->parent()) {
        if (const auto *section = dynamic_cast<const TSectionItem *>(up); section && section->Rec.Id == id) {
            return false;
        }
    }
    return true;
}

// Looks only at what is carried; the section under the pointer is checked on each move and again
// on the drop. Sections from a tree of another kind are refused.
void TSectionTree::dragEnterEvent(QDragEnterEvent *event)
{
    int kind = -1;
    int id = 0;
    if ((acceptsDocuments() && decodeDrag(event->mimeData()).valid)
        || (decodeSection(event->mimeData(), kind, id) && kind == m_kind && dragEnabled())) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void TSectionTree::dragMoveEvent(QDragMoveEvent *event)
{
    auto *target = dynamic_cast<TSectionItem *>(itemAt(event->position().toPoint()));
    int kind = -1;
    int id = 0;
    // Section data is tried first, and when present it settles the answer without looking for
    // documents.
    if (decodeSection(event->mimeData(), kind, id)) {
        if (kind != m_kind || !dragEnabled() || !acceptsSection(id, target)) {
            event->ignore();
            return;
        }
        event->setDropAction((event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
        return;
    }
    if (!acceptsDocuments() || !target || !decodeDrag(event->mimeData()).valid) {
        event->ignore();
        return;
    }
    event->setDropAction((event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

// An empty result means the drop is cancelled, which callers must keep apart from false, a move.
std::optional<bool> TSectionTree::chooseCopy(const QDropEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        return true;
    }
    if (!TRightButtonDrag::rightButton(event->mimeData())) {
        return false;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("DragPopUp"));
    QAction *move = menu.addAction(tr("Переместить"));
    move->setObjectName(QStringLiteral("mMove"));
    move->setCheckable(true);
    move->setChecked(true);
    QAction *copy = menu.addAction(tr("Копировать"));
    copy->setObjectName(QStringLiteral("mCopy"));
    menu.setDefaultAction(move);
    // exec() runs its own event loop, so the tree may change while the menu is open.
    const QAction *chosen = menu.exec(viewport()->mapToGlobal(event->position().toPoint()), move);
    if (!chosen) {
        return std::nullopt;
    }
    return chosen == copy;
}

void TSectionTree::dropEvent(QDropEvent *event)
{
    auto *target = dynamic_cast<TSectionItem *>(itemAt(event->position().toPoint()));
    int kind = -1;
    int id = 0;
    if (decodeSection(event->mimeData(), kind, id)) {
        if (kind != m_kind || !dragEnabled() || !acceptsSection(id, target)) {
            event->ignore();
            return;
        }
        // Taken before the menu can open: a reload during it would delete the target item.
        const qint32 onto = target->Rec.Id;
        const std::optional<bool> copy = chooseCopy(event);
        if (!copy) {
            event->ignore();
            return;
        }
        // The tree is read again from the database afterwards: the view must not move the item itself.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        Q_EMIT sectionDropped(id, onto, *copy);
        return;
    }
    TDroppedDocuments documents = decodeDrag(event->mimeData());
    if (!acceptsDocuments() || !target || !documents.valid) {
        event->ignore();
        return;
    }
    const qint32 onto = target->Rec.Id;
    const std::optional<bool> copy = chooseCopy(event);
    if (!copy) {
        event->ignore();
        return;
    }
    // The action goes back to the source of the drag as its result, so it must match the choice
    // made in the menu.
    event->setDropAction(*copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    Q_EMIT documentsDropped(onto, documents, *copy);
}
