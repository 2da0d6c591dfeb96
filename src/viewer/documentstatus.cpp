/*
 * Shows a document's status as a picture beside a small text label. The constructor builds the row
 * once, with a stretch in front that takes up the spare width; setStatus() then refills both
 * labels for each document. The words come from the static text(), which needs no widget.
 */
#include "documentstatus.h"

#include "viewericons.h"

#include <core/records.h>

#include <QHBoxLayout>
#include <QLabel>

TDocumentStatus::TDocumentStatus(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    m_picture = new QLabel(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lbDocState1"));
    // Three lines (status, its text, the date it changed) fit the toolbar's height.
    QFont small = m_text->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    m_text->setFont(small);
    layout->addStretch();
    layout->addWidget(m_picture);
    layout->addWidget(m_text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TDocumentStatus::setStatus(qint32 status, const QString &dateActual)
{
    const bool ownPicture = status == DocumentStatus::Cancelled || status == DocumentStatus::NotYetInForce;
    m_picture->setPixmap(ViewerIcons::status(ownPicture ? status : DocumentStatus::InForce, 24, devicePixelRatioF()));
    m_text->setText(text(status, dateActual));
}

QString TDocumentStatus::text(qint32 status, const QString &dateActual)
{
    // QT_TR_NOOP only marks the words for translation; tr(key) below looks them up at run time.
    const char *key = status == DocumentStatus::Cancelled ? QT_TR_NOOP("Утративший силу")
        : status == DocumentStatus::InForce               ? QT_TR_NOOP("Действующий")
                                                          : QT_TR_NOOP("Не вступил в силу");
    QString out = tr("Статус:") + QLatin1Char('\n') + tr(key);
    // Cancelled with the date "01.02.2020" gives three lines; without a date, or with another
    // status, there are two.
    if (status == DocumentStatus::Cancelled && !dateActual.isEmpty()) {
        out += QLatin1Char('\n') + tr("с ") + dateActual;
    }
    return out;
}
