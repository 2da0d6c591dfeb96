/*
 * Answers the search window's questions about its trees through the shared section source, cutting
 * each section down to id, caption and a has-children flag, and itself queries only for the first
 * section whose name starts with a given text.
 */
#include "searchsections.h"

#include "sectionsource.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <schema/sectionkinds.h>

namespace {

QList<TCheckNode> checkNodes(const QList<TSectionNode> &sections)
{
    QList<TCheckNode> nodes;
    for (const TSectionNode &section : sections) {
        nodes.append({section.Rec.Id, section.Caption, section.ItemsCount > 0});
    }
    return nodes;
}

} // namespace

TSearchSections::TSearchSections(TSectionSource &source, TDM &dm)
    : m_source(source)
    , m_dm(dm)
{
}

QList<TCheckNode> TSearchSections::topLevel(int kind)
{
    // List mode must stay off: for document types and publishers it sets ItemsCount to 0, and
    // checkNodes() would then mark no section as having children.
    return checkNodes(m_source.topLevel(kind, false, false));
}

QList<TCheckNode> TSearchSections::children(int kind, qint32 parent, const QString &parentCaption)
{
    return checkNodes(m_source.children(kind, parent, parentCaption, false));
}

QList<qint32> TSearchSections::pathTo(int kind, qint32 id)
{
    return m_source.pathTo(kind, id);
}

qint32 TSearchSections::firstStartingWith(int kind, const QString &text)
{
    Fb::Transaction *reader = m_dm.TreeReadTransaction(kind);
    const QString table = SectionKind::treeTable(kind);
    if (!reader || table.isEmpty() || text.isEmpty()) {
        return 0;
    }
    try {
        // Both sides upper-cased by the same collation: its upper case of the Ukrainian letters
        // need not be the one Qt gives.
        Fb::Statement q(*reader, QStringLiteral("select first 1 ID from %1 where (VISIBLE = 1) and (upper(NAME collate PXW_CYRL) starting with "
                                                "upper(cast(?TEXT as varchar(250) character set WIN1251) collate PXW_CYRL)) order by SORTINDEX, ID")
                                     .arg(table));
        // The text is cut to the 250 characters of the cast, which would fail on a longer one.
        q.bind(QStringLiteral("TEXT"), text.left(250));
        // 0 means no match, as it does for an empty text or a kind without a table.
        return q.executeFirst() ? q.integer(0) : 0;
    } catch (const Fb::Error &error) {
        // The box then leaves the tree at its first node.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSearchSections::firstStartingWith kind %1").arg(kind));
        return 0;
    }
}
