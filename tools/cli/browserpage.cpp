#include "browserpage.h"

#include <QRegularExpression>

namespace BrowserPage {

QString forBrowser(const QString &page)
{
    // What the viewer puts before the page's own <html>: its declaration and its style.
    static const QRegularExpression leading(QStringLiteral("^\\s*((?:(?:<style\\b[^>]*>.*?</style>|<meta\\b[^>]*>)\\s*)+)"),
                                                  QRegularExpression::CaseInsensitiveOption
                                                      | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression headOpen(QStringLiteral("<head\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression htmlOpen(QStringLiteral("<html\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression headEnd(QStringLiteral("</head\\s*>|<body\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression charset(QStringLiteral("(<meta\\b[^>]*\\bcharset\\s*=\\s*[\"']?)([\\w.:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);

    QString out = page;
    QString moved;
    if (const QRegularExpressionMatch lead = leading.match(out); lead.hasMatch()) {
        moved = lead.captured(1).trimmed();
        out.remove(0, lead.capturedEnd(0));
    }
    moved.replace(charset, QStringLiteral("\\1utf-8"));
    bool declared = charset.match(moved).hasMatch();
    // Only the head's declarations are the page's own: a "charset=" in the text stays as written.
    const QRegularExpressionMatch end = headEnd.match(out);
    qsizetype headLimit = end.hasMatch() ? end.capturedStart() : out.size();
    qsizetype from = 0;
    for (QRegularExpressionMatch m = charset.match(out, from); m.hasMatch() && m.capturedStart() < headLimit;
         m = charset.match(out, from)) {
        out.replace(m.capturedStart(2), m.capturedLength(2), QStringLiteral("utf-8"));
        headLimit += 5 - m.capturedLength(2);
        from = m.capturedStart(2) + 5;
        declared = true;
    }
    const QString inserted = (declared ? QString() : QStringLiteral("<meta charset=\"utf-8\">")) + moved;
    if (inserted.isEmpty()) {
        return out;
    }
    // First in the head, where the viewer's page has its style first too; the page's own
    // declaration, when it has one, stays well within the bytes a browser looks at for it.
    if (const QRegularExpressionMatch head = headOpen.match(out); head.hasMatch() && head.capturedStart() <= headLimit) {
        out.insert(head.capturedEnd(), inserted);
        return out;
    }
    const QString head = QStringLiteral("<head>") + inserted + QStringLiteral("</head>");
    if (const QRegularExpressionMatch html = htmlOpen.match(out); html.hasMatch()) {
        out.insert(html.capturedEnd(), head);
        return out;
    }
    return head + out;
}

} // namespace BrowserPage
