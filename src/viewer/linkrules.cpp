/*
 * Decides a link's target by a chain of tests in which the first match wins: scheme first, then
 * the rules for cards, renumbered pages, page files, catalog prefixes and finally plain document
 * numbers. The order matters because later tests are looser and would claim addresses meant for
 * earlier ones. An address that no test accepts keeps the default Nothing.
 */
#include "linkrules.h"

#include "documentnumbers.h"

#include <schema/sectionkinds.h>

#include <QFileInfo>
#include <QList>
#include <QPair>

namespace LinkRules {

TLinkTarget classify(const QUrl &url, qint32 currentId, const QString &ownFolder, bool card)
{
    TLinkTarget out;
    const QString scheme = url.scheme().toLower();
    const QString address = url.toString();
    // Web addresses go to the browser, whatever they end in: a site's page numbered 12345 is no
    // document of the base.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        out.Target = TLinkTarget::Kind::Browser;
        return out;
    }
    if (address == QLatin1String("about:blank")) {
        out.Target = TLinkTarget::Kind::Follow;
        return out;
    }
    if (scheme != QLatin1String("file")) {
        return out;
    }
    const QString path = url.toLocalFile();
    // Cut at both separators, since a link may be written with backslashes that toLocalFile leaves
    // in place.
    const QString last = path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    const bool inOwnFolder = QFileInfo(path).absolutePath() == ownFolder;

    if (card) {
        // The letters "htm" count anywhere in the address, not just as an extension.
        if (address.contains(QLatin1String("htm"), Qt::CaseInsensitive)) {
            out.Target = inOwnFolder ? TLinkTarget::Kind::Follow : TLinkTarget::Kind::Nothing;
        } else if (const std::optional<qint32> id = DocumentNumbers::parse(last)) {
            out.Target = TLinkTarget::Kind::Document;
            out.Number = *id;
        }
        return out;
    }

    // Pages of documents below 2,000,000 were renumbered into documents 3,000,000 higher; their
    // links to each other still name the old page files.
    if (currentId >= 2000000 && currentId <= 4999999) {
        const qsizetype htm = last.indexOf(QLatin1String(".htm"), 0, Qt::CaseInsensitive);
        if (htm > 0) {
            // In document 3,200,000 a link to "150000.htm" gives old = 150,000 and so document
            // 3,150,000. This has to run before the general "htm" test below, which would treat
            // the same link as a page file.
            if (const std::optional<qint32> old = DocumentNumbers::parse(last.left(htm)); old && *old < 2000000) {
                out.Target = TLinkTarget::Kind::Document;
                out.Number = *old + 3000000;
                return out;
            }
        }
    }
    if (address.contains(QLatin1String("htm"), Qt::CaseInsensitive)) {
        out.Target = inOwnFolder ? TLinkTarget::Kind::Follow : TLinkTarget::Kind::Nothing;
        return out;
    }
    static const QList<QPair<QString, int>> catalogs = {
        {QStringLiteral("KVIR"), SectionKind::Catalog},       {QStringLiteral("DOCS"), SectionKind::DocumentTypes},
        {QStringLiteral("AUTH"), SectionKind::Publishers},    {QStringLiteral("BLNK"), SectionKind::Templates},
        {QStringLiteral("SYDS"), SectionKind::CourtPractice}, {QStringLiteral("SPRA"), SectionKind::ReferenceBooks},
        {QStringLiteral("REGS"), SectionKind::Regions},       {QStringLiteral("DATE"), SectionKind::AdoptionDates},
    };
    for (const auto &[prefix, kind] : catalogs) {
        if (last.startsWith(prefix)) {
            // The four prefix letters are skipped and the rest must be a number above zero:
            // "KVIR25" opens section 25 of the Catalog tree. The prefix comparison is
            // case-sensitive.
            if (const std::optional<qint32> section = DocumentNumbers::parse(last.mid(4)); section && *section > 0) {
                out.Target = TLinkTarget::Kind::Section;
                out.TreeKind = kind;
                out.Number = *section;
            }
            // A known prefix settles the matter even when its number is unusable; such a link
            // stays Nothing and is not tried as a document.
            return out;
        }
    }
    if (const std::optional<qint32> id = DocumentNumbers::parse(last)) {
        out.Target = TLinkTarget::Kind::Document;
        out.Number = *id;
    }
    return out;
}

} // namespace LinkRules
