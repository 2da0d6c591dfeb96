#pragma once

#include "searchoptions.h"

#include <QStringList>

#include <optional>

class QSettings;

// The search window's stored state: named templates and the last search (whole snapshots of the
// window's conditions, one value per control), the form's width and the title language.
//
// A template's name is data, never a key path: each template lives under "Template/" and a key
// made from a digest of its name, and keeps its name as a value. A name holding "/" or "\" thus
// stays one template, and no name reaches another template's key or the group itself.
class TSearchStore
{
public:
    explicit TSearchStore(QSettings &settings);

    // Template names in the order of the collation of the running locale.
    QStringList templateNames() const;
    // False, storing nothing, for a name that is empty once trimmed.
    bool saveTemplate(const QString &name, const TExSearchOptions &options);
    std::optional<TExSearchOptions> loadTemplate(const QString &name) const;
    // False for an empty name and for a name no template has; only that template goes.
    bool removeTemplate(const QString &name);

    void saveLast(const TExSearchOptions &options);
    std::optional<TExSearchOptions> loadLast() const;

    // "SearchType": 1 the standard form, 0 the extended one; missing: 1 is written and used.
    int searchType();
    void setSearchType(int type);
    // "SearchLang": the title language, 0 Ukrainian, 1 Russian; missing: Ukrainian under the
    // Ukrainian interface, Russian otherwise.
    int searchLanguage(int interfaceLanguage) const;
    void setSearchLanguage(int language);

private:
    static QString templateGroup(const QString &name);
    void write(const QString &group, const TExSearchOptions &options, const QString &name);
    std::optional<TExSearchOptions> read(const QString &group) const;

    QSettings &m_settings;
};
