#pragma once

#include <QList>
#include <QString>

#include <optional>

// One entry of a viewer window's own history.
struct TLink
{
    qint32 Id = 0;
    bool Card = false; // the document's card, not its text
    qint32 Family = 0;
    QString Caption;
    int ScrollTop = 0;         // where the page was left
    QList<int> ExpandedNodes; // contents nodes left open, by their position in tree order
};

// The documents a viewer window has shown and where among them it stands. A window remembers a
// few: the oldest entry goes when a new one would pass the limit, and opening a document after
// stepping back drops the entries ahead.
class TViewerHistory
{
public:
    static constexpr int Limit = 10;

    const QList<TLink> &entries() const { return m_entries; }
    int index() const { return m_index; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The entry shown; nullptr before the first.
    const TLink *current() const;
    TLink *current();
    bool canGoBack() const { return m_index > 0; }
    bool canGoForward() const { return m_index + 1 < m_entries.size(); }

    // A document shown: in place of the current entry when `replace` (an edition chosen, a step
    // through the history), else as a new entry after it.
    void record(qint32 id, qint32 family, const QString &caption, bool replace);
    // Forgets every entry (a list's preview pane starts anew with each document it is shown).
    void clear()
    {
        m_entries.clear();
        m_index = -1;
    }
    // The card a window shows: an entry that names no document to load.
    void recordCard(qint32 id);
    // One step; the entry to show then, nothing at either end.
    std::optional<TLink> back();
    std::optional<TLink> forward();
    // Stands at the first entry of a document (the first entry when it has none).
    void moveTo(qint32 id);

    // An entry as the list of entries shows it: a long caption shortened, a missing one replaced
    // by the number.
    static QString menuText(const TLink &entry);

private:
    QList<TLink> m_entries;
    int m_index = -1;
};
