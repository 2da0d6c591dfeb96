#pragma once

#include <QString>

// The viewer's pages are Windows-1251 files laid out for its own view: the compatibility style
// stands before <html>, and the head declares windows-1251. Printed in UTF-8 for a browser, the
// declaration must say UTF-8 and the style belongs inside <head>, or a browser shows the text
// garbled and the page in quirks mode.
namespace BrowserPage {

QString forBrowser(const QString &page);

} // namespace BrowserPage
