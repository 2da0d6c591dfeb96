/*
 * Builds a modal notice with a picture, a text, a bold blue label that acts as a link, and an Ok
 * button. The button and the link both end the dialog through accept(), so the result code does
 * not tell them apart; the caller asks updateChosen() afterwards. Nothing is opened from here.
 */
#include "tf_oldbase.h"

#include "infonotes.h"
#include "tf_about.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TF_OldBase::TF_OldBase(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TF_OldBase"));
    setWindowTitle(tr("Нормативная база"));
    setModal(true);
    auto *picture = new QLabel(this);
    picture->setPixmap(aboutPicture(64, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop);
    auto *text =
        new QLabel(tr("Информация в Вашей базе устарела. ") + QLatin1Char('\n') + tr("По вопросам получения обновлений обращайтесь ")
                       + QLatin1Char('\n') + tr("по  тел. ") + InfoNotes::makerPhone() + QLatin1Char(' ') + tr("или на сайт:"),
                   this);
    lLink = new QLabel(InfoNotes::updatePage(), this);
    QFont linkFont = lLink->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    lLink->setFont(linkFont);
    QPalette blue = lLink->palette();
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    lLink->setPalette(blue);
    lLink->setCursor(Qt::PointingHandCursor);
    // A plain QLabel has no clicked signal, so this dialog's eventFilter() watches the label's
    // mouse events instead.
    lLink->installEventFilter(this);
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *words = new QVBoxLayout;
    words->addWidget(text);
    words->addWidget(lLink);
    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(10);
    top->addLayout(words, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch();
    layout->addLayout(buttons);
    // Taken last, when the layouts hold their widgets and sizeHint() can count them; 400 by 170 is
    // the least size.
    setFixedSize(sizeHint().expandedTo(QSize(400, 170)));
}

bool TF_OldBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lLink && event->type() == QEvent::MouseButtonRelease) {
        // Set before accept(), so that the choice is already there for whatever reacts to the
        // closing.
        m_updateChosen = true;
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
