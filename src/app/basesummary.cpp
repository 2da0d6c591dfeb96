/*
 * Gathers the summary in one pass: the first XML description by name gives the title and the
 * database path, then one reader transaction supplies the counts and the date. A query that yields
 * no row leaves the field's default.
 */
#include "basesummary.h"

#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <location/basedescription.h>

#include <QDir>

#include <stdexcept>

BaseSummary BaseSummary::read(const QString &programFolder)
{
    const QDir inf(programFolder + QStringLiteral("/Inf"));
    const QStringList descriptions = inf.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    if (descriptions.isEmpty()) {
        throw std::runtime_error(QStringLiteral("No base description in %1").arg(inf.path()).toStdString());
    }
    BaseSummary summary;
    summary.descriptionFile = inf.filePath(descriptions.first());
    const TXMLBASEINFOType description = TXMLBASEINFOType::load(summary.descriptionFile);
    summary.name = description.description.name;
    summary.mainDatabase = BaseLocation::resolve(programFolder, description.location.main);

    Fb::Attachment main(summary.mainDatabase);
    main.connect();
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    // The null test is needed because in SQL a null SORTINDEX compared with -2 is not true. Rows
    // with IDs 7, 8 and 9 that share DOC_ID 7 give three editions and, unless row 7 has SORTINDEX
    // -2, one document.
    Fb::Statement count(reader, QStringLiteral(
        "select count(*), sum(iif(a.ID = a.DOC_ID and (a.SORTINDEX <> -2 or a.SORTINDEX is null), 1, 0)) from ARTICLES a"));
    if (count.executeFirst()) {
        summary.editions = count.integer(0);
        summary.documents = count.integer(1);
    }
    Fb::Statement info(reader, QStringLiteral("select DATE_ACTUAL from BASE_INFO where ID = ?ID"));
    info.bind(QStringLiteral("ID"), 1);
    if (info.executeFirst()) {
        summary.actualDate = info.date(0);
    }
    reader.commit();
    return summary;
}
