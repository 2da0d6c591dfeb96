#pragma once

#include <utility>

namespace Firebird {
class IAttachment;
class IBlob;
class IDisposable;
class IReferenceCounted;
class IResultSet;
class IService;
class IStatement;
class ITransaction;
}

namespace Fb::detail {

// How each kind of client interface is let go. What lives on the server (a statement, a cursor, a
// blob, a transaction, a connection, a service) is freed, closed, cancelled, rolled back or
// detached, which releases the interface when it succeeds; only when that fails (the connection is
// gone) is the reference dropped alone. Builders are disposed, everything else is released.
void endHandle(Firebird::IStatement *statement);
void endHandle(Firebird::IResultSet *cursor);
void endHandle(Firebird::IBlob *blob);
void endHandle(Firebird::ITransaction *transaction);
void endHandle(Firebird::IAttachment *attachment);
void endHandle(Firebird::IService *service);
void endHandle(Firebird::IDisposable *disposable);
void endHandle(Firebird::IReferenceCounted *counted);
void releaseHandle(Firebird::IReferenceCounted *counted);

// Owns one client interface and lets it go the way its kind wants (see endHandle) when it is
// reset or goes out of scope, so no path, thrown or not, leaks it.
template<typename T>
class Handle
{
public:
    Handle() = default;
    explicit Handle(T *interface)
        : m_interface(interface)
    {
    }
    ~Handle() { reset(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    Handle(Handle &&other) noexcept
        : m_interface(std::exchange(other.m_interface, nullptr))
    {
    }
    Handle &operator=(Handle &&other) noexcept
    {
        if (this != &other) {
            reset(std::exchange(other.m_interface, nullptr));
        }
        return *this;
    }

    T *get() const { return m_interface; }
    T *operator->() const { return m_interface; }
    explicit operator bool() const { return m_interface != nullptr; }

    // Lets the held interface go and holds `interface` instead.
    void reset(T *interface = nullptr)
    {
        if (T *old = std::exchange(m_interface, interface)) {
            endHandle(old);
        }
    }
    // The interface ended itself (a successful free, close, commit or detach releases it).
    void ended() { m_interface = nullptr; }
    // Drops the reference without ending the interface: for when ending it has just failed.
    void drop()
    {
        if (T *old = std::exchange(m_interface, nullptr)) {
            releaseHandle(old);
        }
    }

private:
    T *m_interface = nullptr;
};

} // namespace Fb::detail
