/*
 * Holds one constant table of the built-in pages and answers from it which row a page has and what
 * its translated caption is. For options, the script reads the check box inside the page, and its
 * result (null, true or false) carries what StorePageOption takes as hasBox and ticked. Links are
 * judged apart from the table, by their last part alone. The only state changed here is the
 * settings object passed in.
 */
#include "builtinpages.h"

#include "pagecomposer.h"

#include <settings/settings.h>

#include <QCoreApplication>

namespace BuiltInPages {

namespace {

using P = Page;
constexpr TPage s_pages[] = {
    {P::Humor, "humor.htm", "", QT_TRANSLATE_NOOP("BuiltInPages", "Юмор"), PageComposer::HumorPage, 9, false, true, false},
    {P::Announcement, "announce.htm", "Announc", QT_TRANSLATE_NOOP("BuiltInPages", "Анонс"), PageComposer::BuiltInPage, 7, true, false,
     true},
    {P::AllDocuments, "alldocs.htm", "AllDocs", QT_TRANSLATE_NOOP("BuiltInPages", "Перечень документов"), PageComposer::BuiltInPage, 7,
     true, false, true},
    {P::ExpressPanel, "webpanel.htm", "WebPanel", QT_TRANSLATE_NOOP("BuiltInPages", "Экспресс-панель"), PageComposer::BuiltInPage, 7, true,
     false, true},
    {P::NewDocuments, "newdocs.htm", "NewDocs", QT_TRANSLATE_NOOP("BuiltInPages", "Изменения в даной версии"),
     PageComposer::NewDocumentsPage, 7, false, false, true},
};

} // namespace

const TPage &of(Page page)
{
    for (const TPage &entry : s_pages) {
        if (entry.page == page) {
            return entry;
        }
    }
    // Reached only for a value with no row in the table, which then gets the first row, so the
    // order of the rows matters.
    return s_pages[0];
}

QString caption(Page page)
{
    return QCoreApplication::translate("BuiltInPages", of(page).caption);
}

bool StorePageOption(TSettings &settings, const QString &kind, bool hasBox, bool ticked)
{
    // No box means no answer: the settings stay as they are and are not saved.
    if (!hasBox) {
        return false;
    }
    if (kind == QLatin1String("Announc")) {
        settings.Announcement = !ticked;
    } else if (kind == QLatin1String("WebPanel")) {
        settings.WebPanel = !ticked;
    } else if (kind == QLatin1String("NewDocs")) {
        settings.NewDocs = !ticked;
    } else {
        return false; // the full list has no option
    }
    settings.SaveSettings();
    return true;
}

qint32 documentOfLink(const QUrl &url)
{
    if (!url.isLocalFile()) {
        return 0;
    }
    QString name = url.fileName();
    if (name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
        name.chop(4);
    }
    bool ok = false;
    const qint32 id = name.toInt(&ok);
    // toInt fails on overflow, so "99999999999.htm" gives 0; "-5" fails the range test, and "+5",
    // which toInt would accept, is refused by its sign.
    return ok && id > 0 && !name.startsWith(QLatin1Char('+')) ? id : 0;
}

QString optionBoxScript()
{
    return QStringLiteral("(function () { var form = document.forms[0]; if (!form || !form.elements.length) { return null; }"
                          " var box = form.elements[0]; return box.tagName === 'INPUT' ? !!box.checked : null; })()");
}

} // namespace BuiltInPages
