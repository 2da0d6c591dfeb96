#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A base description: the small XML file in "Inf/" that names one set of databases and says where
// its main, texts and index files are.
struct TXMLIDENTIFICATIONType
{
    QString id;
    int level = 0;
};

struct TXMLDESCRIPTIONType
{
    QString name;
    QString info; // lines separated by '\n'
};

struct TXMLLOCATIONType
{
    QString main;
    QString second;
    QString index;
};

struct TXMLUPDATINGType
{
    QString prefix;
    // The publisher's Ed25519 public key in Base64: the block lists of this base's updates must be
    // signed with its secret half. Written only when there is one.
    QString publicKey;
};

struct TXMLBASEINFOType
{
    TXMLIDENTIFICATIONType identification;
    TXMLDESCRIPTIONType description;
    TXMLLOCATIONType location;
    TXMLUPDATINGType updating;

    // Throws std::runtime_error for a missing file, anything but a regular file of at most 1 MiB,
    // malformed XML, another root element, or a missing or non-numeric LEVEL.
    static TXMLBASEINFOType load(const QString &path);
    static TXMLBASEINFOType parse(const QByteArray &xml);

    // The file's exact bytes: UTF-8 without a byte-order mark, one line but for the lines of INFO,
    // every line ended by CR LF.
    QByteArray serialize() const;
    // Writes atomically; false with the reason in *error.
    bool write(const QString &path, QString *error = nullptr) const;

    // The description files of a folder that can be offered: "*.xml" files that load and have a
    // non-empty ID. From a CD, files whose name contains "net" (any case) are left out.
    static QStringList scan(const QString &folder, bool fromCd);
};

namespace BaseLocation {

// Default file names of the three databases of a base.
inline const QString MainFile = QStringLiteral("tv_main.dat");
inline const QString TextsFile = QStringLiteral("tv_second.dat");
inline const QString IndexFile = QStringLiteral("tv_index.dat");

// The database name a location stands for: after "#" the text as it is (a path or "host:/path"),
// anything else a file below the program folder.
QString resolve(const QString &programFolder, const QString &location);

} // namespace BaseLocation
