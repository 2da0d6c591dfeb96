#include "displayloss.h"

#include <QString>
#include <QtGlobal>

#include <utility>

#include <unistd.h>

namespace DisplayLoss {

namespace {

QtMessageHandler s_previous = nullptr;
std::function<void()> s_closeInOrder;

// Qt says so just before its exit(1); there is no other hook for the moment.
void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_previous) {
        s_previous(type, context, message);
    }
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) {
        if (auto close = std::exchange(s_closeInOrder, nullptr)) {
            close();
        }
        ::_exit(1);
    }
}

} // namespace

void install(std::function<void()> closeInOrder)
{
    s_closeInOrder = std::move(closeInOrder);
    s_previous = qInstallMessageHandler(onMessage);
}

} // namespace DisplayLoss
