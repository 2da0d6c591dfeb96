#pragma once

#include "documentloader.h"

#include <core/records.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class HtmlView;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDM;
class TSettings;

// One entry of a viewer window's own history.
struct TLink
{
    qint32 Id = 0;
    bool Card = false; // the document's card, not its text
    QString Unused;
    QString Caption;
    QString DateActualText;
    int ScrollTop = 0;
    int Status = 0;
    qint32 Family = 0;
    QList<int> ExpandedNodes;
};

// The document viewer: a page in the HTML view with the toolbars, the status of the document, the
// contents panel and the edition tabs around it. A full window among the main window's documents,
// or the preview pane of a document list (small toolbar, never closes itself).
class TF_HTMLViewer : public QWidget
{
    Q_OBJECT

public:
    TF_HTMLViewer(TSettings &settings, TDM &dm, int language, QWidget *parent = nullptr);
    ~TF_HTMLViewer() override;

    // Loads a document; false when there was nothing to show (the previous page stays). The page
    // itself arrives in the view afterwards: pageShown() tells when.
    bool LoadDocument(const TDocumentRequest &request);

    // The card of a document in this (new) window: Mode 4, links open documents in new windows.
    bool ShowDocumentCard(qint32 id);

    void setPreviewMode(bool preview);
    bool isPreview() const { return m_preview; }
    // The window has a button on the main window's bar (the caption then names the type too).
    void setHasWindowButton(bool has) { m_hasWindowButton = has; }
    void setLanguage(int language);
    void setLocalDrive(bool local);

    HtmlView *browser() const { return Browser; }
    QTabBar *editionTabs() const { return pcLinks; }
    QTreeWidget *contentsTree() const { return TreeIndex; }
    QAction *action(const QString &name) const;
    QString statusText() const;
    QString caption() const { return m_caption; }
    // How the last load ended.
    TLoadedDocument::Outcome LastOutcome = TLoadedDocument::Outcome::NotAvailable;

    // State read by the other parts of the viewer.
    qint32 CurrentId = 0;
    qint32 CurrentFamily = 0;
    QByteArray PageText;
    qint32 Status = 0;
    QString DateActualText;
    int Mode = 0;
    QList<TEdition> Editions;
    bool ShowContents = true;
    int ContentsWidth = 200;
    int CurrentMatch = 0;
    int MatchCount = 0;
    QString PageKind;
    QList<TLink> History;
    int HistoryIndex = -1;
    static constexpr int HistoryLimit = 10;

    // Commands of the toolbars, menus and hot keys.
    void copySelection();
    void selectAll();
    void print();
    void textLarger();
    void textSmaller();
    void ApplyTextSize();
    void UpdateSizeButtons();
    void findInDocument();
    // Highlights the words (the first may carry the case mark); `reportNothing` tells the user
    // when nothing was found.
    void highlight(const QStringList &words, bool reportNothing);
    QString findColor() const;
    // Replaces the find dialog (tests).
    std::function<QString()> textSearchAnswer;
    void cancelHighlight();
    void findNext();
    void findPrevious();
    void addToPersonal();
    void goBack();
    void goForward();
    void showHistoryPopup();
    QMenu *historyPopup() const { return HistoryPopup; }
    void goToHistoryEntry(qint32 id);
    // What a link does: the address the view is about to follow. True when the view may follow it.
    bool followLink(const QUrl &url);
    void showContentsPanel(bool show);
    void jumpToNode(QTreeWidgetItem *item);
    // The anchor a contents node leads to: a heading anchor or the node's digest anchor.
    static QString headingAnchor(const QString &text);
    static QString nodeAnchor(const QTreeWidgetItem *item);

Q_SIGNALS:
    void busyChanged(bool busy);
    void captionChanged(const QString &caption);
    // The page of a load is in the view (ok false: the view could not show it).
    void pageShown(bool ok);
    // A highlight finished with this many matches.
    void highlighted(int count);
    void openDocumentRequested(const TDocumentRequest &request);
    void cardRequested(qint32 id);
    // A catalog link: the tree of the kind opens at the section.
    void sectionRequested(int kind, int section);
    void fileBodyRequested(qint32 id, const QString &caption);
    void notice(const QString &message);
    void closeRequested();
    void mainCloseRequested();
    void mainSearchRequested();
    // Preview pane: show the document in a full window; leave the three-window mode.
    void maximizeRequested(const TDocumentRequest &request);
    void previewCloseRequested();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createLayout();
    void retranslate();
    void FinishLoading();
    void loadContents(const QString &contents);
    void fillEditionTabs();
    void onEditionChosen(int index);
    void showPage(const TLoadedDocument &document, const QStringList &words);
    bool handleKey(QKeyEvent *event);
    bool viewMayHaveKey(QKeyEvent *event) const;
    void onBeforeNavigate(const QUrl &url, bool *cancel);
    // The document a link to a number shows: its current version.
    qint32 linkTarget(qint32 number);
    void openLinkInWindow(qint32 id);
    void showHistoryEntry(const TLink &entry);
    void RecordHistory(qint32 id, const QString &caption, bool replace, qint32 family);
    void SaveViewState();
    void UpdateHistoryButtons();
    void restoreExpandedNodes();
    void updateFindButtons();
    void setBusy(bool busy);
    void showContextMenu(const QPoint &globalPos);
    QString text(const char *key) const;

    TSettings &m_settings;
    TDM &m_dm;
    std::unique_ptr<TDocumentLoader> m_loader;
    int m_language = 0;
    bool m_preview = false;
    bool m_hasWindowButton = false;
    bool m_local = true;
    bool m_busy = false;
    int m_loadGeneration = 0;
    QString m_caption;
    bool m_highlightActive = false;

    QToolBar *pToolBarPanel = nullptr;
    QToolBar *ToolBarSmall = nullptr;
    QToolBar *ToolBarForHelp = nullptr;
    QWidget *ctStatus1 = nullptr;
    QAction *m_statusAction = nullptr;
    QLabel *imgStatus1 = nullptr;
    QLabel *lbDocState1 = nullptr;
    QSplitter *TreeBrowsSplitter = nullptr;
    QWidget *pTreePanel = nullptr;
    QLabel *m_treeCaption = nullptr;
    QTreeWidget *TreeIndex = nullptr;
    QToolButton *ButtOpenTreePanel = nullptr;
    QWidget *m_treeButtons = nullptr;
    QTabBar *pcLinks = nullptr;
    HtmlView *Browser = nullptr;
    QMenu *RightClickPopup = nullptr;
    QMenu *HistoryPopup = nullptr;
    int m_scrollAfterLoad = -1;
    QMap<QString, QAction *> m_actions;
    QList<QPair<QAction *, QAction *>> m_pairs; // main and small toolbar actions of one command
    bool m_fillingTabs = false;
};
