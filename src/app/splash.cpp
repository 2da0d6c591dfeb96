/*
 * Shows start-up progress in a fixed-size window and keeps the start-up log alongside it. The log
 * is started in the constructor, receives every SplashStep message and is finished in the
 * destructor, so its life matches the window's. The title and subtitle are painted as fixed texts,
 * while the version label is retranslated.
 */
#include "splash.h"

#include "uitexts.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

TF_Splash::TF_Splash(const QString &logFile, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(400, 269);
    lVer = new QLabel(this);
    lVer->setGeometry(24, 200, 352, 20);
    lVer->setStyleSheet(QStringLiteral("color: white;"));
    Progress = new QProgressBar(this);
    Progress->setRange(1, 28);
    Progress->setValue(1);
    Progress->setTextVisible(false);
    Progress->setGeometry(24, 230, 352, 14);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // On a 1920x1080 screen at the origin this is (959, 539) minus (199, 134), so the window's
        // corner lands at (760, 405).
        move(screen->geometry().center() - rect().center());
    }
    m_log.start(logFile);
    retranslate();
}

TF_Splash::~TF_Splash()
{
    m_log.finish();
}

void TF_Splash::SplashStep(const QString &message)
{
    m_log.step(message);
    // The bar is full after 27 steps; later messages still reach the log.
    if (Progress->value() < Progress->maximum()) {
        Progress->setValue(Progress->value() + 1);
    }
    // Start-up code holds the thread, so the new value is painted only if events run here. User
    // input stays queued, so clicks cannot reach windows still being set up.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Splash::retranslate()
{
    lVer->setText(tr("Версия ") + UiText::ProgramVersion);
}

void TF_Splash::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

int TF_Splash::progress() const
{
    return Progress->value();
}

void TF_Splash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x1f, 0x3a, 0x68));
    gradient.setColorAt(1, QColor(0x0d, 0x1b, 0x33));
    painter.fillRect(rect(), gradient);
    painter.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(28);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(24, 60, 352, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tovira"));
    QFont sub = font();
    sub.setPointSize(11);
    painter.setFont(sub);
    painter.drawText(QRect(24, 120, 352, 40), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Нормативні документи · Нормативные документы"));
}
