// The viewer as the terminology dictionary's term card: one window, rebuilt for every term.

#include "tf_htmlviewer.h"

#include "contentspanel.h"
#include "termcard.h"

#include <QAction>

bool TF_HTMLViewer::ShowTermCard(qint32 id)
{
    // The card already shows the term: nothing is read again.
    if (id == m_termId) {
        return true;
    }
    setBusy(true);
    const TLoadedDocument card = m_loader->loadTermCard(id);
    m_lastOutcome = card.Result;
    if (card.Result != TLoadedDocument::Outcome::Shown) {
        Q_EMIT notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + card.Error);
        setBusy(false);
        return false;
    }
    m_termId = id;
    ++m_loadGeneration;
    m_mode = card.Mode;
    // No document is shown: the commands that act on one find none.
    m_currentId = 0;
    m_currentFamily = 0;
    m_status = 0;
    m_dateActual.clear();
    m_contents->hide();
    for (const char *name : {"ButtPrevPage", "ButtNextPage", "ButtHistory", "ButtDocInfo", "Buttfavorite", "btSFontUp", "btSFontDown"}) {
        action(QString::fromLatin1(name))->setVisible(false);
    }
    m_caption = TermCard::caption(card.Name);
    setWindowTitle(m_caption);
    Q_EMIT captionChanged(m_caption);
    showPage(card, {});
    m_statusAction->setVisible(false);
    return true;
}
