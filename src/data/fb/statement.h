#pragma once

#include "handle.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}

namespace Fb {

class Attachment;
class Transaction;

// The statement's record-count information.
struct RecordCounts
{
    qint64 selected = 0;
    qint64 inserted = 0;
    qint64 updated = 0;
    qint64 deleted = 0;
};

// A prepared statement with parameters written "?NAME", bound by name (a name may occur several
// times). Runs in its transaction, which it starts when needed; a writer statement may commit after
// every execution. The statement is prepared on first use and again after its connection reconnects.
//
// Values: QString is stored in the connection's character set, QByteArray as raw bytes; a blob
// parameter takes either and a blob column is read whole. A null QVariant binds NULL.
class Statement
{
public:
    explicit Statement(Transaction &transaction, const QString &sql = QString());
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void setSql(const QString &sql);
    QString sql() const { return m_sql; }
    // Commit the transaction after each successful execution (and roll back after a failed one).
    void setCommitAfterExecute(bool commit) { m_commitAfterExecute = commit; }
    Transaction &transaction() const;

    void bind(const QString &name, const QVariant &value);
    void bindNull(const QString &name) { bind(name, QVariant()); }
    void clearBindings() { m_values.clear(); }
    QStringList parameterNames() const;

    // Runs the statement. For a select the cursor is opened and next() walks it; a statement that
    // returns one row (RETURNING, EXECUTE PROCEDURE) offers it through next() once.
    void execute();
    bool next();
    void close();
    bool isOpen() const { return bool(m_cursor) || m_singletonPending; }
    bool isSelect() const;

    // Convenience: execute and step to the first row; false when there is none.
    bool executeFirst();

    int columnCount() const;
    QString columnName(int index) const;
    int columnIndex(const QString &name) const; // -1 when there is no such column
    bool isNull(int index) const;
    bool isNull(const QString &name) const { return isNull(requireColumn(name)); }
    QVariant value(int index) const;
    QVariant value(const QString &name) const { return value(requireColumn(name)); }
    QString text(int index) const { return value(index).toString(); }
    QString text(const QString &name) const { return value(name).toString(); }
    int integer(int index, int fallback = 0) const;
    int integer(const QString &name, int fallback = 0) const { return integer(requireColumn(name), fallback); }
    QDate date(int index) const { return value(index).toDate(); }
    QDate date(const QString &name) const { return value(name).toDate(); }
    // Raw bytes of a text or blob column, without any character-set conversion.
    QByteArray bytes(int index) const;
    QByteArray bytes(const QString &name) const { return bytes(requireColumn(name)); }
    // The bytes of a text column in place, valid until the next row; empty for a null and for
    // columns of other types. For passes over many rows that only look at the text.
    QByteArrayView textView(int index) const;

    RecordCounts recordCounts();

private:
    friend class Transaction;
    struct Column
    {
        QString name;
        unsigned type = 0;
        int subType = 0;
        int scale = 0;
        unsigned length = 0;
        unsigned charset = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
    };

    void prepare();
    void freeHandle();
    void closeCursor();
    int requireColumn(const QString &name) const;

    Transaction *m_transaction;
    QString m_sql;
    QString m_rewrittenSql;
    QList<QString> m_positions;
    QHash<QString, QVariant> m_values;
    bool m_commitAfterExecute = false;

    detail::Handle<Firebird::IStatement> m_handle;
    quint64 m_generation = 0;
    unsigned m_type = 0;
    detail::Handle<Firebird::IMessageMetadata> m_outputMetadata;
    std::vector<Column> m_columns;
    QHash<QString, int> m_columnIndex;
    std::vector<unsigned char> m_row;
    detail::Handle<Firebird::IResultSet> m_cursor;
    bool m_singletonPending = false;
    bool m_hasRow = false;
};

} // namespace Fb
