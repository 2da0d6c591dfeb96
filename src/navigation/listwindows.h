#pragma once

#include "sectiontree.h"

#include <core/records.h>
#include <lists/listopener.h>

#include <QObject>
#include <QPointer>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TDM;
class TF_GridForm;
class TSettings;
class TWindowBar;

// The document lists of the main window: opens them through the list opener, shows each in a list
// window among the document windows (a section list and a search list each replace the previous
// one of their class), and passes on what the user asks of a list.
class TListWindows : public QObject
{
    Q_OBJECT

public:
    TListWindows(TDM &dm, TSettings &settings, QMdiArea *area, TWindowBar &bar, QObject *parent = nullptr);

    TListOpener &opener() { return m_opener; }
    // Documents are put into personal folders only from a local drive.
    void setLocalDrive(bool local) { m_local = local; }
    // Where the trees stand: the catalog section selected (0 none), and the personal folder a
    // document is put into.
    void setTreeSelection(std::function<qint32()> catalogSection, std::function<qint32()> personalFolder)
    {
        m_catalogSection = std::move(catalogSection);
        m_personalFolder = std::move(personalFolder);
    }
    // What lists are composed in now: the base's dates, the mode, the user and the base.
    TListContext context() const;

    // Opens the list of a section or a request; a search within `within` narrows that list.
    void open(const TListRequest &request);
    void openWithin(const TListRequest &request, TF_GridForm *within);
    // Shows a composed list (its words are looked up first).
    void open(TListQuery query);
    // Every open list reads its rows again (a document was edited).
    void reloadAll();
    // The list of revisions of a document.
    void openRevisions(qint32 base);

    // Documents dropped on a section of a tree of the kind: linked there, and taken out of the
    // section they came from on a move within one tree.
    void dropDocuments(int kind, int section, const TSectionTree::TDroppedDocuments &documents, bool copy);
    // Sections deleted from their tree: their lists close. A cleared section's list is read again
    // (and closes when it is empty).
    void closeSectionLists(int kind, const QList<qint32> &sections);
    void sectionCleared(int kind, qint32 section);
    // Whether the section list shows a personal folder.
    bool showsPersonalFolder() const;
    // The question before documents leave a personal folder; tests answer in its place.
    std::function<bool(const QString &caption, const QString &question)> confirm;

    // The three-window mode was entered: each list window without a preview shows its focused
    // document as if it had been chosen.
    void chooseFocusedDocuments();

    // The list window that is the active document window, if any.
    TF_GridForm *activeList() const;
    QList<TF_GridForm *> lists() const;

Q_SIGNALS:
    // A document chosen in a list, after the revisions and the excluded documents are dealt with.
    void documentRequested(TF_GridForm *form, const TDocumentRequest &request);
    void searchRequested(TF_GridForm *within);
    void quickSearchRequested(TF_GridForm *within, const QString &text, int area);
    // A search found nothing: its description.
    void nothingFound(const QString &description);
    // Something the user must be told (failures carry the reason).
    void notice(const QString &message);
    void busyChanged(bool busy);
    // A list window is shown (the main window may point out an outdated base over it).
    void listShown(TF_GridForm *form);
    // The list's commands on a document: its card, its picture; a catalog section to show.
    void cardRequested(qint32 id);
    // The administrator's properties editor for a document.
    void propertiesRequested(qint32 id);
    void pictureRequested(qint32 id, const QString &caption);
    void sectionRequested(int kind, qint32 section);
    // A section's documents were counted again after some left it.
    void documentCountChanged(int kind, qint32 section, int count);
    // A document to export, after the excluded documents are dealt with.
    void wordExportRequested(qint32 id, const QString &caption);

private:
    void show(TOpenedList opened);
    void chooseDocument(TF_GridForm *form, const TDocumentRequest &request);
    // The focused row of a list came to rest: its sections, and its preview in the three-window mode.
    void followDocument(TF_GridForm *form, const TDocumentRequest &request);
    void putIntoPersonalFolder(qint32 id);
    void removeFromFolder(TF_GridForm *form, qint32 folder, qint32 document);
    // Ctrl+Delete in the administrator's mode; in a search list only the focused row leaves the
    // display.
    void removeDocuments(TF_GridForm *form, const QList<qint32> &ids, qint32 focused);
    void closeIfEmpty(TF_GridForm *form);
    // Reads a list again after documents left it; an emptied list closes. (A personal folder's
    // list keeps the folder's entries it was composed with: those that left are taken out.)
    void refreshList(TF_GridForm *form, const QList<qint32> &left);

    TDM &m_dm;
    TSettings &m_settings;
    QMdiArea *m_area;
    TWindowBar &m_bar;
    TListOpener m_opener;
    QPointer<QMdiSubWindow> m_sectionList;
    int m_listPages = 0; // names the page files of "Перечень"
    QPointer<QMdiSubWindow> m_searchList;
    bool m_local = true;
    std::function<qint32()> m_catalogSection;
    std::function<qint32()> m_personalFolder;
};
