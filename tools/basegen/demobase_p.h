#pragma once

#include "democontent.h"
#include "demobase.h"

#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QDate>
#include <QHash>
#include <QList>
#include <QVector>

#include <memory>

// The fixed date the demo base is current to: the base must not depend on the day it is built.
inline const QDate DemoBaseDate(2026, 11, 30);

// A writer transaction that commits every so many rows, so a large load neither holds one huge
// transaction nor pays a commit per row.
class BulkWriter
{
public:
    BulkWriter(Fb::Attachment &attachment, int rowsPerCommit = 2000)
        : m_transaction(attachment, Fb::TransactionKind::Writer)
        , m_rowsPerCommit(rowsPerCommit)
    {
    }

    Fb::Transaction &transaction() { return m_transaction; }
    std::unique_ptr<Fb::Statement> prepare(const QString &sql)
    {
        return std::make_unique<Fb::Statement>(m_transaction, sql);
    }
    void rowDone()
    {
        if (++m_rows % m_rowsPerCommit == 0) {
            m_transaction.commit();
        }
    }
    void finish() { m_transaction.commit(); }

private:
    Fb::Transaction m_transaction;
    int m_rowsPerCommit;
    int m_rows = 0;
};

// What the tree builder leaves for the document builder.
struct DemoTrees
{
    QList<int> documentTypes;        // DOCS ids usable by documents
    QList<int> publishers;           // AUTHORS ids
    QHash<int, QString> publisherNames; // AUTHORS.NAME_FULL by id, as a text's heading names it
    QList<int> catalogLeaves;        // KATALOG sections documents are linked to
    QList<int> templateLeaves, consultationLeaves, courtLeaves, referenceLeaves, regionSections;
    int excludedType = 0;            // a type listed in NOTUSEDOCS
    int emblemlessPublisher = 0;     // "A:" line of the emblem exclusion list
    int emblemlessType = 0;          // "D:" line
    int sections = 0;
};

void buildDemoTrees(Fb::Attachment &main, DemoContent::Generator &generator, DemoTrees &trees);
void fillDateTree(Fb::Attachment &main);
void updateTreeCounts(Fb::Attachment &main);
void buildDemoExtras(Fb::Attachment &main, DemoContent::Generator &generator, const DemoTrees &trees,
                     const QList<int> &representatives, int documentCount);
void buildDemoUserDatabase(Fb::Attachment &user, const QString &baseId, const QList<int> &representatives);
