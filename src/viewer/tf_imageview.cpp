#include "tf_imageview.h"

#include "viewertexts.h"

#include <QAction>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

TF_ImageView::TF_ImageView(const QString &file, const QString &caption, int language, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption.isEmpty() ? ViewerText::text("strGraph", language) : caption);
    QImageReader reader(file);
    reader.setAutoTransform(true);
    m_image = reader.read();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(this);
    QAction *fit = bar->addAction(ViewerText::text("strFitWindow", language));
    fit->setCheckable(true);
    fit->setChecked(true);
    connect(fit, &QAction::toggled, this, [this](bool on) {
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
    resize(900, 700);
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
    const QImage shown = m_fit && (m_image.width() > room.width() || m_image.height() > room.height())
        ? m_image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : m_image;
    m_label->setPixmap(QPixmap::fromImage(shown));
    m_label->resize(shown.size());
}
