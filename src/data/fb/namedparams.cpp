/*
 * Scans a statement once from left to right, copying it while replacing each named parameter with
 * a bare placeholder and noting its name. Quoted text and comments are copied whole, so a question
 * mark inside them is not taken for a parameter. The two results belong together: the n-th
 * placeholder in the text has the n-th entry in the list.
 */
#include "namedparams.h"

namespace Fb {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

// For example, "A = ?id or B = ?id" becomes "A = ? or B = ?" with the positions ID, ID.
NamedParams NamedParams::parse(const QString &sql)
{
    NamedParams result;
    result.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted literal or identifier; a doubled quote stays inside it.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Without a closing quote j stops at n, and the rest of the text is copied as it is.
            const qsizetype end = qMin(j + 1, n);
            result.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype end = j < 0 ? n : j;
            result.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype end = j < 0 ? n : j + 2;
            result.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('?')) {
            qsizetype j = i + 1;
            // The name ends at the first other character: "?A1+1" gives A1 and leaves "+1" in the
            // text.
            while (j < n && isNameChar(sql[j])) {
                ++j;
            }
            result.positions.append(sql.mid(i + 1, j - i - 1).toUpper());
            result.sql += QLatin1Char('?');
            i = j;
        } else {
            result.sql += c;
            ++i;
        }
    }
    return result;
}

} // namespace Fb
