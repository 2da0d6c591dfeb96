#pragma once

#include <QString>

// What the start-up asks of the operating system. Several questions exist only on Windows; here
// they have fixed answers.
namespace Platform {

// The login name of the user running the program (at most 253 characters).
QString userName();
QString computerName();

// The Windows version check always passes here, and the system counts as NT-family (the default
// theme depends on it).
inline bool isSupportedSystem() { return true; }
inline bool isNtFamily() { return true; }

// The old program rewrote the desktop's regional date settings and restarted; here the process
// formats dates itself, so there is nothing to change and the step always passes.
inline bool regionalDateFormatIsUsable() { return true; }

// Windows shipped a runtime library that had to be installed into the system folder; the
// package manager does that here.
inline void ensureRuntimeLibrary() {}

} // namespace Platform
