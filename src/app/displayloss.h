#pragma once

#include <functional>

// The X server going away under the program. Qt's X11 connection then calls exit(1) from inside
// the event loop: no window closes, the databases stay attached while exit handlers and the
// threads still running (the web engine's, the searches') wind down, which can take the process
// to spinning instead of ending. closeInOrder runs first (the databases detached, temporary files
// removed) and the process then ends at once with status 1.
namespace DisplayLoss {

void install(std::function<void()> closeInOrder);

} // namespace DisplayLoss
