#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The news library's timer: asks the library for its polling interval when the main window is first
// shown, fetches the news then and at every tick, and stops for good once a fetch fails (a missing
// library among others). The calls go through a function so that the poller does not care what
// answers them.
class TNewsPoller : public QObject
{
    Q_OBJECT

public:
    // (mode, minutes out) → result, as TNewsPlugin::CallNewsPlugin.
    using TCall = std::function<int(int mode, int *minutes)>;

    explicit TNewsPoller(TCall call, QObject *parent = nullptr);

    // The interval the timer starts with, before the library names one.
    static constexpr int InitialInterval = 1000;

    // The first showing of the main window.
    void start();
    // The user's "news" command: the library shows its news, then may name a new interval; the
    // timer keeps running or stays stopped as it was.
    void execute();
    // One tick of the timer.
    void tick();

    int interval() const { return m_timer.interval(); }
    bool isActive() const { return m_timer.isActive(); }

private:
    void takeInterval();

    TCall m_call;
    QTimer m_timer;
};
