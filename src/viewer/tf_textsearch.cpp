/*
 * Builds the find dialog in code, runs it modally and turns what was entered into one string.
 * ask() fills the text box from the static history(), runs the dialog, puts an accepted text back
 * into that history and leaves the form of the result to answer(). The checked radio button alone
 * decides which box counts. TFindDialogPrompt wraps one such run.
 */
#include "tf_textsearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

constexpr int HistoryShown = 15;

// Selects a radio button when its box gets the focus.
class FocusSelects : public QObject
{
public:
    FocusSelects(QRadioButton *button, QObject *parent)
        : QObject(parent)
        , m_button(button)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_button->setChecked(true);
        }
        // The base call returns false, so the box still handles its own focus event.
        return QObject::eventFilter(watched, event);
    }

private:
    QRadioButton *m_button;
};

} // namespace

QStringList &TF_TextSearch::history()
{
    static QStringList texts;
    return texts;
}

TF_TextSearch::TF_TextSearch(QWidget *parent)
    : QDialog(parent)
{
    auto *grid = new QGridLayout(this);
    m_byText = new QRadioButton(this);
    m_byNumber = new QRadioButton(this);
    m_text = new QComboBox(this);
    m_text->setEditable(true);
    m_text->setMaxVisibleItems(HistoryShown);
    // The list is filled from history() by ask(); without NoInsert, Enter would also add the typed
    // text to the box itself.
    m_text->setInsertPolicy(QComboBox::NoInsert);
    m_text->setMinimumWidth(280);
    m_number = new QSpinBox(this);
    m_number->setRange(1, 999);
    m_case = new QCheckBox(this);
    grid->addWidget(m_byText, 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(m_byNumber, 1, 0);
    grid->addWidget(m_number, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_case, 2, 0, 1, 2);
    auto *buttons = new QDialogButtonBox(this);
    m_find = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_find->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 2);
    m_text->lineEdit()->installEventFilter(new FocusSelects(m_byText, this));
    m_number->installEventFilter(new FocusSelects(m_byNumber, this));
    m_byText->setChecked(true);
    retranslate();
}

void TF_TextSearch::retranslate()
{
    setWindowTitle(tr("Поиск в тексте"));
    m_byText->setText(tr("Искать текст:"));
    m_byNumber->setText(tr("Искать по номеру статьи:"));
    m_case->setText(tr("С учетом регистра"));
    m_find->setText(tr("Поиск"));
    m_cancel->setText(tr("Отмена"));
}

void TF_TextSearch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

QString TF_TextSearch::answer() const
{
    if (m_byNumber->isChecked()) {
        return QStringLiteral("стаття %1").arg(m_number->value());
    }
    const QString text = m_text->currentText();
    // Tested before the mark is added: with the case box ticked, an empty text must still give an
    // empty answer, not a lone CaseMark.
    if (text.isEmpty()) {
        return QString();
    }
    return m_case->isChecked() ? QString(CaseMark) + text : text;
}

QString TF_TextSearch::ask()
{
    m_text->clear();
    m_text->addItems(history());
    // Filling an empty box makes its first item current, so the latest search would show; this
    // blanks the text again.
    m_text->setCurrentText(QString());
    m_number->clear();
    m_byText->setChecked(true);
    m_text->setFocus();
    if (exec() != QDialog::Accepted) {
        return QString();
    }
    const QString text = m_text->currentText();
    if (!m_byNumber->isChecked() && !text.isEmpty()) {
        // Removing before prepending keeps the texts unique and newest first: with the history a,
        // b a search for b leaves b, a. The text is stored without CaseMark.
        history().removeAll(text);
        history().prepend(text);
    }
    return answer();
}

QString TFindDialogPrompt::askText(QWidget *parent)
{
    // A new dialog for each call, so the case box starts unticked; the texts outlive it in
    // history().
    TF_TextSearch dialog(parent);
    return dialog.ask();
}
