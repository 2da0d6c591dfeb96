/*
 * Wraps Qt's event delivery in a try block, so a handler that throws costs one event: notify logs
 * the exception under the label built by sourceOf and reports the event as not handled.
 */
#include "application.h"

#include <core/errorlog.h>

#include <QMetaObject>

#include <exception>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

QString TApplication::sourceOf(const QObject *receiver)
{
    if (!receiver) {
        return QStringLiteral("TApplication");
    }
    // An object without a name leaves nothing after the dot, as in "QLabel.".
    return QString::fromLatin1(receiver->metaObject()->className()) + QLatin1Char('.') + receiver->objectName();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ErrorLog::LogException(sourceOf(receiver), QString::fromUtf8(e.what()));
    } catch (...) {
        // Nothing of ours throws anything else; the event's type is all there is to go on.
        ErrorLog::LogException(sourceOf(receiver),
                               QStringLiteral("an exception of an unknown type while handling an event of type %1").arg(int(event->type())));
    }
    return false;
}
