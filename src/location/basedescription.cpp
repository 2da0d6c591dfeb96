/*
 * Turns base descriptions from XML into structs and back, finds the usable ones in a folder, and
 * resolves the locations they hold. Loading passes a size-limited file read to the parser; both
 * steps report failure by throwing std::runtime_error, which the folder scan catches file by file.
 * Writing goes through serialization and reports failure by its return value. Parser and
 * serializer must stay matched: the line ends added to INFO and the escapes made in values are
 * what parsing undoes.
 */
#include "basedescription.h"

#include <core/errorlog.h>
#include <core/regularfile.h>

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

// A value as text content that reads back as it is: "]]>" may not stand in content, and a carriage
// return written as it is would read back as a line feed. Other values keep the bytes they always had.
QString escaped(const QString &value)
{
    QString out = value;
    // The ampersand goes first, or it would escape the entities made below: "a<b" must give
    // "a&lt;b", not "a&amp;lt;b".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1String("]]>"), QLatin1String("]]&gt;"));
    out.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return out;
}

// Reads the text children of one group element into the matching fields; unknown elements are skipped.
template<typename Assign>
void readGroup(QXmlStreamReader &xml, Assign assign)
{
    // The loop ends at the group's own end tag, which leaves the reader ready for the next group.
    // Each child is consumed whole, nested elements included, and a repeated child overwrites the
    // earlier value.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        assign(name, text);
    }
}

} // namespace

TXMLBASEINFOType TXMLBASEINFOType::parse(const QByteArray &xml)
{
    TXMLBASEINFOType result;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("BASEINFO")) {
        throw std::runtime_error("not a base description (the root element is not BASEINFO)");
    }
    // Kept as text until the whole document is read, so that a missing LEVEL fails the number
    // conversion instead of passing as 0.
    QString levelText;
    while (reader.readNextStartElement()) {
        const auto group = reader.name();
        if (group == QLatin1String("IDENTIFICATION")) {
            readGroup(reader, [&](const QString &n, const QString &t) {
                if (n == QLatin1String("ID")) {
                    result.identification.id = t;
                } else if (n == QLatin1String("LEVEL")) {
                    levelText = t;
                }
            });
        } else if (group == QLatin1String("DESCRIPTION")) {
            readGroup(reader, [&](const QString &n, const QString &t) {
                if (n == QLatin1String("NAME")) {
                    result.description.name = t;
                } else if (n == QLatin1String("INFO")) {
                    // The reader has made every line end of the file a line feed; a carriage
                    // return left is one the file wrote as a reference and is kept.
                    QString info = t;
                    // Takes off the one line end that serialize() adds after the last line: "a\nb"
                    // is written as "a\r\nb\r\n", read as "a\nb\n" and cut back to "a\nb". Only
                    // one is removed, so blank lines at the end of the text survive.
                    if (info.endsWith(QLatin1Char('\n'))) {
                        info.chop(1);
                    }
                    result.description.info = info;
                }
            });
        } else if (group == QLatin1String("LOCATION")) {
            readGroup(reader, [&](const QString &n, const QString &t) {
                if (n == QLatin1String("MAIN")) {
                    result.location.main = t;
                } else if (n == QLatin1String("SECOND")) {
                    result.location.second = t;
                } else if (n == QLatin1String("INDEX")) {
                    result.location.index = t;
                }
            });
        } else if (group == QLatin1String("UPDATING")) {
            readGroup(reader, [&](const QString &n, const QString &t) {
                if (n == QLatin1String("PREFIX")) {
                    result.updating.prefix = t;
                } else if (n == QLatin1String("PUBLICKEY")) {
                    result.updating.publicKey = t.trimmed();
                }
            });
        } else {
            reader.skipCurrentElement();
        }
    }
    // The loops above stop on a parse error just as they do at an end tag, so only this check
    // keeps a half-filled result from being returned.
    if (reader.hasError()) {
        throw std::runtime_error((QStringLiteral("malformed base description: ") + reader.errorString()).toStdString());
    }
    bool ok = false;
    result.identification.level = levelText.trimmed().toInt(&ok);
    if (!ok) {
        throw std::runtime_error("the base description has no valid LEVEL");
    }
    return result;
}

TXMLBASEINFOType TXMLBASEINFOType::load(const QString &path)
{
    // A description is a few hundred bytes; whatever else lies under its name is not read.
    constexpr qint64 MaxDescriptionSize = 1024 * 1024;
    QString error;
    const std::optional<QByteArray> xml = RegularFile::read(path, MaxDescriptionSize, &error);
    if (!xml) {
        throw std::runtime_error(error.toStdString());
    }
    return parse(*xml);
}

QByteArray TXMLBASEINFOType::serialize() const
{
    QString info;
    // Splitting an empty text would still yield one empty line and put a line end into INFO, so an
    // empty text is left out here.
    if (!description.info.isEmpty()) {
        const QStringList lines = description.info.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            info += escaped(line) + QLatin1String("\r\n");
        }
    }
    const QString text = QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        + QLatin1String("<BASEINFO><IDENTIFICATION><ID>") + escaped(identification.id) + QLatin1String("</ID><LEVEL>")
        + QString::number(identification.level) + QLatin1String("</LEVEL></IDENTIFICATION>")
        + QLatin1String("<DESCRIPTION><NAME>") + escaped(description.name) + QLatin1String("</NAME><INFO>") + info
        + QLatin1String("</INFO></DESCRIPTION>") + QLatin1String("<LOCATION><MAIN>") + escaped(location.main)
        + QLatin1String("</MAIN><SECOND>") + escaped(location.second) + QLatin1String("</SECOND><INDEX>")
        + escaped(location.index) + QLatin1String("</INDEX></LOCATION>") + QLatin1String("<UPDATING><PREFIX>")
        + escaped(updating.prefix) + QLatin1String("</PREFIX>")
        + (updating.publicKey.isEmpty() ? QString() : QLatin1String("<PUBLICKEY>") + escaped(updating.publicKey) + QLatin1String("</PUBLICKEY>"))
        + QLatin1String("</UPDATING></BASEINFO>");
    QByteArray out;
    // escaped() has turned every carriage return inside a value into a reference, so the pairs
    // found here come only from the lines of INFO. An INFO of two lines gives three lines of
    // output.
    const QStringList lines = text.split(QLatin1String("\r\n"));
    // The text ends with the element after INFO, so splitting yields no empty tail to skip.
    for (const QString &line : lines) {
        out += line.toUtf8() + "\r\n";
    }
    return out;
}

bool TXMLBASEINFOType::write(const QString &path, QString *error) const
{
    QSaveFile file(path);
    const QByteArray bytes = serialize();
    // QSaveFile collects the bytes in a temporary file and replaces the target only in commit(). A
    // failed open, a short write or a failed commit therefore leaves the existing description as
    // it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        }
        return false;
    }
    return true;
}

QStringList TXMLBASEINFOType::scan(const QString &folder, bool fromCd)
{
    QStringList found;
    const QDir dir(folder);
    // Hidden and system files are listed too, and the order by name carries over into the result.
    const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : files) {
        if (fromCd && name.toLower().contains(QLatin1String("net"))) {
            continue;
        }
        // Caught for each file, so one damaged description doesn't end the scan. A file that loads
        // but has an empty ID is left out without a log entry.
        try {
            if (!load(dir.filePath(name)).identification.id.isEmpty()) {
                found << dir.filePath(name);
            }
        } catch (const std::exception &e) {
            // Not offered; a damaged description should not vanish without a word.
            ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("TXMLBASEINFOType::scan ") + name);
        }
    }
    return found;
}

namespace BaseLocation {

QString resolve(const QString &programFolder, const QString &location)
{
    // Only the first "#" is dropped, and the rest stays as written, backslashes included:
    // "#host:/db.dat" gives "host:/db.dat". Without it, "Data\tv_main.dat" under "/opt/app" gives
    // "/opt/app/Data/tv_main.dat".
    if (location.startsWith(QLatin1Char('#'))) {
        return location.mid(1);
    }
    QString relative = location;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return programFolder + QLatin1Char('/') + relative;
}

} // namespace BaseLocation
