/*
 * Builds the exception text and decides from the stored codes whether a failure means the
 * connection is gone.
 */
#include "fberror.h"

namespace Fb {

// A lone non-zero code also becomes the list, so isLostConnection() sees it; code 0 with no list
// leaves it empty.
Error::Error(const QString &message, long code, const QString &context, const QList<long> &allCodes)
    : std::runtime_error((context.isEmpty() ? message : context + QStringLiteral(": ") + message).toStdString())
    , m_message(message)
    , m_code(code)
    , m_context(context)
    , m_codes(allCodes.isEmpty() && code != 0 ? QList<long> {code} : allCodes)
{
}

bool Error::isLostConnection() const
{
    for (long code : m_codes) {
        switch (code) {
        case Code::NetworkError:
        case Code::LostDbConnection:
        case Code::AttachmentShutdown:
        case Code::NetReadError:
        case Code::NetWriteError:
        case Code::ConnectionLost:
        case Code::Shutdown:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace Fb
