#pragma once

#include <QTreeWidget>

class TSearchTreeSource;

// A section tree with check boxes on its leaves (document types or publishers). A level is read
// when its parent is first opened; a node holding a checked leaf stays open.
class TCheckTree : public QTreeWidget
{
    Q_OBJECT

public:
    TCheckTree(int kind, TSearchTreeSource &source, QWidget *parent = nullptr);

    int kind() const { return m_kind; }
    void load();

    // The checked leaves in tree order, and their captions.
    QList<qint32> checkedIds() const;
    QStringList checkedCaptions() const;
    // Opens the way to the section and checks it when it is a leaf; false when there is no such
    // section or it is not a leaf.
    bool checkId(qint32 id);
    void uncheckAll();
    // "Выделить" and "Снять выделение": a selected leaf, or every leaf child of a selected inner
    // node (which is opened).
    void setSelectedChecked(bool checked);
    // Selects the section (0: the first node) and shows it.
    bool positionOn(qint32 id);
    void collapseToFirst();

Q_SIGNALS:
    // A character typed in the tree: the typing goes on in the tree's search box.
    void typed(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addNodes(QTreeWidgetItem *parent, const QList<struct TCheckNode> &nodes);
    void fillChildren(QTreeWidgetItem *item);
    QTreeWidgetItem *findLoaded(qint32 id) const;
    bool holdsChecked(const QTreeWidgetItem *item) const;
    static bool isLeaf(const QTreeWidgetItem *item);
    static void toggle(QTreeWidgetItem *item);

    int m_kind;
    TSearchTreeSource &m_source;
};
