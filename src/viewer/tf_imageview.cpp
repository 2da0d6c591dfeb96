/*
 * Shows one picture from a file in a window of its own, shrunk to the window or at full size. The
 * constructor reads the file once and keeps the image; showScaled() makes the displayed copy from
 * it after a resize or a switch of the fit button. If reading fails, the reader's error text takes
 * the picture's place.
 */
#include "tf_imageview.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

TF_ImageView::TF_ImageView(const QString &file, const QString &caption, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_caption(caption)
{
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    QImageReader reader(file);
    reader.setAutoTransform(true);
    m_image = reader.read();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(this);
    m_fitAction = bar->addAction(QString());
    m_fitAction->setCheckable(true);
    m_fitAction->setChecked(true);
    // Connected after setChecked(true): the signal would otherwise reach showScaled() before the
    // area and label exist.
    connect(m_fitAction, &QAction::toggled, this, [this](bool on) {
        m_fit = on;
        showScaled();
    });
    layout->addWidget(bar);
    m_area = new QScrollArea(this);
    m_area->setAlignment(Qt::AlignCenter);
    m_area->setBackgroundRole(QPalette::Dark);
    m_label = new QLabel(m_area);
    m_label->setAlignment(Qt::AlignCenter);
    m_area->setWidget(m_label);
    m_area->setWidgetResizable(false);
    layout->addWidget(m_area, 1);
    if (m_image.isNull()) {
        m_label->setText(reader.errorString());
        m_label->adjustSize();
    }
    retranslate();
    resize(900, 700);
}

void TF_ImageView::retranslate()
{
    setWindowTitle(m_caption.isEmpty() ? tr("Графическое изображение") : m_caption);
    m_fitAction->setText(tr("По размеру окна"));
}

void TF_ImageView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TF_ImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showScaled();
}

void TF_ImageView::showScaled()
{
    if (m_image.isNull()) {
        return;
    }
    const QSize room = m_area->viewport()->size() - QSize(4, 4);
    // Pictures are only shrunk, never enlarged: with room for 896x596, one of 1800x1200 becomes
    // 894x596 and one of 300x200 stays.
    const QImage shown = m_fit && (m_image.width() > room.width() || m_image.height() > room.height())
        ? m_image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : m_image;
    m_label->setPixmap(QPixmap::fromImage(shown));
    // The scroll area does not resize its widget here, so the label must take the picture's size
    // itself.
    m_label->resize(shown.size());
}
