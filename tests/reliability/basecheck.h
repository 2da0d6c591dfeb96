#pragma once

#include <QString>
#include <QStringList>

// What Firebird's own validation (`gfix -v -full`) says of every database file of a base.
struct TBaseValidation
{
    int Files = 0;
    // Pages the engine allocated and then lost track of: space lost, no data.
    int Warnings = 0;
    // Files that failed at first and passed once swept (`gfix -sweep`), with what gfix printed
    // first. A process killed while it wrote leaves record versions of its transaction, which never
    // committed, sometimes without their index entries; validation counts these as index errors
    // until the versions are collected as garbage. Data that was committed is never among them: a
    // sweep does not rebuild an index, so a missing entry of a live record would stay.
    QStringList Swept;
    // One entry per file that failed, swept or not, with what gfix printed.
    QStringList Failures;

    bool passed() const { return Failures.isEmpty(); }
};

namespace BaseCheck {

// The gfix program; empty when it is not installed.
QString gfixProgram();
// Validates every database file below the folder (*.dat in any letter case). Nothing may have the
// files open but the engine's lock folder, which this process shares.
TBaseValidation validate(const QString &folder);

} // namespace BaseCheck
