#pragma once

#include <search/searchtreesource.h>

class TDM;
class TSectionSource;

// The search window's document-type and publisher trees, read by the section trees' own loader.
class TSearchSections : public TSearchTreeSource
{
public:
    TSearchSections(TSectionSource &source, TDM &dm);

    QList<TCheckNode> topLevel(int kind) override;
    QList<TCheckNode> children(int kind, qint32 parent, const QString &parentCaption) override;
    QList<qint32> pathTo(int kind, qint32 id) override;
    qint32 firstStartingWith(int kind, const QString &text) override;

private:
    TSectionSource &m_source;
    TDM &m_dm;
};
