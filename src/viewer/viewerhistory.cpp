/*
 * Keeps a window's visited entries in a list with an index marking the one shown. record() and
 * recordCard() add entries, back() and forward() move the index and return a copy, and moveTo()
 * searches by document.
 */
#include "viewerhistory.h"

#include "doccard.h"

namespace {

constexpr int CaptionShown = 70;

} // namespace

const TLink *TViewerHistory::current() const
{
    // Both bounds matter: the index is -1 at first, and moveTo() sets 0 even in an empty list.
    return m_index >= 0 && m_index < m_entries.size() ? &m_entries.at(m_index) : nullptr;
}

TLink *TViewerHistory::current()
{
    return m_index >= 0 && m_index < m_entries.size() ? &m_entries[m_index] : nullptr;
}

void TViewerHistory::record(qint32 id, qint32 family, const QString &caption, bool replace)
{
    if (TLink *entry = current(); replace && entry) {
        // ScrollTop and ExpandedNodes keep their values.
        entry->Id = id;
        entry->Card = false;
        entry->Family = family;
        entry->Caption = caption;
        return;
    }
    // With ten entries and index 4, five are dropped, one is appended and the index becomes 5.
    while (m_entries.size() > m_index + 1) {
        m_entries.removeLast();
    }
    if (m_entries.size() >= Limit) {
        m_entries.removeFirst();
    }
    TLink entry;
    entry.Id = id;
    entry.Family = family;
    entry.Caption = caption;
    m_entries.append(entry);
    m_index = int(m_entries.size()) - 1;
}

void TViewerHistory::recordCard(qint32 id)
{
    TLink entry;
    entry.Id = id;
    entry.Card = true;
    m_entries.append(entry);
    ++m_index;
}

std::optional<TLink> TViewerHistory::back()
{
    if (!canGoBack()) {
        return std::nullopt;
    }
    --m_index;
    return m_entries.at(m_index);
}

std::optional<TLink> TViewerHistory::forward()
{
    if (!canGoForward()) {
        return std::nullopt;
    }
    ++m_index;
    return m_entries.at(m_index);
}

void TViewerHistory::moveTo(qint32 id)
{
    m_index = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        // Cards are passed over, since they carry document numbers too.
        if (!m_entries.at(i).Card && m_entries.at(i).Id == id) {
            m_index = i;
            return;
        }
    }
}

QString TViewerHistory::menuText(const TLink &entry)
{
    if (entry.Caption.isEmpty()) {
        return entry.Card ? DocCard::pageName(entry.Id) : QString::number(entry.Id);
    }
    // 70 characters show whole; 71 become 70 and the dots.
    return entry.Caption.size() > CaptionShown ? entry.Caption.left(CaptionShown) + QStringLiteral("...") : entry.Caption;
}
