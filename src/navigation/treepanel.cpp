/*
 * Builds the side panel as a stack of pages, one tree per entry of the load table plus a page for
 * the dictionary, and keeps maps from a kind to its tree and to its page index. Signals of the
 * trees and of the search row are passed on, so the owner can connect to the panel alone.
 * showFamily() switches caption, page and search row together; loadAll() fills the trees in the
 * table's order. The search row and the dictionary's page are handed over after construction, so
 * showFamily() and loadAll() check their pointers.
 */
#include "treepanel.h"

#include "sectionsource.h"
#include "terminologypage.h"
#include "treequicksearch.h"

#include <app/mnemonics.h>
#include <schema/sectionkinds.h>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Trees in the order they load, with the start-up log's texts.
const std::pair<int, const char *> s_loadOrder[] = {
    {SectionKind::Catalog, "Init F_Main KatalogTree"},
    {SectionKind::DocumentTypes, "Init F_Main DocTypeTree"},
    {SectionKind::Publishers, "Init F_Main AuthorsTree"},
    {SectionKind::Templates, "Init F_Main KatalogTree"},
    {SectionKind::Consultations, "Init F_Main KonsulTree"},
    {SectionKind::ReferenceBooks, "Init F_Main SpravTree"},
    {SectionKind::CourtPractice, "Init F_Main SydTree"},
    {SectionKind::Telephones, "Init F_Main TelTree"},
    {SectionKind::Regions, "Init F_Main RegionLawTree"},
    {SectionKind::PersonalFolders, "Init F_Main UserTree"},
    {SectionKind::AdoptionDates, "Init F_Main DateTree"},
};

} // namespace

TTreePanel::TTreePanel(TSectionSource &source, bool adminMode, QWidget *parent)
    : QWidget(parent)
{
    auto *panelLayout = new QHBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    m_unfold = new QToolButton(this);
    m_unfold->setArrowType(Qt::RightArrow);
    m_unfold->setAutoRaise(true);
    m_unfold->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_unfold->hide();
    connect(m_unfold, &QToolButton::clicked, this, [this] { Q_EMIT unfoldRequested(true); });
    panelLayout->addWidget(m_unfold);

    m_content = new QWidget(this);
    auto *content = new QVBoxLayout(m_content);
    m_contentLayout = content;
    content->setContentsMargins(4, 4, 2, 4);
    auto *captionRow = new QHBoxLayout;
    m_caption = new QLabel(m_content);
    m_caption->setObjectName(QStringLiteral("familyCaption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 1);
    m_caption->setFont(bold);
    m_fold = new QToolButton(m_content);
    m_fold->setArrowType(Qt::LeftArrow);
    m_fold->setAutoRaise(true);
    connect(m_fold, &QToolButton::clicked, this, [this] { Q_EMIT unfoldRequested(false); });
    captionRow->addWidget(m_caption, 1);
    captionRow->addWidget(m_fold);
    content->addLayout(captionRow);
    // The search row, when there is one, stands above the trees; its results share their height.
    m_searchSplitter = new QSplitter(Qt::Vertical, m_content);
    m_searchSplitter->setChildrenCollapsible(false);
    m_pages = new QStackedWidget(m_searchSplitter);
    m_searchSplitter->addWidget(m_pages);
    content->addWidget(m_searchSplitter, 1);
    panelLayout->addWidget(m_content, 1);

    for (const auto &[kind, step] : s_loadOrder) {
        Q_UNUSED(step);
        auto *tree = new TSectionTree(kind, source, m_pages);
        tree->setAdminMode(adminMode);
        m_trees.insert(kind, tree);
        // The pages follow the load order and not the values of the kinds, so the index is kept by
        // kind: the eleven trees take 0 to 10 and the dictionary gets 11.
        m_pageOfKind.insert(kind, m_pages->addWidget(tree));
        connect(tree, &TSectionTree::sectionChosen, this, &TTreePanel::sectionChosen);
        connect(tree, &TSectionTree::documentsDropped, this,
                [this, tree](int section, const TSectionTree::TDroppedDocuments &documents, bool copy) {
                    Q_EMIT documentsDropped(tree->kind(), section, documents, copy);
                });
        tree->setAcceptDrops(true);
        // Drag events of a scrolling view arrive at its viewport, so the viewport must accept
        // drops too.
        tree->viewport()->setAcceptDrops(true);
        tree->setDropIndicatorShown(true);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &TSectionTree::sectionDropped, this,
                [this, tree](int section, int target, bool copy) { Q_EMIT sectionDropped(tree->kind(), section, target, copy); });
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint &at) { showTreeMenu(tree, at); });
    }
    // Holds the dictionary's place in the stack until setTerminologyPage() puts the real page at
    // the same index.
    m_terminologyPage = new QLabel(m_pages);
    m_terminologyPage->setWordWrap(true);
    m_terminologyPage->setAlignment(Qt::AlignCenter);
    m_pageOfKind.insert(SectionKind::Terminology, m_pages->addWidget(m_terminologyPage));
    retranslate();
}

void TTreePanel::retranslate()
{
    m_fold->setToolTip(tr("Скрыть панель"));
    m_unfold->setToolTip(tr("Отобразить панель"));
    if (m_terminologyPage) {
        m_terminologyPage->setText(tr("Терминологический словарь откроется здесь."));
    }
}

void TTreePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

// The section under the pointer becomes current before the menu is built, so that commands working
// on the selection act on what was clicked; a click on empty space leaves the selection as it was.
void TTreePanel::showTreeMenu(TSectionTree *tree, const QPoint &at)
{
    if (QTreeWidgetItem *item = tree->itemAt(at)) {
        tree->setCurrentItem(item);
    }
    QMenu menu(this);
    menu.addAction(tr("Свернуть все"), tree, [this, tree] {
        Q_EMIT busyChanged(true);
        tree->collapseAll();
        Q_EMIT busyChanged(false);
    });
    menu.addAction(tr("Развернуть все"), tree, [this, tree] {
        Q_EMIT busyChanged(true);
        tree->expandAll();
        Q_EMIT busyChanged(false);
    });
    if (tree->kind() == SectionKind::DocumentTypes || tree->kind() == SectionKind::Publishers) {
        menu.addSeparator();
        QAction *treeMode = menu.addAction(tr("Режим дерева"), tree, [tree] { tree->LoadTreeTopLevel(true, false); });
        QAction *listMode = menu.addAction(tr("Режим списка"), tree, [tree] { tree->LoadTreeTopLevel(true, true); });
        treeMode->setCheckable(true);
        listMode->setCheckable(true);
        (tree->listMode() ? listMode : treeMode)->setChecked(true);
    }
    // Receivers add their items during this call, so it comes before the mnemonics, which then
    // cover those items as well. The menu lives on the stack: its pointer must not be kept after
    // exec() returns.
    Q_EMIT treeMenuShowing(tree, &menu);
    Mnemonics::assign(&menu);
    menu.exec(tree->viewport()->mapToGlobal(at));
}

// An unknown kind gives page index 0, the first tree of the table. familyShown is emitted last,
// when currentTree() already answers for the new page.
void TTreePanel::showFamily(int kind, const QString &caption)
{
    m_caption->setText(caption);
    m_pages->setCurrentIndex(m_pageOfKind.value(kind));
    if (m_quickSearch) {
        m_quickSearch->setKind(kind);
    }
    if (m_terminology && kind == SectionKind::Terminology) {
        m_terminology->activate();
    }
    Q_EMIT familyShown(kind);
}

void TTreePanel::setQuickSearch(TTreeQuickSearch *row)
{
    m_quickSearch = row;
    m_searchSplitter->insertWidget(0, row);
    m_searchSplitter->setStretchFactor(1, 1);
    // The row stands above the trees, and the keyboard reaches it first too: it was made after them.
    QWidget *last = nullptr;
    // Follows the focus chain through the row's own children and stops at the first widget outside
    // it; last is then the row's final stop for the Tab key, or null if it has none.
    for (QWidget *next = row->nextInFocusChain(); row->isAncestorOf(next); next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus) {
            last = next;
        }
    }
    for (TSectionTree *shown : std::as_const(m_trees)) {
        if (!last) {
            break;
        }
        // Chains the row, the first tree, the second and so on. Tab skips hidden pages, so it goes
        // from the row to the tree that is showing.
        setTabOrder(last, shown);
        last = shown;
    }
    // Sizes the row for open or closed results. In a splitter 600 high, results kept at 200 give
    // 200 and 400; closed, with a box 24 high, the sizes are 24 and 576, the row is capped at 24
    // and the handle is hidden. The lower bound of 1 covers a splitter still smaller than the row.
    const auto fit = [this](bool shown) {
        QSplitterHandle *handle = m_searchSplitter->handle(1);
        handle->setVisible(shown);
        const int rowHeight = m_quickSearch->searchBox()->sizeHint().height();
        m_quickSearch->setMaximumHeight(shown ? QWIDGETSIZE_MAX : rowHeight);
        const int height = shown ? m_quickSearch->resultsHeight() : rowHeight;
        m_searchSplitter->setSizes({height, qMax(1, m_searchSplitter->height() - height)});
    };
    connect(row, &TTreeQuickSearch::resultsToggled, this, fit);
    connect(m_searchSplitter, &QSplitter::splitterMoved, this, [this](int pos, int) {
        if (m_quickSearch->resultsShown()) {
            // pos is the handle's distance from the top, thus the new height of the row with its
            // results. A drag to 60 comes back as 85 and the handle is put there; setSizes() does
            // not emit splitterMoved, so this is not entered again.
            const int kept = m_quickSearch->takeResultsHeight(pos);
            if (kept != pos) {
                m_searchSplitter->setSizes({kept, qMax(1, m_searchSplitter->height() - kept)});
            }
        }
    });
    connect(row, &TTreeQuickSearch::sectionPicked, this, [this](int kind, qint32 id, bool open) {
        if (TSectionTree *found = tree(kind)) {
            found->NavigateToSection(id, open);
        }
    });
    connect(row, &TTreeQuickSearch::notice, this, &TTreePanel::notice);
    connect(row, &TTreeQuickSearch::busyChanged, this, &TTreePanel::busyChanged);
    fit(false);
}

// The index is read first and the new page goes in at the same place, so the entries of
// m_pageOfKind stay right. removeWidget() only takes the label out of the stack, hence the delete;
// the pointer is cleared because retranslate() tests it.
void TTreePanel::setTerminologyPage(TTerminologyPage *page)
{
    const int index = m_pageOfKind.value(SectionKind::Terminology);
    m_pages->removeWidget(m_terminologyPage);
    delete m_terminologyPage;
    m_terminologyPage = nullptr;
    m_terminology = page;
    m_pages->insertWidget(index, page);
    connect(page, &TTerminologyPage::termCardRequested, this, &TTreePanel::termCardRequested);
}

TSectionTree *TTreePanel::currentTree() const
{
    return qobject_cast<TSectionTree *>(m_pages->currentWidget());
}

void TTreePanel::addEditBar(QWidget *bar)
{
    // Above the search row and the trees.
    m_contentLayout->insertWidget(m_contentLayout->indexOf(m_searchSplitter), bar);
}

void TTreePanel::setCaption(const QString &caption)
{
    m_caption->setText(caption);
}

// With the personal folders showing but nothing selected, the root is returned as well.
qint32 TTreePanel::CurrentPersonalFolder() const
{
    const TSectionTree *personal = tree(SectionKind::PersonalFolders);
    if (personal && m_pages->currentWidget() == personal) {
        if (const TSectionRef *folder = personal->selectedRecord()) {
            return folder->Id;
        }
    }
    return 1;
}

void TTreePanel::setUnfolded(bool unfolded)
{
    m_content->setVisible(unfolded);
    m_unfold->setVisible(!unfolded);
}

// step may be empty. The dictionary is read right after the catalog, and its step is reported even
// without a dictionary page: the reports begin PreInit F_Main KatalogTree, Init F_Main
// KatalogTree, Init F_Main Termin, Init F_Main DocTypeTree.
void TTreePanel::loadAll(bool adminMode, const std::function<void(const QString &)> &step)
{
    auto say = [&](const char *message) {
        if (step) {
            step(QString::fromLatin1(message));
        }
    };
    say("PreInit F_Main KatalogTree");
    // What was found belongs to the base the trees showed before.
    if (m_quickSearch) {
        m_quickSearch->clear();
    }
    for (const auto &[kind, message] : s_loadOrder) {
        TSectionTree *tree = m_trees.value(kind);
        tree->setAdminMode(adminMode);
        // Passing listMode() back in keeps the user's choice of tree or list over a second load.
        tree->LoadTreeTopLevel(true, tree->listMode());
        // These two trees start with their first node selected and unfolded; the count is checked
        // because a tree may have loaded empty.
        if ((kind == SectionKind::DocumentTypes || kind == SectionKind::PersonalFolders) && tree->topLevelItemCount() > 0) {
            tree->setCurrentItem(tree->topLevelItem(0));
            tree->topLevelItem(0)->setExpanded(true);
        }
        say(message);
        if (kind == SectionKind::Catalog) {
            if (m_terminology) {
                m_terminology->reload();
            }
            say("Init F_Main Termin");
        }
    }
}
