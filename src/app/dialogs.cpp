#include "dialogs.h"

#include "uitexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void addButtons(QDialog *dialog, QVBoxLayout *layout, QPushButton *yes, QPushButton *no)
{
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

TF_Exit::TF_Exit(int language, bool askExit, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(UiText::text("strExit", language));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(UiText::text("strExitQuestion", language), this));
    chbAskExit = new QCheckBox(UiText::text("strDontAsk", language), this);
    chbAskExit->setChecked(!askExit);
    layout->addWidget(chbAskExit);
    btYes = new QPushButton(UiText::text("strYes", language), this);
    btNo = new QPushButton(UiText::text("strNo", language), this);
    addButtons(this, layout, btYes, btNo);
}

bool TF_Exit::askExit() const
{
    return !chbAskExit->isChecked();
}

TF_MessageBox::TF_MessageBox(const QString &caption, const QString &question, int language, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    lMsg = new QLabel(question, this);
    lMsg->setWordWrap(true);
    layout->addWidget(lMsg);
    btYes = new QPushButton(UiText::text("strYes", language), this);
    btNo = new QPushButton(UiText::text("strNo", language), this);
    addButtons(this, layout, btYes, btNo);
}

int AskYesNo(const QString &caption, const QString &question, int language, QWidget *parent)
{
    TF_MessageBox box(caption, question, language, parent);
    return box.exec();
}
