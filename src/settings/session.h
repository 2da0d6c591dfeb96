#pragma once

#include <QList>
#include <QRect>
#include <QString>

class TSettings;

// The document windows of the last run, kept when the option "RestoreSession" is on. They belong to
// the base they were open on: another base's numbers name other documents.
struct TSessionWindow
{
    qint32 Id = 0;
    bool Card = false;      // the document's card rather than its text
    QRect Geometry;         // within the document area, while not maximised
    bool Maximized = true;
    bool Active = false;
};

namespace Session {
// Saves the windows under the base's name (an empty list clears what was kept).
void save(TSettings &settings, const QString &base, const QList<TSessionWindow> &windows);
// The windows kept for the base, in the order they were opened; none for another base.
QList<TSessionWindow> load(TSettings &settings, const QString &base);
} // namespace Session
