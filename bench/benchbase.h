#pragma once

#include <QString>

class QTextStream;
class TDM;

namespace BenchBase {

// Opens the first base described in the program folder's Inf the way the program opens a base on
// a disc (read only, nothing added at start). False, with the reason on `out`, when there is none.
// The caller points the temporary folder somewhere first (TempFolder::setBaseForTests).
bool open(TDM &dm, const QString &folder, QTextStream &out);

} // namespace BenchBase
