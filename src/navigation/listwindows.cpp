/*
 * Opens document lists as windows of the MDI area and keeps them in step with edits to their
 * sections. A request goes through m_opener, whose result lands in show(); that builds the
 * TF_GridForm, wires its signals and puts the window into one of two slots, m_searchList or
 * m_sectionList, closing the list that held it. A chosen or focused document is checked before
 * documentRequested goes out. Edits go through TSectionEditor, after which lists() finds the
 * affected windows and refreshList() reloads or closes them.
 */
#include "listwindows.h"

#include "cataloglookup.h"
#include "editrights.h"
#include "sectioneditor.h"
#include "windowbar.h"

#include <app/datalanguage.h>
#include <app/dialogs.h>
#include <core/errorlog.h>
#include <data/adminright.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <lists/documentsectionsbox.h>
#include <lists/listcomposer.h>
#include <lists/tf_gridform.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>
#include <viewer/documentstore.h>
#include <viewer/tf_htmlviewer.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTableView>

TListWindows::TListWindows(TDM &dm, TSettings &settings, QMdiArea *area, TWindowBar &bar, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_settings(settings)
    , m_area(area)
    , m_bar(bar)
    , m_opener(dm)
{
    m_opener.setFirstChunk(TDocumentListModel::FirstChunk);
    // The question belongs to the top-level window around the area, so it appears over the main
    // window and not inside a list.
    confirm = [this](const QString &caption, const QString &question) {
        return AskYesNo(caption, question, m_area->window()) == QDialog::Accepted;
    };
}

TListContext TListWindows::context() const
{
    TListContext context;
    // A base without a valid modification date is treated as modified today, so the context
    // carries a usable date either way.
    context.dateMod = m_dm.BaseInfo.DateMod.isValid() ? m_dm.BaseInfo.DateMod : QDate::currentDate();
    context.today = QDate::currentDate();
    context.adminMode = m_settings.BaseAdmin;
    context.historyKey = m_dm.HistoryUserKey();
    context.baseId = m_dm.baseId();
    return context;
}

void TListWindows::open(const TListRequest &request)
{
    m_opener.open(request, context(), [this](TOpenedList opened) { show(std::move(opened)); });
}

void TListWindows::openWithin(const TListRequest &request, TF_GridForm *within)
{
    m_opener.openWithin(request, within->query(), context(), [this](TOpenedList opened) { show(std::move(opened)); });
}

void TListWindows::open(TListQuery query)
{
    m_opener.open(std::move(query), [this](TOpenedList opened) { show(std::move(opened)); });
}

// Composes the list for the base document here instead of passing the request to m_opener, because
// the composer needs the base number. The request has the search-results kind, so the finished
// list takes the search slot and replaces an open search list. A composing error ends in a notice
// and no window.
void TListWindows::openRevisions(qint32 base)
{
    TListRequest request;
    request.Kind = SectionKind::SearchResults;
    request.Id = base;
    request.DocCount = -1;
    TListQuery query;
    try {
        query = TListComposer(m_dm, context()).compose(request, -1, base, true);
    } catch (const std::exception &e) {
        Q_EMIT notice(tr("Не удалось получить список документов.") + QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
        return;
    }
    open(std::move(query));
}

// Receives the result of each way of opening a list. Nothing and Cancelled end silently, Failed
// gives a notice, and only Opened goes on to build a window. The signals are connected before the
// background reading starts and before listShown goes out.
void TListWindows::show(TOpenedList opened)
{
    switch (opened.outcome) {
    case TOpenedList::Outcome::Nothing:
    case TOpenedList::Outcome::Cancelled:
        return;
    case TOpenedList::Outcome::Failed:
        // A list that cannot be read is an error, never an empty list.
        Q_EMIT notice((opened.searchFailed ? tr("Поиск не выполнен.") : tr("Не удалось получить список документов."))
                      + QStringLiteral("\n\n") + opened.error);
        return;
    case TOpenedList::Outcome::Opened:
        break;
    }
    // Each way out below has to send busyChanged(false) as well, or the receiver stays in its busy
    // state.
    Q_EMIT busyChanged(true);
    const TListQuery &query = opened.list->query();
    const bool search = query.kind == SectionKind::SearchResults;
    // An empty result gets a window only if its query asks for one. Otherwise an empty search is
    // announced through nothingFound, while another empty list ends without a word.
    if (opened.list->count() == 0 && !query.showWhenEmpty) {
        Q_EMIT busyChanged(false);
        if (search) {
            Q_EMIT nothingFound(query.caption);
        }
        return;
    }
    // Picture number for the window bar, chosen by the first match: a list of revisions gets 11,
    // another search list 1, new arrivals and history 8, the remaining kinds 0.
    const int picture = search ? (query.revisionsOf != 0 ? 11 : 1) : query.kind == SectionKind::NewArrivalsAndHistory ? 8 : 0;
    // The form takes over the list here, so opened.list must not be used below; what is needed
    // from the query was worked out above.
    auto *form = new TF_GridForm(std::move(opened.list), m_settings, dataLanguageOf(m_settings.Language));
    if (form->documentCount() == 0) {
        form->showEmptyPanel();
    }
    QMdiSubWindow *window = m_area->addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(form->style()->standardIcon(QStyle::SP_FileDialogListView));
    m_bar.add(window, form->windowCaption(), picture);
    connect(form, &TF_GridForm::captionChanged, this, [this, window](const QString &caption) {
        window->setWindowTitle(caption);
        m_bar.rename(window, caption);
    });
    connect(form, &TF_GridForm::openDocument, this, [this, form](const TDocumentRequest &request) { chooseDocument(form, request); });
    TListDocumentCommands commands {m_local, true, [this](qint32 id) { return TDocumentOps(m_dm).PictureExists(id); }};
    // The properties command follows the same condition as the editing tools: the right granted by
    // the open base together with the BaseAdmin preference.
    commands.properties = AdminRight::toolsShown(m_dm.adminRight(), m_settings.BaseAdmin);
    form->setDocumentCommands(std::move(commands));
    connect(form, &TF_GridForm::propertiesRequested, this, &TListWindows::propertiesRequested);
    connect(form, &TF_GridForm::documentSettled, this, [this, form](const TDocumentRequest &request) { followDocument(form, request); });
    connect(form, &TF_GridForm::cardRequested, this, &TListWindows::cardRequested);
    connect(form, &TF_GridForm::pictureRequested, this, &TListWindows::pictureRequested);
    // A failed exclusion check is logged and the export goes on as if the document were not
    // excluded; a positive answer stops it with a notice.
    connect(form, &TF_GridForm::wordExportRequested, this, [this](qint32 id, const QString &caption) {
        bool excluded = false;
        try {
            excluded = TDocumentOps(m_dm).IsExcludedDocument(id);
        } catch (const std::exception &e) {
            ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("TListWindows: export %1").arg(id));
        }
        if (excluded) {
            Q_EMIT notice(tr("Этот документ недоступен в данной версии программы."));
            return;
        }
        // A document that is a TIFF picture is neither exported nor opened from here.
        try {
            if (const std::optional<TArticle> row = TDocumentStore(m_dm).article(id); row && row->BodyType == 7) {
                return;
            }
        } catch (const std::exception &) {
            // The export then reads the row itself and says what failed.
        }
        Q_EMIT wordExportRequested(id, caption);
    });
    connect(form, &TF_GridForm::sectionRequested, this, &TListWindows::sectionRequested);
    connect(form, &TF_GridForm::personalFolderRequested, this, &TListWindows::putIntoPersonalFolder);
    // Fills the sections box for the first row at once. The document number is stored with the
    // sections, which lets followDocument() see that they are already there. Without a callback
    // for the current catalog section, 0 is passed.
    if (const std::optional<TDocumentRequest> first = form->focusedRequest()) {
        form->sectionsBox()->setSections(TCatalogLookup(m_dm).DocumentSections(first->id), m_catalogSection ? m_catalogSection() : 0,
                                         first->id);
    }
    connect(form, &TF_GridForm::quickSearch, this,
            [this, form](const QString &searched, int area) { Q_EMIT quickSearchRequested(form, searched, area); });
    connect(form, &TF_GridForm::extendedSearchRequested, this, [this, form] { Q_EMIT searchRequested(form); });
    connect(form->model(), &TDocumentListModel::readFailed, this, [this](const QString &message) {
        Q_EMIT notice(tr("Не удалось получить список документов.") + QStringLiteral("\n\n") + message);
    });
    // Started after readFailed is connected, so an error during the background reading reaches the
    // user.
    form->model()->completeInBackground();
    // The view type is one setting for the program: it is saved and then applied to each open
    // list, including the one it was chosen in.
    connect(form, &TF_GridForm::viewTypeChosen, this, [this](int viewType) {
        m_settings.ViewType = viewType;
        m_settings.SaveSettings();
        for (TF_GridForm *grid : lists()) {
            grid->applyView(viewType);
        }
    });
    // "По умолчанию" in one list window resets them all.
    connect(form, &TF_GridForm::defaultLayoutChosen, this, [this] {
        for (TF_GridForm *grid : lists()) {
            grid->resetLayout();
        }
    });
    connect(form, &TF_GridForm::showPage, this, [this](const QString &title, const QString &html) {
        // In a viewer: the page prints, and closes with the viewer's keys.
        auto *page = new TF_HTMLViewer(m_settings, m_dm);
        page->setHasWindowButton(true);
        // The counter grows with each page, giving the names list1, list2 and so on, so two pages
        // do not share one. A page that cannot be shown has no parent yet and must be deleted by
        // hand.
        if (!page->ShowListPage(title, html, QStringLiteral("list%1").arg(++m_listPages))) {
            delete page;
            return;
        }
        QMdiSubWindow *pageWindow = m_area->addSubWindow(page);
        pageWindow->setAttribute(Qt::WA_DeleteOnClose);
        pageWindow->setWindowTitle(title);
        connect(page, &TF_HTMLViewer::closeRequested, pageWindow, &QWidget::close);
        m_bar.add(pageWindow, title, 2);
        pageWindow->showMaximized();
        m_bar.activate(pageWindow);
    });
    connect(form, &TF_GridForm::removeFromFolder, this,
            [this, form](int folder, int document) { removeFromFolder(form, folder, document); });
    connect(form, &TF_GridForm::removeDocuments, this,
            [this, form](const QList<qint32> &ids, qint32 focused) { removeDocuments(form, ids, focused); });
    window->setWindowTitle(form->windowCaption());
    window->showMaximized();
    Q_EMIT listShown(form);
    // A list of the same class is replaced in place.
    QPointer<QMdiSubWindow> &slot = search ? m_searchList : m_sectionList;
    // The old window is closed only now, when its replacement is already visible. The slot is a
    // QPointer, so a list the user closed earlier reads as null once it is destroyed, and nothing
    // is closed twice.
    if (slot && slot != window) {
        slot->close();
    }
    slot = window;
    m_bar.activate(window);
    form->grid()->setFocus();
    Q_EMIT busyChanged(false);
}

// Decides what choosing a document does: open its list of revisions, refuse an excluded document
// with a notice, or ask for the document. If RevisionsBase() returns 500 for document 512, the
// revisions of 500 open and documentRequested is not sent.
void TListWindows::chooseDocument(TF_GridForm *form, const TDocumentRequest &request)
{
    // A document that is a revision of another, or that has revisions, opens the list of revisions
    // unless it was chosen in that list.
    if (form->query().revisionsOf == 0) {
        // Zero means the document has no part in any revisions, and the choice goes on as for an
        // ordinary document.
        if (const qint32 base = TDocumentOps(m_dm).RevisionsBase(request.id)) {
            openRevisions(base);
            return;
        }
    }
    bool excluded = false;
    try {
        excluded = TDocumentOps(m_dm).IsExcludedDocument(request.id);
    } catch (const std::exception &e) {
        // The viewer then decides: what it cannot show, it reports.
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("TListWindows::chooseDocument %1").arg(request.id));
    }
    if (excluded) {
        Q_EMIT notice(tr("Этот документ недоступен в данной версии программы."));
        return;
    }
    Q_EMIT documentRequested(form, request);
}

// Runs when the focus settles on a row. The sections box is brought up to date in any case; the
// preview follows only with ViewMode on.
void TListWindows::followDocument(TF_GridForm *form, const TDocumentRequest &request)
{
    // The first row's sections are there from the list's opening; its settling reads them once only.
    if (form->sectionsBox()->document() != request.id) {
        form->sectionsBox()->setSections(TCatalogLookup(m_dm).DocumentSections(request.id), m_catalogSection ? m_catalogSection() : 0,
                                         request.id);
    }
    if (!m_settings.ViewMode) {
        return;
    }
    // Passing by, only a text this program shows is previewed: a file body would start another
    // program, an excluded document a notice, a document with revisions their list. Enter still
    // does each of those.
    TDocumentOps ops(m_dm);
    try {
        // Body type 0 is the only one previewed. Unlike in chooseDocument(), an error here ends
        // the matter, since a preview nobody asked for can be left out.
        if (ops.DocumentBodyType(request.id) != 0 || ops.IsExcludedDocument(request.id)) {
            return;
        }
    } catch (const std::exception &e) {
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("TListWindows::followDocument %1").arg(request.id));
        return;
    }
    Q_EMIT documentRequested(form, request);
}

// Adds the document to the current personal folder, or to folder 1 when no callback names one. The
// final true makes it a copy, and the source section -1 says that it leaves no section. Nothing
// happens without m_local or with document 0.
void TListWindows::putIntoPersonalFolder(qint32 id)
{
    if (!m_local || id == 0) {
        return;
    }
    const qint32 folder = m_personalFolder ? m_personalFolder() : 1;
    const TSectionEdit edit = TSectionEditor(m_dm).dropDocuments(SectionKind::PersonalFolders, folder, {id}, SectionKind::SearchResults, -1, true);
    Q_EMIT notice(edit.done() ? tr("Документ помещен в \"Личное\".")
                              : tr("Не удалось поместить документ в \"Личное\".") + QStringLiteral("\n\n") + edit.message);
}

void TListWindows::removeFromFolder(TF_GridForm *form, qint32 folder, qint32 document)
{
    if (!confirm(tr("Удаление ссылки на документ"), tr("     Удалить документы ?     "))) {
        return;
    }
    const TSectionEdit edit = TSectionEditor(m_dm).unlinkDocuments(SectionKind::PersonalFolders, folder, {document});
    if (!edit.done()) {
        Q_EMIT notice(tr("Не удалось удалить документ из папки.") + QStringLiteral("\n\n") + edit.message);
    }
    // The list is reloaded after a failure too, but then no document is taken out of it first.
    refreshList(form, edit.done() ? QList<qint32> {document} : QList<qint32> {});
}

// Removes documents from what the list stands for: a search list only hides the focused row, while
// a section list has its links deleted in the database. Lists by adoption date and by telephone
// are left alone, as is everything when the user may not edit the catalog.
void TListWindows::removeDocuments(TF_GridForm *form, const QList<qint32> &ids, qint32 focused)
{
    const int kind = form->query().kind;
    if (!TEditRights::catalogEditing(m_settings, m_dm) || kind == SectionKind::AdoptionDates || kind == SectionKind::Telephones
        || ids.isEmpty()) {
        return;
    }
    if (!confirm(tr("Удаление ссылки на документ"), tr("     Удалить документы ?     "))) {
        return;
    }
    if (kind == SectionKind::SearchResults) {
        // What was found stays in the base.
        if (focused != 0) {
            form->model()->hideDocument(focused);
        }
        closeIfEmpty(form);
        return;
    }
    const qint32 section = form->query().sectionId;
    TSectionEditor editor(m_dm);
    const TSectionEdit edit = editor.unlinkFromList(kind, section, ids);
    if (!edit.done()) {
        // A refusal carries a message that is complete in itself; a failure gets a heading in
        // front of the technical text.
        Q_EMIT notice(edit.outcome == TSectionEdit::Outcome::Refused
                          ? edit.message
                          : tr("Не удалось удалить документы из раздела.") + QStringLiteral("\n\n") + edit.message);
        return;
    }
    // Only links that were really removed count from here on. With none, the section's number of
    // documents and the window stay as they are.
    if (edit.unlinked.isEmpty()) {
        return;
    }
    Q_EMIT documentCountChanged(kind, section, editor.documentCount(kind, section));
    // Documents that leave a type or a publisher become documents of none.
    if (kind == SectionKind::DocumentTypes || kind == SectionKind::Publishers) {
        // Section 9999 takes in the documents without a type or publisher, so its count has
        // changed along with that of the section they left.
        Q_EMIT documentCountChanged(kind, 9999, editor.documentCount(kind, 9999));
    }
    refreshList(form, edit.unlinked);
}

// Finds the MDI window around the form, since closing the form alone would leave its frame. The
// loop runs over a copy of the window list, so closing within it is harmless to the iteration.
void TListWindows::closeIfEmpty(TF_GridForm *form)
{
    if (form->model()->rowCount() == 0) {
        for (QMdiSubWindow *window : m_area->subWindowList()) {
            if (window->widget() == form) {
                window->close();
            }
        }
    }
}

// Takes the given documents out of the list first and reloads the model afterwards, so that the
// rows match the list. A list left without rows closes its window, which deletes itself later
// through the event loop; callers should not go on using the form.
void TListWindows::refreshList(TF_GridForm *form, const QList<qint32> &left)
{
    for (const qint32 id : left) {
        form->model()->list().removeDocument(id);
    }
    form->model()->reload();
    if (form->model()->rowCount() == 0) {
        for (QMdiSubWindow *window : m_area->subWindowList()) {
            if (window->widget() == form) {
                window->close();
            }
        }
    }
}

// Closes the open lists of the named sections, matching both kind and number, because the same
// number can occur in trees of different kinds.
void TListWindows::closeSectionLists(int kind, const QList<qint32> &sections)
{
    for (TF_GridForm *form : lists()) {
        if (form->query().kind == kind && sections.contains(form->query().sectionId)) {
            for (QMdiSubWindow *window : m_area->subWindowList()) {
                if (window->widget() == form) {
                    window->close();
                }
            }
        }
    }
}

void TListWindows::sectionCleared(int kind, qint32 section)
{
    for (TF_GridForm *form : lists()) {
        if (form->query().kind == kind && form->query().sectionId == section) {
            const QVector<int> &keys = form->model()->list().keys();
            // The keys are copied into a list of their own, because refreshList() removes
            // documents from the very list that keys refers to.
            refreshList(form, QList<qint32>(keys.cbegin(), keys.cend()));
        }
    }
}

// Looks only at the list in the section slot, and answers false when that slot is empty.
bool TListWindows::showsPersonalFolder() const
{
    const auto *form = m_sectionList ? qobject_cast<TF_GridForm *>(m_sectionList->widget()) : nullptr;
    return form && form->query().kind == SectionKind::PersonalFolders;
}

// Works on the snapshot from lists(), so a list of revisions opened by one choice does not join
// the loop. Lists without a focused row or with their preview showing are passed over.
void TListWindows::chooseFocusedDocuments()
{
    for (TF_GridForm *form : lists()) {
        if (const std::optional<TDocumentRequest> focused = form->focusedRequest(); focused && !form->PreviewShown()) {
            chooseDocument(form, *focused);
        }
    }
}

// Null when no window is active or the active one is not a list, for example a page shown in a
// viewer.
TF_GridForm *TListWindows::activeList() const
{
    QMdiSubWindow *active = m_area->activeSubWindow();
    return active ? qobject_cast<TF_GridForm *>(active->widget()) : nullptr;
}

// Reloads in place without closing lists that turn out empty, which is where it differs from
// refreshList().
void TListWindows::reloadAll()
{
    for (TF_GridForm *form : lists()) {
        form->model()->reload();
    }
}

// The area also holds viewer windows, so the cast picks out the lists. The result is a separate
// list of pointers: closing a window does not shorten it.
QList<TF_GridForm *> TListWindows::lists() const
{
    QList<TF_GridForm *> forms;
    for (QMdiSubWindow *window : m_area->subWindowList()) {
        if (auto *form = qobject_cast<TF_GridForm *>(window->widget())) {
            forms << form;
        }
    }
    return forms;
}

// Puts dropped documents into a section, as a copy or as a move, and brings the lists of the
// section they left up to date.
void TListWindows::dropDocuments(int kind, int section, const TSectionTree::TDroppedDocuments &documents, bool copy)
{
    Q_EMIT busyChanged(true);
    const TSectionEdit edit = TSectionEditor(m_dm).dropDocuments(kind, section, documents.ids, documents.sourceKind, documents.sourceSection, copy);
    // The list of the section the documents left shows them no more.
    const bool moved = edit.done() && !copy && documents.sourceKind == kind && documents.sourceSection > 0 && documents.sourceSection != section;
    if (moved) {
        for (TF_GridForm *form : lists()) {
            if (form->query().kind == kind && form->query().sectionId == documents.sourceSection) {
                refreshList(form, documents.ids);
            }
        }
    }
    // Sent before the notice, so the busy state has ended by the time the user is told of a
    // failure.
    Q_EMIT busyChanged(false);
    if (edit.outcome == TSectionEdit::Outcome::Failed) {
        Q_EMIT notice(tr("Не удалось поместить документы.") + QStringLiteral("\n\n") + edit.message);
    }
}
