#pragma once

#include <core/records.h>
#include <settings/session.h>

#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TDM;
class TF_GridForm;
class TF_HTMLViewer;
class TSettings;
class TWindowBar;
class TWordExport;

// The document viewers of the main window: full viewer windows among the document windows, card
// windows, the preview panes of list windows in the three-window mode, and documents whose body is
// a file. Passes on what a viewer asks of the rest of the program.
class TViewerWindows : public QObject
{
    Q_OBJECT

public:
    TViewerWindows(TDM &dm, TSettings &settings, QMdiArea *area, TWindowBar &bar, QWidget *dialogParent, QObject *parent = nullptr);

    void setLocalDrive(bool local);

    // A document chosen in a list: in the list's preview pane in the three-window mode, in a
    // viewer window of its own otherwise.
    void openFromList(TF_GridForm *form, const TDocumentRequest &request);
    // Opens the document in a new viewer window; null when it has nothing to show.
    TF_HTMLViewer *open(const TDocumentRequest &request);
    // The card of a document in a window of its own.
    TF_HTMLViewer *openCard(qint32 id);
    // The term card of the dictionary: one window for every term, made when first needed. The
    // keyboard stays where it was, so that typing goes on in the dictionary.
    TF_HTMLViewer *ShowTermCard(qint32 id);
    // A document whose body is a file: its program, the picture window or saving it.
    void openFileBody(qint32 id, const QString &caption);
    // The picture kept under a document's number ("Изображение" of a list).
    void openPicture(qint32 id, const QString &caption);
    // A document of a list to a word-processor file (its newest edition, as opening it shows).
    void exportFromList(qint32 id, const QString &caption);
    TWordExport *wordExport() const { return m_export; }
    // The three-window mode was left: the list windows lose their preview panes.
    void removePreviews(const QList<TF_GridForm *> &lists);
    // Every viewer showing the document shows it again, as the base now holds it.
    void reloadDocument(qint32 id);
    // Every open document, card and term card composed anew: their pages are files made in the
    // colours of their time, and the theme turned pages dark or light since.
    void recomposePages();
    // The viewer window that is the active document window, if any (never a preview pane).
    TF_HTMLViewer *activeViewer() const;
    // The document and card windows as they stand now, in the order they were opened.
    QList<TSessionWindow> sessionWindows() const;
    // Opens the windows of an earlier run again; a document no longer in the base is left out
    // without a word to the user (the log keeps it).
    void restoreSession(const QList<TSessionWindow> &windows);
    // The height the preview pane shares with its list.
    void setPreviewHeight(int height) { m_previewHeight = height; }

Q_SIGNALS:
    void notice(const QString &message);
    void busyChanged(bool busy);
    // A catalog link: the tree of the kind opens at the section.
    void sectionRequested(int kind, qint32 section);
    void searchRequested();
    void mainCloseRequested();
    // The preview pane's close button leaves the three-window mode.
    void threeWindowModeLeft();

private:
    void connectViewer(TF_HTMLViewer *viewer);
    void prepareOpener(class TFileBodyOpener &opener);
    void preview(TF_GridForm *form, const TDocumentRequest &request);
    QMdiSubWindow *addWindow(TF_HTMLViewer *viewer, int picture);

    TDM &m_dm;
    TSettings &m_settings;
    QMdiArea *m_area;
    TWindowBar &m_bar;
    QWidget *m_dialogParent;
    bool m_local = true;
    int m_previewHeight = 0;
    QPointer<QMdiSubWindow> m_termCardWindow;
    TWordExport *m_export = nullptr;
};
