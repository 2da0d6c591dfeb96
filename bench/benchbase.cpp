/*
 * Takes the base's three locations from the first description loaded and sets folder, drive kind
 * and locations on the data module before opening its databases.
 */
#include "benchbase.h"

#include <data/tdm.h>
#include <location/baselist.h>

#include <QTextStream>

namespace BenchBase {

bool open(TDM &dm, const QString &folder, QTextStream &out)
{
    const QList<BaseListItem> bases = BaseList::load(folder + QStringLiteral("/Inf"), false);
    // Checked before dm is touched, so a false return leaves it unchanged.
    if (bases.isEmpty()) {
        out << "no base description in " << folder << "/Inf\n";
        return false;
    }
    const TXMLBASEINFOType &description = bases.first().description;
    dm.setProgramFolder(folder);
    dm.setDriveKind(DriveKind::CD);
    dm.setBaseLocations(description.location.main, description.location.second, description.location.index);
    dm.OpenDatabases();
    return true;
}

} // namespace BenchBase
