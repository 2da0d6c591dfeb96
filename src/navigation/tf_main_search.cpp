// The main window's search: the search window, the word search on a thread and a connection of
// its own while the window stays live, searches within a list and the nothing-found window.

#include "searchsections.h"
#include "tf_main.h"

#include <app/uitexts.h>
#include <data/tdm.h>
#include <lists/listcomposer.h>
#include <lists/listwords.h>
#include <lists/tf_gridform.h>
#include <platform/shell.h>
#include <schema/sectionkinds.h>
#include <search/searchoptions.h>
#include <search/searchstore.h>
#include <search/searchtexts.h>
#include <search/tf_search.h>
#include <search/tf_searchnotfound.h>
#include <search/tindex.h>
#include <settings/settings.h>

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

namespace {

// The area a search starts in: the one of the catalog family shown, the whole base otherwise.
int areaOfFamily(int family)
{
    switch (family) {
    case SectionKind::Templates: return 5;
    case SectionKind::Consultations: return 2;
    case SectionKind::CourtPractice: return 3;
    case SectionKind::ReferenceBooks: return 4;
    case SectionKind::Regions: return 6;
    default: return 0;
    }
}

constexpr int SubSearchArea = 7;

} // namespace

TF_Search *TF_Main::searchWindow()
{
    // The window's texts are made in one language: another language makes it anew.
    if (m_searchWindow && m_searchWindowLanguage != m_language) {
        delete m_searchWindow;
        m_searchWindow = nullptr;
    }
    if (!m_searchWindow) {
        if (!m_searchSections) {
            m_searchSections = std::make_shared<TSearchSections>(m_source, m_dm);
        }
        m_searchWindow = new TF_Search(m_settings.store(), *m_searchSections, dataLanguageOf(m_language), this);
        m_searchWindowLanguage = m_language;
        connect(this, &TF_Main::baseChanged, m_searchWindow, &TF_Search::reloadTrees);
    }
    m_searchWindow->setLocalDrive(m_local);
    return m_searchWindow;
}

void TF_Main::openSearch(TF_GridForm *within)
{
    const bool asked = within != nullptr;
    if (!within) {
        QMdiSubWindow *active = m_area->activeSubWindow();
        within = active ? qobject_cast<TF_GridForm *>(active->widget()) : nullptr;
    }
    if (within && within->documentCount() == 0) {
        within = nullptr;
    }
    QPointer<TF_GridForm> list(within);
    // While the options are chosen the title forms are read, if they have not been yet.
    QThreadPool::globalInstance()->start([index = m_dm.DataBaseIndex.location(), params = m_dm.connectParams()] {
        Search::PreloadTitleForms(index, params);
    });
    const TExSearchResult result = searchWindow()->RunSearchDialog(list != nullptr, asked && list ? SubSearchArea : areaOfFamily(m_family));
    if (!result.Accepted || (result.Options.SubSearch && !list)) {
        return;
    }
    runSearch(result, result.Options.SubSearch ? list.data() : nullptr);
}

void TF_Main::quickSearch(TF_GridForm *form, const QString &text, int area)
{
    // Titles as a phrase, or every word of the texts, within the list shown.
    TExSearchResult result;
    result.Accepted = true;
    if (area == 0) {
        result.Options.TitleWords = text;
        result.Options.TitleMode = 0;
    } else {
        result.Options.TextWords = text;
        result.Options.TextMode = 1;
    }
    result.Options.SubSearch = true;
    result.Options.Language = TSearchStore(m_settings.store()).searchLanguage(m_language) == 0 ? 4 : 5;
    const bool uk = m_language == 1;
    result.Description = (uk ? QStringLiteral("Швидкий пошук: ") : QStringLiteral("Быстрый поиск: "))
        + (area == 0 ? (uk ? QStringLiteral("Назва") : QStringLiteral("Название")) : (uk ? QStringLiteral("Текст") : QStringLiteral("Текст")))
        + QStringLiteral(" \"") + text + QLatin1Char('"');
    runSearch(result, form);
}

void TF_Main::runSearch(const TExSearchResult &result, TF_GridForm *within)
{
    const TTreeRec request = SearchOptions::searchRequest(result.Options, result.Description);
    if (!within) {
        OpenDocumentList(request);
        return;
    }
    TListQuery query;
    try {
        TListComposer composer(m_dm, listContext());
        query = composer.composeWithin(request, within->query());
    } catch (const std::exception &e) {
        notice(SearchText::text("strSearchFailed", m_language) + QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
        return;
    }
    runListQuery(std::move(query));
}

void TF_Main::runListQuery(TListQuery query)
{
    if (!query.hasWordsToFind()) {
        showList(std::move(query));
        return;
    }
    const QString index = m_dm.DataBaseIndex.location();
    const QString main = m_dm.DataBase.location();
    const Fb::ConnectParams params = m_dm.connectParams();
    auto cancel = std::make_shared<std::atomic_bool>(false);

    // The window stays live while the words are looked up; the progress window only keeps a
    // second command from starting meanwhile and offers to stop.
    auto *progress = new QProgressDialog(SearchText::text("strSearching", m_language), SearchText::text("strCancel", m_language), 0, 0, this);
    progress->setWindowTitle(windowTitle());
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(300);
    connect(progress, &QProgressDialog::canceled, progress, [cancel] { cancel->store(true); });
    // The main window going away stops the search too; the thread keeps the flag alive.
    connect(progress, &QObject::destroyed, [cancel] { cancel->store(true); });

    QPointer<TF_Main> self(this);
    QPointer<QProgressDialog> shown(progress);
    // The pool waits for its tasks when the program ends, and the search stops at the flag.
    QThreadPool::globalInstance()->start([self, shown, index, main, params, cancel, query]() mutable {
        Search::TSearchResult found = ListWords::find(query, index, main, params, cancel.get());
        QMetaObject::invokeMethod(
            qApp,
            [self, shown, cancel, query = std::move(query), found = std::move(found)]() mutable {
                const bool stopped = cancel->load();
                delete shown.data();
                if (!self || stopped || found.outcome == Search::TSearchResult::Outcome::Cancelled) {
                    return;
                }
                if (!found.ok()) {
                    // A search that failed is reported, never shown as finding nothing.
                    self->notice(SearchText::text("strSearchFailed", self->m_language) + QStringLiteral("\n\n") + found.error);
                    return;
                }
                query.takeFound(found.ids);
                self->showList(std::move(query));
            },
            Qt::QueuedConnection);
    });
}

void TF_Main::ShowNothingFound(const QString &description)
{
    if (showNotice) {
        showNotice(SearchText::text("nfLine", m_language) + QStringLiteral("\n\n") + description);
        return;
    }
    TF_SearchNotFound dialog(TF_SearchNotFound::Kind::Search, description, UiText::productCaption(m_language), this);
    connect(&dialog, &TF_SearchNotFound::adviceRequested, this, [this] {
        const QString page = m_dm.programFolder() + QStringLiteral("/help/advicesearch.htm");
        if (!QFileInfo::exists(page) || !Platform::openInShell(page, m_dm.programFolder())) {
            notice(page);
        }
    });
    connect(&dialog, &TF_SearchNotFound::searchFormRequested, this, [this] { QTimer::singleShot(0, this, [this] { openSearch(); }); });
    dialog.exec();
}
