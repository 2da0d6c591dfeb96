#pragma once

#include <QString>

// The names of the user running the program and of the computer, as the base records them.
namespace Platform {

// The login name of the user running the program (at most 253 characters).
QString userName();
QString computerName();

} // namespace Platform
