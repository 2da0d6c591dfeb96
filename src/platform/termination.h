#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread, so that a session logout
// or `kill` closes the program in order (databases detached, temporary files removed). The
// database client installs handlers of its own for SIGINT and SIGTERM at the first attach, which
// shut its engine down on a thread of their own and then pass the signal on to a handler already in
// place: install this before the first attach, and again after it to take the signals back.
// install() may be called any number of times.
class TerminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;
    void install();

Q_SIGNALS:
    void terminationRequested();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
