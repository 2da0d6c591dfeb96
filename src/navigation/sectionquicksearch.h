#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class TDM;
namespace Fb {
class Transaction;
}

// The condition a typed text makes over section names: words joined by a space must all be in the
// name, words joined by "+" may be (the plain precedence of AND over OR, no brackets). Each word
// of two characters or more is one bound value; the text of the condition never holds a value.
struct TQuickSearchCondition
{
    QString sql;           // "(upper(NAME) containing ?W1) AND (...) OR (...)"; empty: nothing to look for
    QVariantMap values;    // W1, W2, ... in upper case, an apostrophe stored as the names store it (")
    QStringList operators; // "AND" or "OR" before each word but the first, in order

    bool isEmpty() const { return sql.isEmpty(); }
};

// A section the quick search found: its number and its name as the tree shows it.
struct TFoundSection
{
    qint32 Id = 0;
    QString Name;
};

// The texts searched while the program runs, newest first, each once; never stored.
class TQuickSearchHistory
{
public:
    // Puts the text at the top unless it is there already (it then keeps its place). False when
    // it was there.
    bool add(const QString &text);
    const QStringList &texts() const { return m_texts; }
    // The drop-down shows this many rows at most; a longer history scrolls.
    static constexpr int VisibleRows = 15;

private:
    QStringList m_texts;
};

// The quick search of section names of one tree. It finds the sections the tree shows when nothing
// hidden is shown: visible, below visible sections only, whoever asks (the administrator too); of
// the personal folders only those of the open base.
class TSectionQuickSearch
{
public:
    explicit TSectionQuickSearch(TDM &dm);

    // Double spaces made single (one pass) and the spaces around "+" dropped, trimmed.
    static QString normalise(const QString &typed);
    // Whether the normalised text holds more than one character besides its "+" signs; a shorter
    // one is not searched.
    static bool searchable(const QString &normalised);
    static TQuickSearchCondition condition(const QString &normalised);
    // Whether the kind has a tree whose panel page offers the search.
    static bool searchesKind(int kind);

    // The sections of the kind whose names hold the typed words; empty when the text is too short,
    // holds no word of two characters, or the statement fails (logged).
    QList<TFoundSection> find(int kind, const QString &typed);

private:
    // Leaves out the sections the tree cannot show: below a hidden section, or cut off from the top.
    static void keepReachable(Fb::Transaction &reader, int kind, QList<TFoundSection> &found);

    TDM &m_dm;
};
