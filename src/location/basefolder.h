#pragma once

#include "basedescription.h"

#include <fb/attachment.h>

#include <QString>

// The folder of a movable base (a description whose main location begins with "#"): the folder
// text, always "#" + folder + separator, and the three file names. The folder may be a local or
// network-mounted folder, or a Firebird server location "#host:/path/" (or "#host/port:/path/").
class BaseFolder
{
public:
    // From a description; a main location without ".dat" gives "#" + currentDir + "/Data/" and the
    // default names.
    void initFrom(const TXMLBASEINFOType &description, const QString &currentDir);

    void setFolder(const QString &text);
    QString folder() const { return m_folder; }
    QChar separator() const { return m_separator; }
    QString mainLocation() const { return m_folder + m_main; }
    QString textsLocation() const { return m_folder + m_texts; }
    QString indexLocation() const { return m_folder + m_index; }

    // Opens and closes each of the three databases for real; false with the reason in *error.
    static bool TestConnection(const QString &programFolder, const QString &main, const QString &texts, const QString &index,
                               const Fb::ConnectParams &params, QString *error = nullptr);

private:
    QString m_folder = QStringLiteral("#");
    QChar m_separator = QLatin1Char('/');
    QString m_main = QStringLiteral("tv_main.dat");
    QString m_texts = QStringLiteral("tv_second.dat");
    QString m_index = QStringLiteral("tv_index.dat");
};
