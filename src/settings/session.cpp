/*
 * Keeps the list of open document windows in the shared settings store, as one group holding the
 * base's name and a numbered array of windows. Saving replaces the whole group, and loading
 * returns windows only when the stored base matches the one asked for.
 */
#include "session.h"

#include "settings.h"

#include <QSettings>

namespace {
const QString s_group = QStringLiteral("Session");
// More would be a damaged file, not a session anybody opened.
constexpr int MaxWindows = 100;
} // namespace

void Session::save(TSettings &settings, const QString &base, const QList<TSessionWindow> &windows)
{
    QSettings &s = settings.store();
    // Clearing first matters when the list shrinks: going from five windows to two would otherwise
    // leave the entries of the other three in the store.
    s.remove(s_group);
    if (windows.isEmpty()) {
        s.sync();
        return;
    }
    s.beginGroup(s_group);
    s.setValue(QStringLiteral("Base"), base);
    s.beginWriteArray(QStringLiteral("Windows"), int(windows.size()));
    for (int i = 0; i < windows.size(); ++i) {
        const TSessionWindow &w = windows.at(i);
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("Id"), w.Id);
        s.setValue(QStringLiteral("Card"), int(w.Card));
        s.setValue(QStringLiteral("Geometry"), w.Geometry);
        s.setValue(QStringLiteral("Maximized"), int(w.Maximized));
        s.setValue(QStringLiteral("Active"), int(w.Active));
    }
    s.endArray();
    s.endGroup();
    s.sync();
}

QList<TSessionWindow> Session::load(TSettings &settings, const QString &base)
{
    QSettings &s = settings.store();
    QList<TSessionWindow> windows;
    s.beginGroup(s_group);
    if (s.value(QStringLiteral("Base")).toString() == base) {
        const int count = qMin(s.beginReadArray(QStringLiteral("Windows")), MaxWindows);
        for (int i = 0; i < count; ++i) {
            s.setArrayIndex(i);
            TSessionWindow w;
            bool ok = false;
            w.Id = s.value(QStringLiteral("Id")).toInt(&ok);
            // An entry without a positive number is skipped alone; the ones after it still load.
            if (!ok || w.Id <= 0) {
                continue;
            }
            w.Card = s.value(QStringLiteral("Card")).toInt() != 0;
            w.Geometry = s.value(QStringLiteral("Geometry")).toRect();
            // A missing value reads as maximised, the same default as in TSessionWindow.
            w.Maximized = s.value(QStringLiteral("Maximized"), 1).toInt() != 0;
            w.Active = s.value(QStringLiteral("Active")).toInt() != 0;
            windows.append(w);
        }
        s.endArray();
    }
    s.endGroup();
    return windows;
}
