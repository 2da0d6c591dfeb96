#pragma once

#include "blockfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tables a block may change, with the columns that identify a row. Nothing else is touched:
// a block naming another table is refused. BASE_INFO changes only through the block's base
// information record, and the word index only through its index changes.
namespace Update::BlockTables {

struct Table
{
    BlockFile::Database database;
    QString name;
    QStringList key;   // empty: the whole row is its key (tables without a primary key)
};

const QList<Table> &all();
// Nothing when the table may not be changed by a block.
const Table *find(BlockFile::Database database, const QString &name);

QString indexTableName(BlockFile::IndexTable table);

} // namespace Update::BlockTables
