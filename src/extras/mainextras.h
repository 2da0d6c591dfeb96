#pragma once

#include "banners.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QMainWindow;
class QMdiArea;
class QToolBar;
class QWidget;
class TBannerArea;
class TDM;
class TF_Info;
class TNewsPlugin;
class TNewsPoller;
class TPresentationPlugin;
class TSettings;

// The main window's small services: the banners behind the document windows, the news and
// presentation plug-ins, the information notes, the about window and the outdated-base notice.
// The main window calls it at its steps and hears back through signals.
class TMainExtras : public QObject
{
    Q_OBJECT

public:
    TMainExtras(TDM &dm, TSettings &settings, QMainWindow *window, QMdiArea *area);
    ~TMainExtras() override;

    // Start-up: the banners of the open base, once a run.
    void LoadBanners();
    // The first showing of the main window: the news plug-in starts.
    void firstShown();
    // The first activation: the CD warning (from a drive that is not local), the toolbar's tips,
    // the outdated-base check and, when its option is on, the express panel shortly after.
    void firstActivation(bool localDrive, QToolBar *toolbar);

    // The notice when the open base is out of date (also after a change of base).
    void CheckOutdatedBase();
    void showAbout();
    // The help menu's news and presentation commands.
    void showNews();
    void runPresentation();

    TF_Info *infoWindow();
    TBanerList &banners() { return m_banners; }
    TBannerArea *bannerArea() const { return m_bannerArea; }
    TNewsPoller *newsPoller() const { return m_news.get(); }

    // Where the news are asked for: the maker's news page, unless TOVIRA_NEWS_ADDRESS names
    // another (a file or a test server, for checks).
    static QString newsAddress();

Q_SIGNALS:
    // The outdated-base notice's link: the main window's update command should run.
    void updateRequested();
    // The express panel's page is due (the stored option "WebPanel" is on).
    void expressPanelRequested();
    // Something the user is told (the main window shows it without blocking).
    void notice(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchToolbar(QToolBar *toolbar);

    TDM &m_dm;
    TSettings &m_settings;
    QMainWindow *m_window;
    QMdiArea *m_area;
    TBanerList m_banners;
    TBannerArea *m_bannerArea = nullptr;
    std::unique_ptr<TNewsPlugin> m_newsPlugin;
    std::unique_ptr<TNewsPoller> m_news;
    std::unique_ptr<TPresentationPlugin> m_presentation;
    QPointer<TF_Info> m_info;
    QPointer<class TF_About> m_about;
    bool m_bannersLoaded = false;
};
