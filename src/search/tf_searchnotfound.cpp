#include "tf_searchnotfound.h"

#include "searchtexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TF_SearchNotFound::TF_SearchNotFound(Kind kind, const QString &message, const QString &caption, int language, QWidget *parent)
    : QDialog(parent)
{
    const auto text = [language](const char *key) { return SearchText::text(key, language); };
    setObjectName(kind == Kind::Search ? QStringLiteral("TF_SearchNotFound") : QStringLiteral("TF_SearchNotFoundTV"));
    setWindowTitle(caption);
    auto *column = new QVBoxLayout(this);
    const auto line = [this, column](const QString &html) {
        auto *label = new QLabel(html, this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        column->addWidget(label);
        return label;
    };
    line(text(kind == Kind::Search ? "nfLine" : "nfTvBefore").toHtmlEscaped());
    const QString shown = kind == Kind::Search ? message : QLatin1Char('"') + message + QLatin1Char('"');
    m_message = line(QStringLiteral("<b>%1</b>").arg(shown.toHtmlEscaped()));
    m_message->setObjectName(QStringLiteral("lMessage"));
    // The label wraps within a width of its own so that a long description makes the window taller,
    // not wider than the screen.
    m_message->setMinimumWidth(360);
    m_message->setMaximumWidth(520);
    if (kind == Kind::QuickSearch) {
        line(text("nfTvAfter").toHtmlEscaped());
        line(text("nfTvTry").toHtmlEscaped());
        QLabel *form = line(QStringLiteral("<a href=\"form\">%1</a>").arg(text("nfTvLink").toHtmlEscaped()));
        connect(form, &QLabel::linkActivated, this, [this] {
            accept();
            Q_EMIT searchFormRequested();
        });
    }
    QLabel *advice = line(QStringLiteral("%1 <a href=\"advice\">%2</a> %3")
                              .arg(text("nfUse").toHtmlEscaped(), text("nfAdvice").toHtmlEscaped(), text("nfEffective").toHtmlEscaped()));
    connect(advice, &QLabel::linkActivated, this, [this] {
        accept();
        Q_EMIT adviceRequested();
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(text("nfOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
}
