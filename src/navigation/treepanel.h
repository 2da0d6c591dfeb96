#pragma once

#include "sectiontree.h"

#include <QMap>
#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QVBoxLayout;
class QStackedWidget;
class QSplitter;
class QToolButton;
class TSectionSource;
class TTerminologyPage;
class TTreeQuickSearch;

// The panel of catalog trees at the main window's left: one tree per section kind, shown one at a
// time under the caption of its family, with the dictionary's page for the terminology family. The
// panel folds down to a narrow button.
class TTreePanel : public QWidget
{
    Q_OBJECT

public:
    TTreePanel(TSectionSource &source, bool adminMode, QWidget *parent = nullptr);

    TSectionTree *tree(int kind) const { return m_trees.value(kind); }
    // The tree that is showing; null on the dictionary's page.
    TSectionTree *currentTree() const;
    // A bar of editing commands above the trees.
    void addEditBar(QWidget *bar);
    // Shows the family's tree (or the dictionary's page) under its caption.
    void showFamily(int kind, const QString &caption);
    void setCaption(const QString &caption);
    // The personal folder a document is put into: the one selected while the personal folders
    // are showing, else the root (1).
    qint32 CurrentPersonalFolder() const;
    // Unfolded: the trees; folded: only the narrow button that unfolds it.
    void setUnfolded(bool unfolded);
    // Loads every tree in the order the start-up log names; each step is reported.
    void loadAll(bool adminMode, const std::function<void(const QString &)> &step);
    // The search row over the trees and the dictionary's page; the panel takes them over.
    void setQuickSearch(TTreeQuickSearch *row);
    void setTerminologyPage(TTerminologyPage *page);
    TTreeQuickSearch *quickSearch() const { return m_quickSearch; }
    TTerminologyPage *terminologyPage() const { return m_terminology; }

Q_SIGNALS:
    void sectionChosen(const TSectionRef &section);
    void documentsDropped(int kind, qint32 section, const TSectionTree::TDroppedDocuments &documents, bool copy);
    // The fold buttons: the main window gives the panel its width.
    void unfoldRequested(bool unfold);
    void busyChanged(bool busy);
    // Something the user is told (the quick search found nothing).
    void notice(const QString &message);
    // The dictionary's page chose a term: its card is shown.
    void termCardRequested(qint32 id);
    // A tree's menu is about to open: the editing commands add their items to it.
    void treeMenuShowing(TSectionTree *tree, QMenu *menu);
    void sectionDropped(int kind, int section, int target, bool copy);
    void familyShown(int kind);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showTreeMenu(TSectionTree *tree, const QPoint &at);

    QToolButton *m_unfold = nullptr;
    QToolButton *m_fold = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_caption = nullptr;
    QStackedWidget *m_pages = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QLabel *m_terminologyPage = nullptr;
    QSplitter *m_searchSplitter = nullptr;
    TTreeQuickSearch *m_quickSearch = nullptr;
    TTerminologyPage *m_terminology = nullptr;
    QMap<int, TSectionTree *> m_trees;
    QMap<int, int> m_pageOfKind;
};
