#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TSettings;

// The contents of a document beside its page: a tree of its headings that leads to them, folded
// to a narrow strip with a button when hidden or when the document has none. Whether it shows is
// kept in the settings for the next document.
class TContentsPanel : public QWidget
{
    Q_OBJECT

public:
    // The panel is the splitter's first widget; the page's side comes second.
    TContentsPanel(TSettings &settings, QSplitter *splitter);

    // The outline, one heading per line, indented by its depth; `expanded` are the nodes to open,
    // by their position in tree order.
    void setContents(const QString &contents, const QList<int> &expanded);
    bool hasContents() const;
    QList<int> expandedNodes() const;
    void showPanel(bool show);
    QTreeWidget *tree() const { return m_tree; }

    // The anchor a node leads to: a heading anchor or the node's digest anchor.
    static QString headingAnchor(const QString &text);
    static QString nodeAnchor(const QTreeWidgetItem *item);

Q_SIGNALS:
    // A node was chosen: the page goes to the first of the two anchors it has.
    void nodeChosen(const QString &headingAnchor, const QString &nodeAnchor);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void choose(QTreeWidgetItem *item);
    void updateOpenButton();

    TSettings &m_settings;
    QSplitter *m_splitter;
    bool m_shown = true;
    int m_width = 200;
    QWidget *m_buttons = nullptr;
    QLabel *m_caption = nullptr;
    QTreeWidget *m_tree = nullptr;
    QToolButton *m_openButton = nullptr;
};
