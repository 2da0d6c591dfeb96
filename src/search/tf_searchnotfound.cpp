/*
 * Builds the dialog shown after a search that found nothing and keeps its wording in step with the
 * interface language. The constructor creates the labels, most of them empty, and retranslate()
 * fills them, once at the end of construction and again on a language change. A clicked link
 * closes the dialog as accepted and then emits a signal, so the owner decides what opens next.
 */
#include "tf_searchnotfound.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TF_SearchNotFound::TF_SearchNotFound(Kind kind, const QString &message, const QString &caption, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
{
    setObjectName(kind == Kind::Search ? QStringLiteral("TF_SearchNotFound") : QStringLiteral("TF_SearchNotFoundTV"));
    setWindowTitle(caption);
    auto *column = new QVBoxLayout(this);
    // The labels are rich text, so plain text has to be escaped before it goes into one; otherwise
    // a "<" in it would be read as markup.
    const auto line = [this, column](const QString &html = QString()) {
        auto *label = new QLabel(html, this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        column->addWidget(label);
        return label;
    };
    m_heading = line();
    // A quick search shows the text looked for in quotes, a full search shows its description as
    // it is. The quotes go on before the escaping below, which covers both.
    const QString shown = kind == Kind::Search ? message : QLatin1Char('"') + message + QLatin1Char('"');
    m_message = line(QStringLiteral("<b>%1</b>").arg(shown.toHtmlEscaped()));
    m_message->setObjectName(QStringLiteral("lMessage"));
    // The label wraps within a width of its own so that a long description makes the window taller,
    // not wider than the screen.
    m_message->setMinimumWidth(360);
    m_message->setMaximumWidth(520);
    if (kind == Kind::QuickSearch) {
        m_notFound = line();
        m_tryWholeBase = line();
        m_searchForm = line();
        connect(m_searchForm, &QLabel::linkActivated, this, [this] {
            // Closing comes first, so a slot that opens another window does not open it over this
            // one.
            accept();
            Q_EMIT searchFormRequested();
        });
    }
    m_advice = line();
    connect(m_advice, &QLabel::linkActivated, this, [this] {
        accept();
        Q_EMIT adviceRequested();
    });
    // A button of its own, not the standard one: the box would put the standard text back on
    // every change of language.
    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    // The dialog follows the size its contents ask for, so it also adjusts when a translation is
    // longer or shorter.
    column->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
}

// The message and the caption are the caller's texts.
void TF_SearchNotFound::retranslate()
{
    m_heading->setText((m_kind == Kind::Search ? tr("На Ваш запрос ничего не найдено:") : tr("В данном разделе документ:")).toHtmlEscaped());
    // These three labels exist for a quick search alone; for the other kind the pointers are null.
    if (m_kind == Kind::QuickSearch) {
        m_notFound->setText(tr("не найден.").toHtmlEscaped());
        m_tryWholeBase->setText(tr("Попробуйте провести поиск по всей базе.").toHtmlEscaped());
        m_searchForm->setText(QStringLiteral("<a href=\"form\">%1</a>").arg(tr("Перейти на форму поиска.").toHtmlEscaped()));
    }
    m_advice->setText(QStringLiteral("%1 <a href=\"advice\">%2</a> %3")
                          .arg(tr("Воспользуйтесь нашими").toHtmlEscaped(), tr("рекомендациями").toHtmlEscaped(),
                               tr("для более эффективного поиска.").toHtmlEscaped()));
    m_ok->setText(tr("Ok"));
}

void TF_SearchNotFound::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}
