#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>

class TDM;

// A term of the dictionary as the page lists it: its number and its name, never its definition.
struct TTerm
{
    qint32 Id = 0;
    QString Name;
};

// The terminology dictionary's list: every term's number and name in the base's alphabetical
// order, read once when the base opens. A prefix is looked up in memory, so typing reads nothing
// from the base and no definition is ever read for the list.
class TTermDictionary : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TTermDictionary(QObject *parent = nullptr);

    // Reads the terms of the open base; a base that cannot be read leaves the list empty (logged).
    void load(TDM &dm);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_terms.size()); }
    const TTerm &term(int row) const { return m_terms.at(row); }
    // The row of a term by its number; -1 when it is not listed.
    int rowOf(qint32 id) const;
    // The first term, in the list's order, whose name begins with the text in any letter case; the
    // first term for an empty text, -1 when none begins with it.
    int findPrefix(const QString &text) const;
    // Every term whose name begins with the text, in the list's order (at most `limit`, -1: all).
    QList<TTerm> withPrefix(const QString &text, int limit = -1) const;

private:
    QList<TTerm> m_terms;
    // Each name in the base's code page with its letters made small, for comparing without case.
    QList<QByteArray> m_folded;
};
