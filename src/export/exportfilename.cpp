/*
 * Turns a document's title into a file name and claims that name on disk. Titles pass through
 * fromTitle() and safeName(), which fall back to the document's number when nothing usable is
 * left. reserve() then creates an empty file under the first free name, and that file holds the
 * name for the caller.
 */
#include "exportfilename.h"

#include <viewer/documentstore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ExportFileName {

namespace {

bool isReservedOnWindows(const QString &name)
{
    // Windows reserves these names with any extension and in any case, so only the part before the
    // first dot counts: "con.txt" is refused like "CON".
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList reserved = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (reserved.contains(stem)) {
        return true;
    }
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) && stem.at(3).isDigit();
}

bool allowed(QChar c)
{
    if (c.isLetterOrNumber() || c == u' ') {
        return true;
    }
    static const QString punctuation = QStringLiteral("-_,()\u2116;!+");
    return punctuation.contains(c);
}

} // namespace

QString fromTitle(const QString &title)
{
    QString name = title;
    name.replace(QChar(0x0456), QLatin1Char('i')); // і
    name.replace(QChar(0x0406), QLatin1Char('I')); // І
    name.replace(QChar(0x0457), QLatin1Char('i')); // ї
    for (const QChar c : QStringLiteral("?*/\\`'\".:")) {
        name.replace(c, QLatin1Char(' '));
    }
    return name.left(MaxCharacters);
}

QString safeName(const QString &title, qint32 id)
{
    QString name = fromTitle(title);
    for (QChar &c : name) {
        if (!allowed(c)) {
            c = QLatin1Char(' ');
        }
    }
    name = name.trimmed();
    // The limit is in bytes while the name is cut by characters, and a Cyrillic letter takes two
    // bytes. Each cut may bare a space at the end, hence the trimming.
    while (name.toUtf8().size() > MaxUtf8Bytes) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate()) {
            name.chop(1);
        }
        name = name.trimmed();
    }
    if (name.isEmpty() || isReservedOnWindows(name)) {
        return QString::number(id);
    }
    return name;
}

QString forDocument(TDocumentStore &store, qint32 id)
{
    const std::optional<TArticle> row = store.article(id);
    // A missing row gives an empty title, and so the number as the name.
    return safeName(row ? row->Name : QString(), id);
}

QString reserve(const QString &folder, const QString &name, const QString &extension, QString *error)
{
    if (!QDir().mkpath(folder)) {
        if (error) {
            *error = QStringLiteral("cannot create the folder %1").arg(folder);
        }
        return {};
    }
    const QDir dir(folder);
    for (int n = 1; n <= 999; ++n) {
        // The first try is the plain name, then "name (2)", "name (3)" and so on up to 999.
        const QString file = n == 1 ? name + extension : QStringLiteral("%1 (%2)%3").arg(name).arg(n).arg(extension);
        QFile candidate(dir.filePath(file));
        // NewOnly fails on a name that is taken, a link included: the check and the creation are one step.
        if (candidate.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            candidate.close();
            return candidate.fileName();
        }
        // Nothing holds this name, so opening failed for another cause, such as a folder closed to
        // writing, and further numbers would not help. A link to a missing file does not "exist"
        // but does hold its name.
        if (!candidate.exists() && !QFileInfo(candidate.fileName()).isSymLink()) {
            if (error) {
                *error = candidate.errorString();
            }
            return {};
        }
    }
    if (error) {
        *error = QStringLiteral("every name of %1 is taken").arg(name);
    }
    return {};
}

} // namespace ExportFileName
