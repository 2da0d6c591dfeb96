#pragma once

#include "statement.h"

namespace Fb {

// Leaves a statement's cursor closed however the caller leaves, a throw included: the shared
// statements serve many readers in turn, and a cursor left open by one would hold its rows until
// some later reader happens to run the statement again.
class CursorGuard
{
public:
    explicit CursorGuard(Statement &statement)
        : m_statement(statement)
    {
    }
    ~CursorGuard() { m_statement.close(); }
    CursorGuard(const CursorGuard &) = delete;
    CursorGuard &operator=(const CursorGuard &) = delete;

private:
    Statement &m_statement;
};

} // namespace Fb
