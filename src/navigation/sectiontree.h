#pragma once

#include "sectionsource.h"

#include <QTreeWidget>

#include <optional>

// A node of a section tree; it owns its record.
class TSectionItem : public QTreeWidgetItem
{
public:
    explicit TSectionItem(const TSectionNode &node);
    TSectionRef Rec;
    int ItemsCount = 0;
};

// One section tree of the left panel. Only the top level is read when it loads; a section's
// children are read when it is first opened (a "Temp" placeholder stands for them until then).
class TSectionTree : public QTreeWidget
{
    Q_OBJECT

public:
    TSectionTree(int kind, TSectionSource &source, QWidget *parent = nullptr);

    int kind() const { return m_kind; }
    void setAdminMode(bool admin) { m_admin = admin; }
    bool listMode() const { return m_listMode; }

    void LoadTreeTopLevel(bool showCounts, bool listMode);
    void LoadTreeChildren(QTreeWidgetItem *item, bool showCounts);
    // Opens the path to the section and selects it; `open` also hands it to the list.
    bool NavigateToSection(int id, bool open);
    TSectionItem *FindNodeById(int id) const;
    // The section's documents were counted again: its record and (but in the personal folders)
    // its caption show the count.
    void showDocumentCount(int id, int count);
    const TSectionRef *selectedRecord() const;
    void OpenSelectedSection();

    // The picture of a node as the image list numbers it.
    static int pictureOf(const TSectionRef &rec, int kind, bool topLevel, bool hasChildren, bool expanded);

    // Documents dragged from a list window: their numbers and the section of the list they came
    // from (its kind and number; -1 for a list of no section).
    struct TDroppedDocuments
    {
        QList<int> ids;
        int sourceKind = -1;
        int sourceSection = -1;
        bool valid = false;
    };
    static TDroppedDocuments decodeDrag(const QMimeData *mime);
    // Whether this tree takes documents dropped on it: the personal folders always, every other
    // tree but the dates and the telephones in the administrator's mode.
    bool acceptsDocuments() const;
    // Sections of this tree may be dragged onto other sections of it (moved there).
    void setSectionDragging(bool enabled);
    static const QString SectionMimeType;
    // The kind and number of a section being dragged; false when the data carries none.
    static bool decodeSection(const QMimeData *mime, int &kind, int &id);
    // Whether the dragged section may go to `target`: never into itself or below itself, and the
    // personal folders' root never moves.
    bool acceptsSection(int id, const TSectionItem *target) const;

Q_SIGNALS:
    void sectionChosen(const TSectionRef &section);
    // Documents were dropped on a section; `copy` keeps them in the section they came from.
    void documentsDropped(int section, const TDroppedDocuments &documents, bool copy);
    // A section of this tree was dropped on another one: moved there, or copied with what is below it.
    void sectionDropped(int section, int target, bool copy);

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;

private:
    void addNodes(QTreeWidgetItem *parent, const QList<TSectionNode> &nodes);
    void decorate(TSectionItem *item, bool topLevel);
    void refreshPicture(QTreeWidgetItem *item);
    // Copy or move: Ctrl copies; a drag begun with the right button asks (nothing when the menu is
    // closed unanswered); any other moves.
    std::optional<bool> chooseCopy(const QDropEvent *event);

    int m_kind;
    TSectionSource &m_source;
    bool m_admin = false;
    bool m_listMode = false;
    bool m_showCounts = true;
};
