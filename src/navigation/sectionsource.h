#pragma once

#include <core/records.h>

#include <QList>
#include <QString>

class TDM;

// A node of a section tree as the loader reads it.
struct TSectionNode
{
    TSectionRef Rec;
    int ItemsCount = 0;    // child sections: above 0 the node can be expanded
    QString Caption;       // what the tree shows
    int StatePicture = 1;  // 0 with children to open, 1 otherwise
};

// Reads the sections of the trees: the top level of a kind, the children of one section (read only
// when the section is opened), and the path to a section. Table names come from the fixed map of
// kinds; every value is bound.
class TSectionSource
{
public:
    explicit TSectionSource(TDM &dm);

    // Both "BaseAdmin" and "ShowHidden" on: hidden sections are shown too.
    bool AdminView = false;
    // "SortTree": children ordered by name rather than by their sort index.
    bool SortTree = true;

    QList<TSectionNode> topLevel(int kind, bool showCounts, bool listMode);
    QList<TSectionNode> children(int kind, int parentId, const QString &parentName, bool showCounts);
    // The visible sections from the top down to `id`; empty when it cannot be found. A cycle of
    // parents in damaged data ends the walk.
    QList<int> pathTo(int kind, int id);

    // How many queries ran: the trees must read a level only when it is opened.
    int queriesRun() const { return m_queries; }
    // The first read that failed because a database file is damaged, since clearDamage(): a tree
    // left empty by it must not pass for an empty catalog.
    QString damage() const { return m_damage; }
    void clearDamage() { m_damage.clear(); }

    // A trailing " [d…]" count written into the name by the publisher is cut (not for kinds 3 and 8).
    static QString cleanName(const QString &name, int kind);
    // The tree's own words in the interface language at the time of reading.
    static QString monthName(int month);
    static QString userMainLevel();

private:
    QList<TSectionNode> read(int kind, const QString &sql, const QVariantMap &values, bool showCounts, bool treeMode,
                             int parentId, const QString &parentName);

    TDM &m_dm;
    int m_queries = 0;
    QString m_damage;
};
