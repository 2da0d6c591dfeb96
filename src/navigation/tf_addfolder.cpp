/*
 * A small dialog that asks for a name and hands it back trimmed. The constructor builds one row of
 * prompt, field and two buttons; the add button goes through tryAccept, which accepts when name()
 * is not empty and otherwise returns the focus to the field. The texts are set apart from the
 * layout, in retranslate, so a language change can set them again.
 */
#include "tf_addfolder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TF_AddFolder::TF_AddFolder(const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(caption);
    auto *row = new QHBoxLayout(this);
    lPrompt = new QLabel(this);
    eName = new QLineEdit(this);
    btOk = new QPushButton(this);
    btCancel = new QPushButton(this);
    row->addWidget(lPrompt);
    row->addWidget(eName, 1);
    row->addWidget(btOk);
    row->addWidget(btCancel);
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, &TF_AddFolder::tryAccept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(555, 70);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Runs after resize, because rect() must already have the final size: half of it, taken
        // from the screen's centre, gives the top left corner.
        move(screen->availableGeometry().center() - rect().center());
    }
    retranslate();
}

QString TF_AddFolder::name() const
{
    return eName->text().trimmed();
}

void TF_AddFolder::tryAccept()
{
    // Without a name the dialog stays, waiting for one.
    if (name().isEmpty()) {
        eName->setFocus();
        return;
    }
    accept();
}

void TF_AddFolder::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    eName->selectAll();
    eName->setFocus();
}

void TF_AddFolder::retranslate()
{
    lPrompt->setText(tr("Имя:"));
    btOk->setText(tr("Добавить"));
    btCancel->setText(tr("Отменить"));
}

void TF_AddFolder::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}
