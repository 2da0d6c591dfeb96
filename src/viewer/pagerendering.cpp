#include "pagerendering.h"

#include <QByteArray>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include <cstring>

namespace PageRendering {

void setUp(bool withGraphicsCard)
{
    if (withGraphicsCard) {
        return;
    }
    // The views of the pages are Qt Quick items: without the graphics card their scene is drawn
    // by Qt Quick's software renderer, and the engine composes the pages in software.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu")) {
        flags = flags.isEmpty() ? QByteArray("--disable-gpu") : flags + " --disable-gpu";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    // The engine makes an OpenGL context of its own at start whenever the platform offers one,
    // and with it loads the driver, even when no page will use it. Told there is none, it does
    // not. The user's own choice of integration stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
}

bool askedForGraphicsCard(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gpu") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace PageRendering
