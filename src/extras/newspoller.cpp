#include "newspoller.h"

#include "pluginhost.h"

TNewsPoller::TNewsPoller(TCall call, QObject *parent)
    : QObject(parent)
    , m_call(std::move(call))
{
    m_timer.setInterval(InitialInterval);
    connect(&m_timer, &QTimer::timeout, this, &TNewsPoller::tick);
}

void TNewsPoller::takeInterval()
{
    int minutes = 0;
    if (m_call(TNewsPlugin::GetInterval, &minutes) == TNewsPlugin::Done) {
        // An interval of 0 would make a timer that fires at every pass of the event loop: the
        // library would be asked for news without a pause. A minute is the shortest.
        m_timer.setInterval(qMax(1, minutes) * 60000);
    }
}

void TNewsPoller::start()
{
    m_timer.stop();
    takeInterval();
    m_call(TNewsPlugin::GetNews, nullptr);
    m_timer.start();
}

void TNewsPoller::tick()
{
    // Stopped while the library works: a call that runs an event loop of its own must not be
    // entered again by the next tick.
    m_timer.stop();
    if (m_call(TNewsPlugin::GetNews, nullptr) == TNewsPlugin::Done) {
        m_timer.start();
    }
}

void TNewsPoller::execute()
{
    m_call(TNewsPlugin::Execute, nullptr);
    // A new interval restarts a running timer and leaves a stopped one stopped.
    takeInterval();
}
