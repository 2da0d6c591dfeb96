/*
 * Joins the main window to its side features without blocking it. The constructor builds the
 * plug-in wrappers and a poller whose calls pass through a lambda that refreshes the library's
 * arguments. On first activation the toolbar's buttons get a tag property and this object as event
 * filter; a right click later turns that tag into a note in one shared info window. The about
 * window and the base notice open without an event loop of their own, and choices and errors
 * travel back as signals.
 */
#include "mainextras.h"

#include "bannerarea.h"
#include "infonotes.h"
#include "newspoller.h"
#include "outdatedbase.h"
#include "pluginhost.h"
#include "tf_about.h"
#include "tf_info.h"
#include "tf_oldbase.h"

#include <data/tdm.h>
#include <settings/settings.h>

#include <QAction>
#include <QDateTime>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace {

// The tag a toolbar button carries, kept on the button for the right click.
const char *const TagProperty = "toviraNoteTag";

} // namespace

TMainExtras::TMainExtras(TDM &dm, TSettings &settings, QMainWindow *window, QMdiArea *area)
    : QObject(window)
    , m_dm(dm)
    , m_settings(settings)
    , m_window(window)
    , m_area(area)
    , m_banners(Banners::backgroundTile())
{
    m_bannerArea = new TBannerArea(m_banners, area);
    m_newsPlugin = std::make_unique<TNewsPlugin>(Plugins::libraryFile(Plugins::pluginFolder(), Plugins::NewsLibrary));
    // The arguments are rebuilt for every call, so the library gets the current window handle and
    // program folder. m_news is declared after m_newsPlugin and so destroyed first: its timer
    // cannot call a plug-in that is already gone.
    m_news = std::make_unique<TNewsPoller>([this](int mode, int *minutes) {
        TNewsArguments arguments;
        // The window's native handle exists once it was shown; the library may parent its
        // windows to it.
        arguments.Window = m_window->isVisible() ? quintptr(m_window->winId()) : 0;
        // Both addresses are the same, so with TOVIRA_NEWS_ADDRESS set the maker's page is not
        // tried as a fallback either.
        arguments.NewsAddress = newsAddress();
        arguments.DefaultAddress = newsAddress();
        arguments.MessageFile = m_dm.programFolder() + QStringLiteral("/news/mess.txt");
        m_newsPlugin->setArguments(arguments);
        return m_newsPlugin->CallNewsPlugin(mode, minutes);
    });
    m_presentation = std::make_unique<TPresentationPlugin>(Plugins::libraryFile(Plugins::pluginFolder(), Plugins::PresentationLibrary));
}

// Defaulted here because the header only forward-declares the plug-in and poller types, and
// unique_ptr needs them complete to delete them.
TMainExtras::~TMainExtras() = default;

QString TMainExtras::newsAddress()
{
    // An unset and an empty variable both give the maker's page; another value is used as it
    // stands, with no scheme added.
    const QString forced = qEnvironmentVariable("TOVIRA_NEWS_ADDRESS");
    return forced.isEmpty() ? QStringLiteral("http://") + InfoNotes::makerSite() + QStringLiteral("/morvel_news/morvel_news.html") : forced;
}

void TMainExtras::LoadBanners()
{
    if (m_bannersLoaded) {
        return;
    }
    // Set before the loading, so a load that found nothing is not repeated.
    m_bannersLoaded = true;
    Banners::LoadBanners(m_dm, m_banners);
    m_area->viewport()->update();
}

void TMainExtras::firstShown()
{
    m_news->start();
}

void TMainExtras::firstActivation(bool localDrive, QToolBar *toolbar)
{
    if (!localDrive && InfoNotes::InfoNoteEnabled(m_settings.store(), InfoNotes::RunFromCd)) {
        const QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        infoWindow()->ShowInfoNote(InfoNotes::RunFromCd, InfoNotes::warningPosition(screen ? screen->geometry() : QRect(0, 0, 1024, 768)));
    }
    watchToolbar(toolbar);
    CheckOutdatedBase();
    if (m_settings.WebPanel) {
        // With this as the context object, the shot is dropped if the object is destroyed within
        // the 300 ms.
        QTimer::singleShot(300, this, &TMainExtras::expressPanelRequested);
    }
}

TF_Info *TMainExtras::infoWindow()
{
    if (!m_info) {
        m_info = new TF_Info(m_settings.store(), m_window);
    }
    return m_info;
}

void TMainExtras::watchToolbar(QToolBar *toolbar)
{
    if (!toolbar) {
        return;
    }
    const QList<QAction *> actions = toolbar->actions();
    for (QAction *action : actions) {
        QWidget *button = toolbar->widgetForAction(action);
        // Separators and actions without data carry no tag. A button that already has one is
        // skipped, so a second call adds only new buttons.
        if (!button || !action->data().isValid() || button->property(TagProperty).isValid()) {
            continue;
        }
        button->setProperty(TagProperty, action->data().toInt());
        button->installEventFilter(this);
    }
}

bool TMainExtras::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant tag = watched->property(TagProperty);
    if (!tag.isValid()) {
        return false;
    }
    if (event->type() == QEvent::ContextMenu) {
        return true; // the right button shows the button's tip, not the toolbar's menu
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        const int note = InfoNotes::noteOfButton(tag.toInt());
        // A button without a note still swallows its right release below. The point passed on
        // places only note 12 and warnings; TF_Info puts other tips by the cursor.
        if (note >= 0) {
            infoWindow()->ShowInfoNote(note, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
        return true;
    }
    return false;
}

void TMainExtras::CheckOutdatedBase()
{
    if (!OutdatedBase::IsOutdated(m_dm.BaseInfo.DateActual, QDateTime::currentDateTime())) {
        return;
    }
    // Modal to the main window, without an event loop of its own: whatever called the check
    // (the first activation, a change of base) goes on at once.
    auto *notice = new TF_OldBase(m_window);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // The notice still exists here: WA_DeleteOnClose deletes it later, from the event loop.
    connect(notice, &QDialog::finished, this, [this, notice] {
        if (notice->updateChosen()) {
            Q_EMIT updateRequested();
        }
    });
    notice->open();
}

void TMainExtras::showAbout()
{
    // A window left over goes first; the new one is modal without a loop of its own.
    if (m_about) {
        m_about->close();
    }
    m_about = new TF_About(m_window);
    m_about->setAttribute(Qt::WA_DeleteOnClose);
    m_about->open();
}

void TMainExtras::showNews()
{
    m_news->execute();
}

void TMainExtras::runPresentation()
{
    if (!m_presentation->RunPresentation()) {
        Q_EMIT notice(tr("Ошибка открытия модуля презентации!"));
    }
}
