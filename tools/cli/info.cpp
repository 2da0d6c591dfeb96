// tovira-cli info: the base's description and information record.

#include "cli.h"
#include "commands.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

// Prints the same nine facts either as one JSON object or as lines of a name and a value. They
// come from the loaded description, the data module and the information record that runOnBase has
// filled, so no query is made here.
int runInfo(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!arguments.isEmpty()) {
        return fail(QStringLiteral("info takes no further arguments"), 2);
    }
    return runOnBase(parser, [](OpenBase &base) {
        const TBaseInfo &info = base.info;
        // The --base value may be relative, so the path is made absolute to mean the same outside
        // the current folder.
        const QString descriptionFile = QFileInfo(base.descriptionFile).absoluteFilePath();
        QTextStream out(stdout);
        if (base.options.json) {
            // QJsonObject keeps its keys sorted, so the order written here does not show in the
            // output. A missing date becomes an empty string, and its key stays present.
            QJsonObject o {{QStringLiteral("name"), base.description.description.name},
                           {QStringLiteral("id"), base.description.identification.id},
                           {QStringLiteral("description"), descriptionFile},
                           {QStringLiteral("main"), base.dm.mainFile()},
                           {QStringLiteral("documents"), info.DocumentCount},
                           {QStringLiteral("dateActual"), dateText(info.DateActual)},
                           {QStringLiteral("dateModified"), dateText(info.DateMod)},
                           {QStringLiteral("lastBlock"), qint64(info.LastBlock)},
                           {QStringLiteral("dbVersion"), info.DbVersion}};
            out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        } else {
            // Here the order of the lines is the order of the code. A missing date leaves nothing
            // after the colon.
            out << "name: " << base.description.description.name << "\n"
                << "id: " << base.description.identification.id << "\n"
                << "description: " << descriptionFile << "\n"
                << "main: " << base.dm.mainFile() << "\n"
                << "documents: " << info.DocumentCount << "\n"
                << "date actual: " << dateText(info.DateActual) << "\n"
                << "date modified: " << dateText(info.DateMod) << "\n"
                << "last block: " << info.LastBlock << "\n"
                << "db version: " << info.DbVersion << "\n";
        }
        return 0;
    });
}
