/*
 * Keeps searches in QSettings: named templates as subgroups of one group and the last search in a
 * group of its own, both through the same write and read. A template's group is derived from its
 * trimmed name, so saving, loading and removing must trim alike; the readable name is stored
 * inside the group, where templateNames finds it. write and read mirror each other key by key, so
 * a key or encoding changed in one must change in the other. The search type and language are
 * single values outside these groups.
 */
#include "searchstore.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QSettings>

namespace {

const QString s_templates = QStringLiteral("Template");
const QString s_last = QStringLiteral("LastSearch");
const QString s_nameValue = QStringLiteral("Name");

QString joinIds(const QList<qint32> &ids)
{
    QStringList parts;
    for (const qint32 id : ids) {
        parts << QString::number(id);
    }
    return parts.join(QStringLiteral(", "));
}

// Parts that are not numbers, not positive or already seen are dropped: "5, x, 5, -1, 7" gives 5
// and 7.
QList<qint32> splitIds(const QString &text)
{
    QList<qint32> ids;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 id = part.trimmed().toInt(&ok);
        if (ok && id > 0 && !ids.contains(id)) {
            ids << id;
        }
    }
    return ids;
}

} // namespace

// The settings object belongs to the caller and must outlive the store.
TSearchStore::TSearchStore(QSettings &settings)
    : m_settings(settings)
{
}

// The digest is taken from the exact bytes of the name, so names that differ only in case get
// separate groups.
QString TSearchStore::templateGroup(const QString &name)
{
    // Keys of the Windows registry ignore case and are limited in length; a digest is neither.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    return s_templates + QStringLiteral("/T") + QString::fromLatin1(digest);
}

QStringList TSearchStore::templateNames() const
{
    QStringList names;
    // The open group is state of the shared settings object: without the matching endGroup, later
    // keys would land under this prefix.
    m_settings.beginGroup(s_templates);
    for (const QString &key : m_settings.childGroups()) {
        const QString name = m_settings.value(key + QLatin1Char('/') + s_nameValue).toString();
        if (!name.isEmpty()) {
            names << name;
        }
    }
    m_settings.endGroup();
    QCollator collator;
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return names;
}

bool TSearchStore::saveTemplate(const QString &name, const TExSearchOptions &options)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return false;
    }
    // A template already saved under this name is replaced.
    write(templateGroup(trimmed), options, trimmed);
    return true;
}

std::optional<TExSearchOptions> TSearchStore::loadTemplate(const QString &name) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    return read(templateGroup(trimmed));
}

bool TSearchStore::removeTemplate(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return false;
    }
    const QString group = templateGroup(trimmed);
    // A group that does not exist reads as an empty name, which never equals the non-empty trimmed
    // one, so removing an unknown template returns false.
    if (m_settings.value(group + QLatin1Char('/') + s_nameValue).toString() != trimmed) {
        return false;
    }
    m_settings.remove(group);
    m_settings.sync();
    return true;
}

void TSearchStore::saveLast(const TExSearchOptions &options)
{
    write(s_last, options, QString());
}

std::optional<TExSearchOptions> TSearchStore::loadLast() const
{
    return read(s_last);
}

// The first call stores the default, which is why the method is not const. A stored number other
// than 0 reads as 1; a text that is no number counts as 0.
int TSearchStore::searchType()
{
    if (!m_settings.contains(QStringLiteral("SearchType"))) {
        m_settings.setValue(QStringLiteral("SearchType"), 1);
    }
    return m_settings.value(QStringLiteral("SearchType"), 1).toInt() == 0 ? 0 : 1;
}

void TSearchStore::setSearchType(int type)
{
    m_settings.setValue(QStringLiteral("SearchType"), type == 0 ? 0 : 1);
}

int TSearchStore::searchLanguage(int interfaceLanguage) const
{
    // Unlike the search type, the default is not stored, so it follows the interface language
    // until setSearchLanguage is called.
    const int fallback = interfaceLanguage == 1 ? 0 : 1;
    return m_settings.value(QStringLiteral("SearchLang"), fallback).toInt() == 0 ? 0 : 1;
}

void TSearchStore::setSearchLanguage(int language)
{
    m_settings.setValue(QStringLiteral("SearchLang"), language == 0 ? 0 : 1);
}

// One value per control of the window, named as the control; empty texts, unchecked trees and
// dates not set are not written.
void TSearchStore::write(const QString &group, const TExSearchOptions &options, const QString &name)
{
    const TSearchConditions &c = options.Conditions;
    // Empty values are skipped below, so without this removal a number or date of the previous
    // search would stay in the group and come back on loading.
    m_settings.remove(group);
    m_settings.beginGroup(group);
    if (!name.isEmpty()) {
        m_settings.setValue(s_nameValue, name);
    }
    const auto text = [this](const char *key, const QString &value) {
        if (!value.isEmpty()) {
            m_settings.setValue(QLatin1String(key), value);
        }
    };
    const auto date = [this](const char *key, const QDate &value) {
        if (value.isValid()) {
            m_settings.setValue(QLatin1String(key), value.toString(Qt::ISODate));
        }
    };
    text("cbName", options.TitleWords);
    m_settings.setValue(QStringLiteral("cbNameType"), options.TitleMode);
    text("cbText", options.TextWords);
    // Stored counting from 0: modes 1 and 2 are written as 0 and 1, and read adds the 1 back.
    m_settings.setValue(QStringLiteral("cbTextType"), options.TextMode - 1);
    // The two language flags are opposites; read looks only at rbLangUkr.
    m_settings.setValue(QStringLiteral("rbLangUkr"), options.Language == 4);
    m_settings.setValue(QStringLiteral("rbLanRus"), options.Language != 4);
    // 7 stands for a search within the list shown. The area itself is then not kept and reads back
    // as 0.
    m_settings.setValue(QStringLiteral("cbSearchArea"), options.SubSearch ? 7 : c.Area);
    m_settings.setValue(QStringLiteral("chbChanged"), options.ExcludeAmending);
    text("cbNum", c.RegNumber);
    // Stored inverted: the flag is true when RegNumberInTitles is false.
    m_settings.setValue(QStringLiteral("cbOnlyReg"), !c.RegNumberInTitles);
    date("PickerFrom", c.AdoptedFrom);
    // Tells whether the period has an end; read ignores PickerTo unless this is true.
    m_settings.setValue(QStringLiteral("chbDate"), c.AdoptedTo.isValid());
    date("PickerTo", c.AdoptedTo);
    text("DocTypeTree", joinIds(c.DocTypeIds));
    text("AuthorsTree", joinIds(c.AuthorIds));
    date("MUPickerFrom", c.MuFrom);
    m_settings.setValue(QStringLiteral("chbMUDate"), c.MuTo.isValid());
    date("MUPickerTo", c.MuTo);
    text("cbMUNum", c.MuNumber);
    m_settings.setValue(QStringLiteral("rgStatus"), c.Status);
    m_settings.setValue(QStringLiteral("rgType"), c.Special);
    m_settings.endGroup();
    m_settings.sync();
}

// The captions of the checked types and publishers are not stored, so DocTypeNames and AuthorNames
// come back empty and the caller must fill them when it needs them.
std::optional<TExSearchOptions> TSearchStore::read(const QString &group) const
{
    m_settings.beginGroup(group);
    // write stores the modes and flags even for an empty search, so a group without keys was never
    // saved. The result is used only after endGroup, to keep a single way out of the open group.
    const bool exists = !m_settings.childKeys().isEmpty();
    TExSearchOptions options;
    TSearchConditions &c = options.Conditions;
    // A value out of range falls back to the low end, not to the nearest bound: 9 for a range of 0
    // to 3 gives 0, as does a missing value.
    const auto integer = [this](const char *key, int low, int high) {
        const int value = m_settings.value(QLatin1String(key), low).toInt();
        return value < low || value > high ? low : value;
    };
    // A missing or malformed date gives an invalid QDate, which the conditions take as not set.
    const auto date = [this](const char *key) { return QDate::fromString(m_settings.value(QLatin1String(key)).toString(), Qt::ISODate); };
    options.TitleWords = m_settings.value(QStringLiteral("cbName")).toString();
    options.TitleMode = integer("cbNameType", 0, 2);
    options.TextWords = m_settings.value(QStringLiteral("cbText")).toString();
    options.TextMode = integer("cbTextType", 0, 1) + 1;
    options.Language = m_settings.value(QStringLiteral("rbLangUkr"), false).toBool() ? 4 : 5;
    const int area = integer("cbSearchArea", 0, 7);
    options.SubSearch = area == 7;
    c.Area = area == 7 ? 0 : area;
    options.ExcludeAmending = m_settings.value(QStringLiteral("chbChanged"), false).toBool();
    c.RegNumber = m_settings.value(QStringLiteral("cbNum")).toString();
    c.RegNumberInTitles = !m_settings.value(QStringLiteral("cbOnlyReg"), false).toBool();
    c.AdoptedFrom = date("PickerFrom");
    c.AdoptedTo = m_settings.value(QStringLiteral("chbDate"), false).toBool() ? date("PickerTo") : QDate();
    c.DocTypeIds = splitIds(m_settings.value(QStringLiteral("DocTypeTree")).toString());
    c.AuthorIds = splitIds(m_settings.value(QStringLiteral("AuthorsTree")).toString());
    c.MuFrom = date("MUPickerFrom");
    c.MuTo = m_settings.value(QStringLiteral("chbMUDate"), false).toBool() ? date("MUPickerTo") : QDate();
    c.MuNumber = m_settings.value(QStringLiteral("cbMUNum")).toString();
    c.Status = integer("rgStatus", 0, 3);
    c.Special = integer("rgType", 0, 2);
    m_settings.endGroup();
    if (!exists) {
        return std::nullopt;
    }
    return options;
}
