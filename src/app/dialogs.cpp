/*
 * Builds two yes/no dialogs in code and answers through QDialog's result codes. Both constructors
 * create their widgets, hand the two buttons to addButtons for placing and wiring, and finish with
 * retranslate, which changeEvent runs again whenever the interface language changes.
 */
#include "dialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void addButtons(QDialog *dialog, QVBoxLayout *layout, QPushButton *yes, QPushButton *no)
{
    // Has no parent at first; addLayout below passes it to the outer layout, which then owns it.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(yes);
    row->addWidget(no);
    layout->addLayout(row);
    yes->setDefault(true);
    yes->setAutoDefault(true);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    yes->setFocus();
}

} // namespace

TF_Exit::TF_Exit(bool askExit, QWidget *parent)
    : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_question = new QLabel(this);
    layout->addWidget(m_question);
    chbAskExit = new QCheckBox(this);
    // The box says "do not ask again", so askExit true shows it unchecked and an untouched dialog
    // hands back the same value.
    chbAskExit->setChecked(!askExit);
    layout->addWidget(chbAskExit);
    btYes = new QPushButton(this);
    btNo = new QPushButton(this);
    addButtons(this, layout, btYes, btNo);
    // Comes last because retranslate dereferences the label, the box and both buttons.
    retranslate();
}

bool TF_Exit::askExit() const
{
    return !chbAskExit->isChecked();
}

void TF_Exit::retranslate()
{
    setWindowTitle(tr("Выход"));
    m_question->setText(tr("Завершить работу с программой?"));
    chbAskExit->setText(tr("Больше не спрашивать"));
    btYes->setText(tr("Да"));
    btNo->setText(tr("Нет"));
}

void TF_Exit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    // The base class gets the language change as well, so its own handling is not lost.
    QDialog::changeEvent(event);
}

TF_MessageBox::TF_MessageBox(const QString &caption, const QString &question, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    lMsg = new QLabel(question, this);
    lMsg->setWordWrap(true);
    layout->addWidget(lMsg);
    btYes = new QPushButton(this);
    btNo = new QPushButton(this);
    addButtons(this, layout, btYes, btNo);
    retranslate();
}

// The caption and the question are the caller's texts; only the answers are the box's own.
void TF_MessageBox::retranslate()
{
    btYes->setText(tr("Да"));
    btNo->setText(tr("Нет"));
}

void TF_MessageBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

int AskYesNo(const QString &caption, const QString &question, QWidget *parent)
{
    TF_MessageBox box(caption, question, parent);
    // Runs a nested event loop, so timers and other events are still handled before the answer
    // comes back.
    return box.exec();
}
