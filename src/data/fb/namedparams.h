#pragma once

#include <QList>
#include <QString>

namespace Fb {

// SQL with parameters written "?NAME" rewritten for the client, which only knows "?" placeholders.
// A name may occur several times; every occurrence gets the value bound to it.
struct NamedParams
{
    QString sql;              // the statement with each "?NAME" replaced by "?"
    QList<QString> positions; // upper-cased name of each placeholder, in order; empty for a bare "?"

    // Rewrites the statement. Text inside quotes and comments is left alone.
    static NamedParams parse(const QString &sql);
};

} // namespace Fb
