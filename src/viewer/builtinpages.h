#pragma once

#include <QString>
#include <QUrl>

class TSettings;

// The program's built-in pages: files of the help folder shown in windows of their own, one window
// per page. A page may keep an option with a check box (the first element of its first form) that
// the page's script reports by asking for a new window.
namespace BuiltInPages {

enum class Page { Humor, Announcement, AllDocuments, ExpressPanel, NewDocuments };

struct TPage
{
    Page page;
    const char *file;
    // The page's kind as the link rules and the option storing know it; empty for the humor page.
    const char *kind;
    const char *caption; // translated in the "BuiltInPages" context
    int mode;
    int picture;
    bool helpToolbar;
    // A missing file is told to the user (the others stay closed without a word).
    bool missingTold;
    // The page stores its option when it asks for a new window.
    bool storesOption;
};

const TPage &of(Page page);
QString caption(Page page);

// The answer to a page's new-window request: the request is always refused; with the page's check
// box read (`ticked`, or no box at all), the page's option becomes "not ticked" and the settings
// are saved. True when an option was stored.
bool StorePageOption(TSettings &settings, const QString &kind, bool hasBox, bool ticked);

// The document a link of a built-in page names: its last part is a number, bare or with ".htm"
// ("12345", "12345.htm"); 0 for any other link.
qint32 documentOfLink(const QUrl &url);

// The script that reads the box in the page (null when its first form does not start with one).
QString optionBoxScript();

} // namespace BuiltInPages
