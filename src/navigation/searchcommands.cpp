#include "searchcommands.h"

#include "listwindows.h"
#include "searchsections.h"

#include <app/datalanguage.h>
#include <app/uitexts.h>
#include <data/tdm.h>
#include <lists/tf_gridform.h>
#include <schema/sectionkinds.h>
#include <search/searchoptions.h>
#include <search/searchstore.h>
#include <search/tf_search.h>
#include <search/tf_searchnotfound.h>
#include <search/tindex.h>
#include <settings/settings.h>

#include <QPointer>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>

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

TSearchCommands::TSearchCommands(TDM &dm, TSettings &settings, TSectionSource &source, TListWindows &lists, QWidget *window)
    : QObject(window)
    , m_dm(dm)
    , m_settings(settings)
    , m_source(source)
    , m_lists(lists)
    , m_window(window)
{
    connect(&m_lists.opener(), &TListOpener::searchingChanged, this, &TSearchCommands::showProgress);
    connect(&m_lists, &TListWindows::nothingFound, this, &TSearchCommands::showNothingFound);
    connect(&m_lists, &TListWindows::searchRequested, this, [this](TF_GridForm *within) { openSearch(within); });
    connect(&m_lists, &TListWindows::quickSearchRequested, this, &TSearchCommands::quickSearch);
}

TSearchCommands::~TSearchCommands()
{
    // The search window is a child of the main window and may outlive this object's last use.
    delete m_searchWindow.data();
}

TF_Search *TSearchCommands::searchWindow()
{
    // The window retranslates itself; the language of the titles it offers is fixed when it is made.
    const DataLanguage titles = dataLanguageOf(m_settings.Language);
    if (m_searchWindow && m_searchWindowTitles != titles) {
        // Deleting the window sets the guarded pointer to null, so the next test makes a new one
        // with titles in the new language.
        delete m_searchWindow.data();
    }
    if (!m_searchWindow) {
        // The section source is made once and outlives a window replaced for its language.
        if (!m_sections) {
            m_sections = std::make_unique<TSearchSections>(m_source, m_dm);
        }
        m_searchWindow = new TF_Search(m_settings.store(), *m_sections, titles, m_window);
        m_searchWindowTitles = titles;
    }
    // Passed on at each call because setLocalDrive() only stores the flag, and a window already
    // made would otherwise keep the old one.
    m_searchWindow->setLocalDrive(m_local);
    return m_searchWindow;
}

void TSearchCommands::reloadTrees()
{
    if (m_searchWindow) {
        m_searchWindow->reloadTrees();
    }
}

void TSearchCommands::openSearch(TF_GridForm *within, const QString &title)
{
    const bool asked = within != nullptr;
    if (!within) {
        within = m_lists.activeList();
    }
    if (within && within->documentCount() == 0) {
        within = nullptr;
    }
    QPointer<TF_GridForm> list(within);
    // While the options are chosen the title forms are read, if they have not been yet.
    QThreadPool::globalInstance()->start([index = m_dm.DataBaseIndex.location(), params = m_dm.connectParams()] {
        Search::PreloadTitleForms(index, params);
    });
    searchWindow()->setPendingTitle(title);
    const TExSearchResult result = searchWindow()->RunSearchDialog(list != nullptr, asked && list ? SubSearchArea : areaOfFamily(m_family));
    if (!result.Accepted || (result.Options.SubSearch && !list)) {
        return;
    }
    run(result, result.Options.SubSearch ? list.data() : nullptr);
}

void TSearchCommands::quickSearch(TF_GridForm *form, const QString &text, int area)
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
    result.Options.Language = TSearchStore(m_settings.store()).searchLanguage(m_settings.Language) == 0 ? 4 : 5;
    result.Description =
        tr("Быстрый поиск: ") + (area == 0 ? tr("Название") : tr("Текст")) + QStringLiteral(" \"") + text + QLatin1Char('"');
    m_quickDescription = result.Description;
    m_quickText = text;
    run(result, form);
}

void TSearchCommands::run(const TExSearchResult &result, TF_GridForm *within)
{
    const TListRequest request = SearchOptions::searchRequest(result.Options, result.Description);
    if (within) {
        m_lists.openWithin(request, within);
    } else {
        m_lists.open(request);
    }
}

void TSearchCommands::showProgress(bool searching)
{
    // The window stays live while the words are looked up; the progress window only keeps a
    // second command from starting meanwhile and offers to stop.
    if (!searching) {
        delete m_progress.data();
        return;
    }
    if (m_progress) {
        return;
    }
    auto *progress = new QProgressDialog(tr("Поиск документов…"), tr("Отмена"), 0, 0, m_window);
    progress->setWindowTitle(m_window->windowTitle());
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(300);
    // The button only asks the opener to stop; the window object is deleted when the opener
    // reports the end of the search.
    connect(progress, &QProgressDialog::canceled, this, [this] { m_lists.opener().cancel(); });
    m_progress = progress;
}

void TSearchCommands::showNothingFound(const QString &description)
{
    // The list a quick search asked for carries the description it was given.
    if (!m_quickDescription.isEmpty() && description == m_quickDescription) {
        const QString text = m_quickText;
        m_quickDescription.clear();
        m_quickText.clear();
        showQuickNothingFound(text);
        return;
    }
    Q_EMIT notice(tr("На Ваш запрос ничего не найдено:") + QStringLiteral("\n\n") + description);
    auto *dialog = new TF_SearchNotFound(TF_SearchNotFound::Kind::Search, description, UiText::productCaption(), m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TF_SearchNotFound::adviceRequested, this, [this] { Q_EMIT helpRequested(QStringLiteral("advicesearch.htm")); });
    connect(dialog, &TF_SearchNotFound::searchFormRequested, this, [this] { QTimer::singleShot(0, this, [this] { openSearch(); }); });
    dialog->open();
}

void TSearchCommands::showQuickNothingFound(const QString &text)
{
    auto *dialog = new TF_SearchNotFound(TF_SearchNotFound::Kind::QuickSearch, text, UiText::productCaption(), m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TF_SearchNotFound::adviceRequested, this, [this] { Q_EMIT helpRequested(QStringLiteral("advicesearch.htm")); });
    // The search window opens once this window has gone, its title box holding the text.
    connect(dialog, &TF_SearchNotFound::searchFormRequested, this,
            [this, text] { QTimer::singleShot(0, this, [this, text] { openSearch(nullptr, text); }); });
    dialog->open();
}
