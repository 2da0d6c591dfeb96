/*
 * Reads the primary keys and plain indices of given tables from the Firebird catalog, takes them
 * out of use with DDL, and later puts them back. suspend() first collects all the statements, both
 * those that remove and those that rebuild, and then runs the removing ones. The rebuilding ones
 * are kept in m_restore until restore() consumes them, so suspend() has to come first, on the same
 * database. Each DDL statement runs in a transaction of its own.
 */
#include "indexsuspension.h"

#include <fb/attachment.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QRegularExpression>

namespace {

// Names read back from the catalog go into DDL; only plain upper-case identifiers are accepted.
QString identifier(const QString &name)
{
    // Catalog names may come padded with blanks, so they are trimmed before the match: "INTEG_12
    // " gives "INTEG_12" in double quotes. A double quote inside a name fails the match, so the
    // quoting cannot be broken.
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    const QString trimmed = name.trimmed();
    if (!plain.match(trimmed).hasMatch()) {
        throw Fb::Error(QStringLiteral("unexpected name «%1» in the catalog").arg(trimmed), 0, QStringLiteral("suspending indices"));
    }
    return QLatin1Char('"') + trimmed + QLatin1Char('"');
}

void runDdl(Fb::Attachment &db, const QString &sql)
{
    Fb::Transaction ddl(db, Fb::TransactionKind::Writer);
    Fb::Statement statement(ddl, sql);
    statement.execute();
    ddl.commit();
}

} // namespace

void IndexSuspension::suspend(Fb::Attachment &db, const QStringList &tables)
{
    QList<Step> keys;
    QList<Step> plain;
    QStringList suspendSql;
    {
        Fb::Transaction reader(db, Fb::TransactionKind::Reader);
        // Ordering by field position keeps the columns of a composite key in their order when the
        // key is added again.
        Fb::Statement primary(reader, QStringLiteral(
            "select c.RDB$CONSTRAINT_NAME, s.RDB$FIELD_NAME from RDB$RELATION_CONSTRAINTS c "
            "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
            "where c.RDB$RELATION_NAME = ?TABLE and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' order by s.RDB$FIELD_POSITION"));
        // Indices that belong to a constraint are left out here, and so are those already
        // inactive: restore() must not switch on what was off before.
        Fb::Statement indices(reader, QStringLiteral(
            "select i.RDB$INDEX_NAME from RDB$INDICES i where i.RDB$RELATION_NAME = ?TABLE "
            "and coalesce(i.RDB$SYSTEM_FLAG, 0) = 0 and coalesce(i.RDB$INDEX_INACTIVE, 0) = 0 "
            "and not exists (select 1 from RDB$RELATION_CONSTRAINTS c where c.RDB$INDEX_NAME = i.RDB$INDEX_NAME) "
            "order by i.RDB$INDEX_NAME"));
        for (const QString &table : tables) {
            const QString quotedTable = identifier(table);
            primary.bind(QStringLiteral("TABLE"), table);
            primary.execute();
            QString constraint;
            QStringList columns;
            while (primary.next()) {
                constraint = identifier(primary.text(0));
                columns << identifier(primary.text(1));
            }
            // A table without a primary key yields no rows and adds no key step.
            if (!constraint.isEmpty()) {
                suspendSql << QStringLiteral("alter table %1 drop constraint %2").arg(quotedTable, constraint);
                keys.append({constraint, QStringLiteral("alter table %1 add constraint %2 primary key (%3)")
                                             .arg(quotedTable, constraint, columns.join(QStringLiteral(", ")))});
            }
            indices.bind(QStringLiteral("TABLE"), table);
            indices.execute();
            while (indices.next()) {
                const QString index = identifier(indices.text(0));
                suspendSql << QStringLiteral("alter index %1 inactive").arg(index);
                plain.append({index, QStringLiteral("alter index %1 active").arg(index)});
            }
        }
        reader.commit();
    }
    for (const QString &sql : std::as_const(suspendSql)) {
        runDdl(db, sql);
    }
    // Keys go in front of plain indices, and restore() keeps that order.
    m_restore += keys;
    m_restore += plain;
}

void IndexSuspension::restore(Fb::Attachment &db, const std::function<void(const QString &, int, int)> &progress)
{
    // The list is emptied before the first step runs, so count() is 0 from here on; a caller that
    // needs the total takes it beforehand.
    const QList<Step> steps = std::exchange(m_restore, {});
    for (int i = 0; i < steps.size(); ++i) {
        if (progress) {
            progress(steps[i].index, i, int(steps.size()));
        }
        runDdl(db, steps[i].sql);
    }
}
