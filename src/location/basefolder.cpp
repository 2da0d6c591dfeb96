/*
 * Splits the locations of a description into one folder and three file names, lets the folder be
 * replaced, and tests whether the resulting databases open. The folder is taken from the main
 * location alone; the other two locations contribute just their file names.
 */
#include "basefolder.h"

#include <fb/fberror.h>

namespace {

// The later of the two kinds of separator, or -1 when there is neither, so that adding 1 then
// gives the start of the text.
qsizetype lastSeparator(const QString &location)
{
    return qMax(location.lastIndexOf(QLatin1Char('/')), location.lastIndexOf(QLatin1Char('\\')));
}

// "#C:\Base\TV_Main.DAT" gives "tv_main.dat"; a location without ".dat" names no file and gives
// the fallback.
QString fileNamePart(const QString &location, const QString &fallback)
{
    if (!location.contains(QLatin1String(".dat"), Qt::CaseInsensitive)) {
        return fallback;
    }
    return location.mid(lastSeparator(location) + 1).toLower();
}

} // namespace

void BaseFolder::initFrom(const TXMLBASEINFOType &description, const QString &currentDir)
{
    const QString main = description.location.main;
    m_separator = main.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    m_main = fileNamePart(main, QStringLiteral("tv_main.dat"));
    m_texts = fileNamePart(description.location.second, QStringLiteral("tv_second.dat"));
    m_index = fileNamePart(description.location.index, QStringLiteral("tv_index.dat"));
    // A bare "tv_main.dat" has no folder part and takes the default folder below, but keeps its
    // file name.
    if (main.contains(QLatin1String(".dat"), Qt::CaseInsensitive) && lastSeparator(main) >= 0) {
        m_folder = main.left(lastSeparator(main) + 1);
        if (!m_folder.startsWith(QLatin1Char('#'))) {
            m_folder.prepend(QLatin1Char('#'));
        }
    } else {
        // Must match the slashes of the folder built next, since setFolder() appends this
        // separator.
        m_separator = QLatin1Char('/');
        m_folder = QLatin1Char('#') + currentDir + QStringLiteral("/Data/");
    }
}

// "host:/data" becomes "#host:/data/". The file names stay, so the three locations move together.
void BaseFolder::setFolder(const QString &text)
{
    QString folder = text.trimmed();
    if (!folder.startsWith(QLatin1Char('#'))) {
        folder.prepend(QLatin1Char('#'));
    }
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) {
        folder += m_separator;
    }
    m_folder = folder;
}

bool BaseFolder::TestConnection(const QString &programFolder, const QString &main, const QString &texts, const QString &index,
                                const Fb::ConnectParams &params, QString *error)
{
    // Stops at the first database that fails, so the error tells of that one alone.
    for (const QString &location : {main, texts, index}) {
        try {
            Fb::Attachment attachment(BaseLocation::resolve(programFolder, location), params);
            attachment.connect();
            attachment.disconnect();
        } catch (const Fb::Error &e) {
            if (error) {
                *error = QString::fromUtf8(e.what());
            }
            return false;
        }
    }
    return true;
}
