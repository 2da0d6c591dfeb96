// tovira-cli tree KIND [SECTION]: the sections of a tree, the top level or those below a section.

#include "cli.h"
#include "commands.h"

#include <navigation/sectionsource.h>
#include <schema/sectionkinds.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

int runTree(const QCommandLineParser &parser, const QStringList &arguments)
{
    int kind = -1;
    // Below zero means that no section was given and the top level is wanted. A typed section has
    // to be 0 or more, so -1 cannot be asked for by hand.
    int section = -1;
    bool ok = arguments.size() == 1 || arguments.size() == 2;
    if (ok) {
        kind = arguments.at(0).toInt(&ok);
    }
    if (ok && arguments.size() == 2) {
        section = arguments.at(1).toInt(&ok);
        ok = ok && section >= 0;
    }
    // ok is tested first because toInt leaves 0 in kind for text that is no number, and 0 is a
    // kind with a tree.
    if (!ok || SectionKind::treeTable(kind).isEmpty()) {
        return fail(QStringLiteral("tree takes a kind with a tree (0, 1, 2, 3, 5, 6, 7, 8, 13, 14 or 16) and optionally a section "
                                   "number (0 or more); see --help"),
                    2);
    }
    return runOnBase(parser, [kind, section](OpenBase &base) {
        TSectionSource source(base.dm);
        QList<TSectionNode> nodes;
        QString caption;
        if (section < 0) {
            nodes = source.topLevel(kind, true, false);
        } else {
            const std::optional<TSectionNode> parent = source.section(kind, section);
            // A well-formed number that names no section exits with 1, unlike the 2 for bad
            // arguments. A section that exists but has nothing below it gives an empty list and 0.
            if (!parent) {
                return fail(QStringLiteral("kind %1 has no section %2").arg(kind).arg(section), 1);
            }
            caption = parent->Rec.Name.trimmed();
            nodes = source.children(kind, section, caption, true);
        }
        QTextStream out(stdout);
        QJsonArray rows;
        // The cut is made at the last " [", so with documents counted "Acts [old] [12]" becomes
        // "Acts [old]". With a count of 0 the caption is kept whole, since a bracket at its end is
        // then part of the name. A caption without " [" also stays whole, because left() with -1
        // returns all of it.
        for (const TSectionNode &node : std::as_const(nodes)) {
            // The tree's caption, less the count it carries: the count has its own column.
            const QString name = node.Rec.DocCount > 0 && node.Caption.endsWith(QLatin1Char(']'))
                ? node.Caption.left(node.Caption.lastIndexOf(QStringLiteral(" ["))).trimmed()
                : node.Caption.trimmed();
            if (base.options.json) {
                rows.append(QJsonObject {{QStringLiteral("id"), node.Rec.Id},
                                         {QStringLiteral("name"), name},
                                         {QStringLiteral("documents"), node.Rec.DocCount},
                                         {QStringLiteral("sections"), node.ItemsCount}});
            } else {
                out << node.Rec.Id << '\t' << node.Rec.DocCount << '\t' << node.ItemsCount << '\t' << name << "\n";
            }
        }
        if (base.options.json) {
            QJsonObject tree {{QStringLiteral("kind"), kind}, {QStringLiteral("sections"), rows}};
            // The keys "section" and "name" are there only when a section was asked for; the top
            // level has neither.
            if (section >= 0) {
                tree.insert(QStringLiteral("section"), section);
                tree.insert(QStringLiteral("name"), caption);
            }
            out << QJsonDocument(tree).toJson(QJsonDocument::Indented);
        }
        return 0;
    });
}
