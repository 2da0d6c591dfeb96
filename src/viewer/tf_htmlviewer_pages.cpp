// The viewer as the card of a telephone directory section.

#include "tf_htmlviewer.h"

#include "contentspanel.h"
#include "telephonecard.h"

#include <core/cp1251.h>
#include <core/textutils.h>
#include <fb/fberror.h>

#include <QAction>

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
    if (entries.isEmpty() && !evenWithoutEntries) {
        setBusy(false);
        return 0;
    }
    const TLoadedDocument card = m_loader->loadComposedPage(Cp1251::fromUnicode(TelephoneCard::build(entries)),
                                                            PageComposer::TelephoneCard, TelephoneCard::pageName());
    m_lastOutcome = card.Result;
    if (card.Result != TLoadedDocument::Outcome::Shown) {
        Q_EMIT notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + card.Error);
        setBusy(false);
        return -1;
    }
    m_mode = card.Mode;
    m_currentId = 0;
    m_contents->hide();
    for (const char *name : {"ButtPrevPage", "ButtNextPage", "ButtHistory", "ButtDocInfo", "Buttfavorite", "btSFontUp", "btSFontDown"}) {
        action(QString::fromLatin1(name))->setVisible(false);
    }
    m_cardCaption = caption;
    m_caption = caption.isEmpty() ? tr("Телефоны") : TextUtils::FixInnerQuotes(caption);
    m_buttonCaption.clear();
    setWindowTitle(m_caption);
    Q_EMIT captionChanged(m_caption);
    showPage(card, {});
    m_statusAction->setVisible(false);
    return int(entries.size());
}
