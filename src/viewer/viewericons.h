#pragma once

#include <QIcon>

// The pictures of the viewer's buttons and of the document status, drawn at run time so that they
// follow the screen's scale. The buttons' pictures are drawn when painted, in the colours of the
// palette then in force: light lines on a dark theme, dark ones on a light theme.
namespace ViewerIcons {

QIcon button(const QString &name);
// 0 in force, 2 lost force, 3 not yet in force.
// `size` in the window's pixels; the picture has `pixelRatio` device pixels to each.
QPixmap status(int status, int size, qreal pixelRatio = 1.0);

} // namespace ViewerIcons
