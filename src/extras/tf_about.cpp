/*
 * Draws the program's mark and builds the about window around it. The constructor creates the
 * widgets without their translated texts, retranslate fills those in, and only then is the window
 * sized and centred; a language change runs retranslate again. A click on a link goes to a handler
 * that builds the target itself and hands it to the replaceable opener.
 */
#include "tf_about.h"

#include "infonotes.h"

#include <core/version.h>
#include <platform/shell.h>

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// At side 96 and ratio 1.25 the pixmap has 120 by 120 device pixels; a fractional product is
// rounded up, so the drawing is not cut short.
QPixmap aboutPicture(int side, qreal pixelRatio)
{
    // Drawn with the screen's device pixels; `side` stays the size it takes in the window.
    QPixmap picture(qCeil(side * pixelRatio), qCeil(side * pixelRatio));
    // Set before the painter opens, so that all coordinates below run from 0 to side whatever the
    // ratio.
    picture.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined contents; the corners outside the rounded shape must be clear.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, side, side);
    shade.setColorAt(0, QColor(0x2f, 0x5f, 0xa8));
    shade.setColorAt(1, QColor(0x1d, 0x3b, 0x6e));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1, 1, side - 2, side - 2), side / 6.0, side / 6.0);
    painter.fillPath(shape, shade);
    // Pages of a book under the letter.
    painter.setPen(QPen(QColor(255, 255, 255, 90), qMax(1, side / 40)));
    for (int i = 0; i < 3; ++i) {
        // Multiplied before the integer division to keep precision: for side 96 the lines lie at y
        // 59, 67 and 74 and run from x 19 to 76.
        const int y = side * (62 + i * 8) / 100;
        painter.drawLine(side / 5, y, side * 4 / 5, y);
    }
    QFont font(QStringLiteral("DejaVu Serif"));
    // Sized in pixels, not points, so the letter keeps its proportion to the picture at any font
    // resolution: 52 for side 96.
    font.setPixelSize(side * 11 / 20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, side, side * 3 / 4), Qt::AlignCenter, QStringLiteral("T"));
    return picture;
}

TF_About::TF_About(QWidget *parent)
    : QDialog(parent)
    , opener([](const QString &target) { return Platform::openInShell(target); })
{
    setObjectName(QStringLiteral("TF_About"));
    setModal(true);
    auto *picture = new QLabel(this);
    picture->setPixmap(aboutPicture(96, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop);
    auto *name = new QLabel(QStringLiteral("Tovira"), this);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name->setFont(big);
    m_versionCaption = new QLabel(this);
    lVersion = new QLabel(ProgramVersion, this);
    lSite = new QLabel(this);
    lMail = new QLabel(this);
    for (QLabel *link : {lSite, lMail}) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setCursor(Qt::PointingHandCursor);
    }
    // The link's own href is ignored, and the address is read at the click. The opener is also
    // looked up then, so one replaced after construction is used. The scheme is added because
    // makerSite has none.
    connect(lSite, &QLabel::linkActivated, this, [this] { opener(QStringLiteral("https://") + InfoNotes::makerSite()); });
    connect(lMail, &QLabel::linkActivated, this, [this] { opener(QStringLiteral("mailto:") + InfoNotes::makerMail()); });
    m_contacts = new QLabel(this);
    m_contacts->setWordWrap(true);
    m_ok = new QPushButton(this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *facts = new QGridLayout;
    facts->addWidget(name, 0, 0, 1, 2);
    facts->addWidget(m_versionCaption, 1, 0);
    facts->addWidget(lVersion, 1, 1);
    facts->addWidget(lSite, 2, 0, 1, 2);
    facts->addWidget(lMail, 3, 0, 1, 2);
    facts->setColumnStretch(1, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(facts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(m_contacts);
    layout->addStretch();
    layout->addLayout(buttons);
    // Must come before the sizing below: with empty labels the size hint would be too small for
    // the texts.
    retranslate();
    setFixedSize(qMax(440, sizeHint().width()), sizeHint().height());
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // Half the window is taken off the screen's centre: 440 pixels wide on a 1920 pixel screen
        // starting at 0, it opens at x = 959 - 219 = 740.
        move(screen->geometry().center() - rect().center());
    }
}

void TF_About::retranslate()
{
    setWindowTitle(tr("О программе"));
    m_versionCaption->setText(tr("Версия:"));
    // The href only makes the text a link and is never opened.
    lSite->setText(QStringLiteral("<a href=\"site\">%1</a>").arg(InfoNotes::makerSite()));
    lMail->setText(QStringLiteral("<a href=\"mail\">%1</a>").arg(InfoNotes::makerMail()));
    // Both values go in through one arg call, so the phone fills both %1 places and a percent sign
    // inside it is not taken for a place marker.
    m_contacts->setText(tr("Центральный офис: Киев, тел. %1\n"
                           "Отдел обновлений: тел. %1, доб. 2\n"
                           "Дилеры в областных центрах: список на сайте %2")
                            .arg(InfoNotes::makerPhone(), InfoNotes::makerSite()));
    m_ok->setText(tr("Ok"));
}

void TF_About::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}
