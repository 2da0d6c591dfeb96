#pragma once

#include <QString>

#include <firebird/Interface.h>

#include <functional>

namespace Fb {

class Error;

namespace detail {

// One status vector for a sequence of client calls. check() turns a recorded failure into
// Fb::Error (with the full formatted text) and resets the vector for the next call.
class Status
{
public:
    explicit Status(std::function<void(const Error &)> onError = {});
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::CheckStatusWrapper *get() { return &m_wrapper; }
    bool failed() const;
    void check(const QString &context);
    // The failure as an exception, without throwing it; resets the vector.
    Error take(const QString &context);

private:
    Firebird::IStatus *m_status;
    Firebird::CheckStatusWrapper m_wrapper;
    std::function<void(const Error &)> m_onError;
};

} // namespace detail
} // namespace Fb
