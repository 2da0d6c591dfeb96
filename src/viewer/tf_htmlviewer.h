#pragma once

#include "documentloader.h"
#include "viewerhistory.h"

#include <core/records.h>
#include <export/exportrequest.h>

#include <QPair>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class HtmlView;
class QAction;
class QMenu;
class QPrinter;
class QSplitter;
class QTabBar;
class QTreeWidget;
class TContentsPanel;
class TDM;
class TDocumentFind;
class TDocumentStatus;
class TEditionTabs;
class TFindPrompt;
class TSettings;
class TViewerCommands;

// The document viewer: a page in the HTML view with the toolbars, the status of the document, the
// contents panel and the edition tabs around it. A full window among the main window's documents,
// or the preview pane of a document list (small toolbar, never closes itself).
class TF_HTMLViewer : public QWidget
{
    Q_OBJECT

public:
    // Titles of cards follow the stored language; every text of the window follows the installed
    // translation, an open window too.
    TF_HTMLViewer(TSettings &settings, TDM &dm, QWidget *parent = nullptr);
    ~TF_HTMLViewer() override;

    // Loads a document; false when there was nothing to show (the previous page stays). The page
    // itself arrives in the view afterwards: pageShown() tells when.
    bool LoadDocument(const TDocumentRequest &request);

    // The card of a document in this (new) window: links open documents in new windows.
    bool ShowDocumentCard(qint32 id);
    // The card of a dictionary term in this window; the same term again changes nothing. The page
    // never takes the keyboard focus, so that typing goes on in the dictionary.
    bool ShowTermCard(qint32 id);
    // The term the window shows as a term card; -1 for none.
    qint32 termId() const { return m_termId; }

    // The preview pane of a list of the kind (-1: not known); its history holds only what was
    // followed from the document the list showed last.
    void setPreviewMode(bool preview, int listKind = -1);
    bool isPreview() const { return m_preview; }
    // The window has a button on the main window's bar (the caption then names the type too).
    void setHasWindowButton(bool has) { m_hasWindowButton = has; }
    void setLocalDrive(bool local);
    // Who answers when the user asks to find a text in the document (the find dialog unless set).
    void setFindPrompt(std::unique_ptr<TFindPrompt> prompt);

    HtmlView *browser() const { return m_view; }
    QTabBar *editionTabs() const;
    QTreeWidget *contentsTree() const;
    // A command by the name of its button or menu item ("ButtPrevPage", "mCopy", ...).
    QAction *action(const QString &name) const;
    QString statusText() const;
    QString caption() const { return m_caption; }
    // What names the window on the main window's bar: the document's own name first, then its
    // type; the caption for anything else.
    QString buttonCaption() const { return m_buttonCaption.isEmpty() ? m_caption : m_buttonCaption; }
    // How the last load ended.
    TLoadedDocument::Outcome lastOutcome() const { return m_lastOutcome; }
    qint32 currentId() const { return m_currentId; }
    // The page's mode (PageComposer::Mode).
    int mode() const { return m_mode; }
    const TViewerHistory &history() const { return m_history; }
    QMenu *historyPopup() const { return m_historyMenu; }
    int matchCount() const;
    int currentMatch() const;

    // Commands of the toolbars, menus and hot keys.
    void copySelection();
    void selectAll();
    void print();
    // Prints on a printer set up already (a PDF file or a printer), without asking; printed()
    // tells how it ended.
    void printOn(QPrinter &printer);
    // The margins the print dialog offers first: a page's text does not run to the paper's edge.
    static void setDefaultMargins(QPrinter &printer);
    void textLarger();
    void textSmaller();
    // The page, or the selection with the line naming its document, to a word-processor file.
    void exportToWord();
    void exportFragmentToWord();
    void findInDocument();
    // Highlights the words (the first may carry the case mark); `reportNothing` tells the user
    // when nothing was found.
    void highlight(const QStringList &words, bool reportNothing);
    void cancelHighlight();
    void findNext();
    void findPrevious();
    void addToPersonal();
    void goBack();
    void goForward();
    void showHistoryPopup();
    // What a link does: the address the view is about to follow. True when the view may follow it.
    bool followLink(const QUrl &url);

Q_SIGNALS:
    void busyChanged(bool busy);
    void captionChanged(const QString &caption);
    // The page of a load is in the view (ok false: the view could not show it).
    void pageShown(bool ok);
    // A highlight finished with this many matches.
    void highlighted(int count);
    void printed(bool ok);
    void wordExportRequested(const TWordExportRequest &request);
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
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createLayout();
    void connectCommands();
    void connectParts();
    void retranslate();
    void showPage(const TLoadedDocument &document, const QStringList &words);
    void finishLoading();
    void setBusy(bool busy);
    void showCard();
    void applyTextSize();
    void updateSizeButtons();
    void updateFindButtons();
    void jumpTo(const QString &headingAnchor, const QString &nodeAnchor);
    bool handleKey(QKeyEvent *event);
    // The key does something in this window: the main window's shortcuts do not get it.
    bool takesKey(const QKeyEvent *event) const;
    void showContextMenu(const QPoint &globalPos);
    // The document a link to a number shows: its current version.
    qint32 linkTarget(qint32 number);
    void openLinkInWindow(qint32 id);
    void goToHistoryEntry(qint32 id);
    void showHistoryEntry(const TLink &entry);
    // Keeps where the page and its contents were left in the current history entry.
    void saveViewState();
    void updateHistoryButtons();

    TSettings &m_settings;
    TDM &m_dm;
    std::unique_ptr<TDocumentLoader> m_loader;
    std::unique_ptr<TFindPrompt> m_findPrompt;
    TViewerHistory m_history;
    bool m_preview = false;
    bool m_hasWindowButton = false;
    bool m_local = true;
    bool m_busy = false;
    // Counts the loads: a callback of a page that is no longer shown finds it changed.
    int m_loadGeneration = 0;
    int m_scrollAfterLoad = -1;
    // A long page shown from its first part is not whole yet; a jump asked for meanwhile waits.
    bool m_pageComplete = true;
    std::optional<QPair<QString, QString>> m_pendingJump;

    // The document shown.
    TLoadedDocument::Outcome m_lastOutcome = TLoadedDocument::Outcome::NotAvailable;
    QString m_caption;
    QString m_buttonCaption;
    qint32 m_currentId = 0;
    qint32 m_currentFamily = 0;
    qint32 m_status = 0;
    QString m_dateActual; // dd.MM.yyyy
    int m_mode = 0;
    qint32 m_termId = -1;

    TViewerCommands *m_commands = nullptr;
    TDocumentStatus *m_statusLabel = nullptr;
    QAction *m_statusAction = nullptr; // holds the status on the main toolbar
    QSplitter *m_splitter = nullptr;
    TContentsPanel *m_contents = nullptr;
    TEditionTabs *m_editionTabs = nullptr;
    HtmlView *m_view = nullptr;
    TDocumentFind *m_find = nullptr;
    QMenu *m_historyMenu = nullptr;
};
