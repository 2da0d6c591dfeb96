#pragma once

#include <QString>
#include <QStringList>

// What Firebird's own validation (`gfix -v -full`) says of every database file of a base.
struct TBaseValidation
{
    int Files = 0;
    // Pages the engine allocated and then lost track of: space lost, no data.
    int Warnings = 0;
    // One entry per file that failed, with what gfix printed.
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
