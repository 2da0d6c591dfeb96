#pragma once

#include <atomic>
#include <functional>
#include <memory>

class TDM;

// Reads, off the interface thread and on connections of its own, what the first search of a base
// would otherwise wait for: the keys that put search lists in order (TArticleKeys), the title
// forms of the word index, the titles a title search scans (TTitleTexts) and the places of the
// titles a header sort needs (TTitleRanks). Started when a base is opened; a later start, or the
// end of this object, stops a read still under way. It runs at idle priority: on a busy machine
// the user's own work goes first, and a search that comes before it reads what it needs itself.
class TSearchWarmUp
{
public:
    explicit TSearchWarmUp(TDM &dm);
    ~TSearchWarmUp();
    TSearchWarmUp(const TSearchWarmUp &) = delete;
    TSearchWarmUp &operator=(const TSearchWarmUp &) = delete;

    // `done`, if given, is called on the worker thread when the reading has ended.
    void start(std::function<void()> done = {});
    void stop();

private:
    TDM &m_dm;
    std::shared_ptr<std::atomic_bool> m_cancel;
};
