#include "baseopener.h"

#include <data/tdm.h>
#include <fb/fberror.h>
#include <location/basedescription.h>
#include <settings/settings.h>

#include <QDir>
#include <QFileInfo>

BaseOpener::BaseOpener(TDM &dm, TSettings &settings, const QString &descriptionFolder, bool fromCd)
    : m_dm(dm)
    , m_settings(settings)
    , m_folder(descriptionFolder)
    , m_fromCd(fromCd)
{
}

bool BaseOpener::tryOpen(const QString &description)
{
    try {
        const TXMLBASEINFOType info = TXMLBASEINFOType::load(description);
        m_dm.setBaseLocations(info.location.main, info.location.second, info.location.index);
        m_dm.OpenDatabases();
        m_opened = description;
        m_name = info.description.name;
        m_id = info.identification.id;
        return true;
    } catch (const UserDatabaseError &) {
        throw;
    } catch (const std::exception &e) {
        m_error = QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(description), QString::fromUtf8(e.what()));
        return false;
    }
}

BaseOpener::Outcome BaseOpener::open()
{
    const QStringList descriptions = TXMLBASEINFOType::scan(m_folder, m_fromCd);
    if (descriptions.isEmpty()) {
        m_error = QDir::toNativeSeparators(m_folder);
        return Outcome::Failed;
    }
    QString candidate;
    const QString stored = m_settings.ActiveDataBase.isEmpty() ? QString()
                                                               : QFileInfo(m_folder + QLatin1Char('/') + m_settings.ActiveDataBase).absoluteFilePath();
    if (!stored.isEmpty() && descriptions.contains(stored)) {
        candidate = stored;
    } else if (descriptions.size() == 1) {
        candidate = descriptions.first();
    } else if (chooser) {
        candidate = chooser(descriptions, QString());
    }
    for (;;) {
        if (candidate.isEmpty()) {
            return Outcome::Cancelled;
        }
        if (tryOpen(candidate)) {
            m_settings.ActiveDataBase = QFileInfo(candidate).fileName();
            m_settings.SaveSettings();
            return Outcome::Opened;
        }
        m_settings.ActiveDataBase.clear();
        m_settings.SaveSettings();
        if (descriptions.size() == 1 || !chooser) {
            return Outcome::Failed;
        }
        candidate = chooser(descriptions, m_error);
    }
}
