#pragma once

class QMdiSubWindow;

// Ctrl+W and Ctrl+F4 close a document window on every desktop. Qt's window menu gives its close
// command the desktop's own key alone (Ctrl+W on Linux, Ctrl+F4 on Windows); that command gets both.
namespace WindowCloseKeys {

void install(QMdiSubWindow *window);

} // namespace WindowCloseKeys
