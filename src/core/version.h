#pragma once

#include <QString>

// The program's version as the windows and the error log show it.
inline const QString ProgramVersion = QStringLiteral("2.5.0");
