// The viewer over pages the program makes itself: the card of a telephone directory section and
// the page of a list.

#include "tf_htmlviewer.h"

#include "contentspanel.h"
#include "telephonecard.h"

#include <core/cp1251.h>
#include <core/tempfolder.h>
#include <core/textutils.h>
#include <fb/fberror.h>

#include <QAction>

// Returns the number of entries shown, or -1 after a notice when reading or loading fails. Zero
// has two meanings: an empty section that was left unshown, or, with evenWithoutEntries, an empty
// card that was shown.
int TF_HTMLViewer::ShowTelephoneCard(qint32 section, const QString &caption, bool evenWithoutEntries)
{
    setBusy(true);
    QList<TTelephoneEntry> entries;
    try {
        entries = TelephoneCard::read(m_dm, section);
    } catch (const Fb::Error &error) {
        Q_EMIT notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + error.message());
        setBusy(false);
        return -1;
    }
    // Decided before any viewer state changes, so the page already on screen stays. Each early
    // return has to undo setBusy(true) itself.
    if (entries.isEmpty() && !evenWithoutEntries) {
        setBusy(false);
        return 0;
    }
    const TLoadedDocument card = m_loader->loadComposedPage(Cp1251::fromUnicode(TelephoneCard::build(entries)), PageComposer::TelephoneCard,
                                                            TelephoneCard::pageName());
    m_lastOutcome = card.Result;
    if (card.Result != TLoadedDocument::Outcome::Shown) {
        Q_EMIT notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + card.Error);
        setBusy(false);
        return -1;
    }
    // From here the viewer takes on the new page. Mode, id and captions change only after a Shown
    // outcome, so a failed load alters nothing but m_lastOutcome.
    m_mode = card.Mode;
    m_currentId = 0;
    m_contents->hide();
    for (const char *name : {"ButtPrevPage", "ButtNextPage", "ButtHistory", "ButtDocInfo", "Buttfavorite", "btSFontUp", "btSFontDown"}) {
        action(QString::fromLatin1(name))->setVisible(false);
    }
    // Kept exactly as passed, even when empty; the window title below gets the default or the
    // quote-adjusted form instead.
    m_cardCaption = caption;
    m_caption = caption.isEmpty() ? tr("Телефоны") : TextUtils::FixInnerQuotes(caption);
    m_buttonCaption.clear();
    setWindowTitle(m_caption);
    Q_EMIT captionChanged(m_caption);
    showPage(card, {});
    m_statusAction->setVisible(false);
    return int(entries.size());
}

// Shows ready HTML without m_loader: the page is written to the temporary folder and its
// TLoadedDocument filled in by hand. Returns false, after a notice naming the file, when writing
// fails.
bool TF_HTMLViewer::ShowListPage(const QString &caption, const QString &html, const QString &pageName)
{
    setBusy(true);
    TLoadedDocument page;
    page.Mode = PageComposer::HelpPage;
    page.PageFile = TempFolder::filePath(pageName + QStringLiteral(".htm"));
    // Written before any member is touched, so a failure leaves the previous page, its mode and
    // its captions in place. For pageName "list" the file is list.htm, in UTF-8.
    if (!TempFolder::WriteTempTextFile(html.toUtf8(), pageName + QStringLiteral(".htm"), true)) {
        Q_EMIT notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + page.PageFile);
        setBusy(false);
        return false;
    }
    page.Result = TLoadedDocument::Outcome::Shown;
    m_lastOutcome = page.Result;
    m_mode = page.Mode;
    m_currentId = 0;
    m_contents->hide();
    for (const char *name : {"ButtPrevPage", "ButtNextPage", "ButtHistory", "ButtDocInfo", "Buttfavorite", "btSFontUp", "btSFontDown"}) {
        action(QString::fromLatin1(name))->setVisible(false);
    }
    m_cardCaption = caption;
    m_caption = caption;
    m_buttonCaption.clear();
    setWindowTitle(m_caption);
    Q_EMIT captionChanged(m_caption);
    showPage(page, {});
    m_statusAction->setVisible(false);
    return true;
}
