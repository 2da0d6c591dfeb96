/*
 * Searches the shown page for words through the view and tracks how many matches there are, which
 * is current and whether any are highlighted. highlight() starts the search; its callback stores
 * the count and calls next() to make the first match current. next() and previous() then move that
 * number by one and hand the view both the new and the old match. forgetPending() has to run when
 * the page changes, or a late answer would be counted for the new page.
 */
#include "documentfind.h"

#include "htmlview.h"
#include "pagecomposer.h"
#include "tf_textsearch.h"

#include <settings/pagecolours.h>
#include <settings/settings.h>

#include <QPointer>

TDocumentFind::TDocumentFind(HtmlView &view, const TSettings &settings, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_settings(settings)
{
}

QString TDocumentFind::color() const
{
    // The colour the page was composed with: on a dark page the default one gives way to a deeper one.
    return PageComposer::ValidColor(PageColours::of(m_settings).FindTextColor, QStringLiteral("4680E1"));
}

void TDocumentFind::forgetPending()
{
    ++m_generation;
}

void TDocumentFind::highlight(const QStringList &words, bool reportNothing)
{
    if (words.isEmpty()) {
        return;
    }
    QStringList list = words;
    bool caseSensitive = false;
    if (list.first().startsWith(TF_TextSearch::CaseMark)) {
        caseSensitive = true;
        list.first().remove(0, 1);
    }
    // The answer may arrive after this object is gone; the pointer is then null and the callback
    // touches no member.
    QPointer<TDocumentFind> self(this);
    const int generation = m_generation;
    const QString shown = list.first();
    Q_EMIT busyChanged(true);
    m_view.findWords(list, caseSensitive, color(), this, [self, generation, reportNothing, shown](int count) {
        if (!self) {
            return;
        }
        // Sent before the generation check, so that a dropped answer still ends the busy state.
        Q_EMIT self->busyChanged(false);
        if (generation != self->m_generation) {
            return;
        }
        self->m_matchCount = count;
        // Matches count from 1; 0 means none is current until next() runs.
        self->m_currentMatch = 0;
        self->m_active = count > 0;
        Q_EMIT self->stateChanged();
        if (count > 0) {
            self->next();
        } else if (reportNothing) {
            Q_EMIT self->notFound(shown);
        }
        Q_EMIT self->highlighted(count);
    });
}

void TDocumentFind::cancel()
{
    if (m_active) {
        m_view.clearHighlight();
    }
    m_active = false;
    m_matchCount = 0;
    m_currentMatch = 0;
    Q_EMIT stateChanged();
}

void TDocumentFind::next()
{
    if (m_currentMatch >= m_matchCount) {
        return;
    }
    ++m_currentMatch;
    m_view.setFindCurrent(m_currentMatch, m_currentMatch - 1, color());
    Q_EMIT stateChanged();
}

void TDocumentFind::previous()
{
    if (m_currentMatch <= 1) {
        return;
    }
    --m_currentMatch;
    m_view.setFindCurrent(m_currentMatch, m_currentMatch + 1, color());
    Q_EMIT stateChanged();
}
