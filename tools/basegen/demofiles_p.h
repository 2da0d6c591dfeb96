#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace DemoFiles {

// Fonts are only reachable through a QGuiApplication; drawing text without
// one aborts the process.
inline bool canDrawText()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace DemoFiles
