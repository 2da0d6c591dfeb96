#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler is written to the error log
// and the program goes on with the next event, without a message box.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // "ClassName.objectName" of the object that was handling the event.
    static QString sourceOf(const QObject *receiver);
};
