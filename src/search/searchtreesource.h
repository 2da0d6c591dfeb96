#pragma once

#include <QList>
#include <QString>

// A node of the document-type or publisher tree of the search window.
struct TCheckNode
{
    qint32 Id = 0;
    QString Caption;
    bool HasChildren = false;
};

// Where the search window's trees come from: the section trees' own loader, read a level at a time.
class TSearchTreeSource
{
public:
    virtual ~TSearchTreeSource() = default;

    virtual QList<TCheckNode> topLevel(int kind) = 0;
    virtual QList<TCheckNode> children(int kind, qint32 parent, const QString &parentCaption) = 0;
    // The visible sections from the top down to `id`; empty when there is no such section.
    virtual QList<qint32> pathTo(int kind, qint32 id) = 0;
    // The first visible section, in the tree's order, whose name begins with the text (any case);
    // 0 when none does.
    virtual qint32 firstStartingWith(int kind, const QString &text) = 0;
};
