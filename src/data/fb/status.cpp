#include "status.h"

#include "environment.h"
#include "fberror.h"

namespace Fb::detail {

Status::Status(std::function<void(const Error &)> onError)
    : m_status(Environment::master()->getStatus())
    , m_wrapper(m_status)
    , m_onError(std::move(onError))
{
}

Status::~Status()
{
    m_status->dispose();
}

bool Status::failed() const
{
    return (const_cast<Firebird::CheckStatusWrapper &>(m_wrapper).getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

Error Status::take(const QString &context)
{
    char buffer[2048];
    Environment::master()->getUtilInterface()->formatStatus(buffer, sizeof(buffer), &m_wrapper);
    // The vector is a sequence of (kind, value) pairs ended by isc_arg_end; strings and numbers
    // take one value each, a counted string two.
    QList<long> codes;
    for (const intptr_t *p = m_wrapper.getErrors(); p && *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_gds) {
            codes.append(static_cast<long>(*p));
        }
        p += kind == isc_arg_cstring ? 2 : 1;
    }
    const long code = codes.isEmpty() ? 0 : codes.first();
    // Firebird formats its messages in the connection's character set; ours are Latin or WIN1251.
    QString text = QString::fromLocal8Bit(buffer).trimmed();
    text.replace(QLatin1Char('\n'), QLatin1String("; "));
    m_wrapper.init();
    return Error(text, code, context, codes);
}

void Status::check(const QString &context)
{
    if (!failed()) {
        return;
    }
    Error error = take(context);
    if (m_onError) {
        m_onError(error);
    }
    throw error;
}

} // namespace Fb::detail
