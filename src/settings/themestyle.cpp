/*
 * Paints through Fusion first, then strokes a translucent outline over check boxes and radio
 * buttons when the palette's base colour is dark.
 */
#include "themestyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

TThemeStyle::TThemeStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void TThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool box = element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
    // The dark theme's base (0x1E, 0x22, 0x28) has lightness 35 and gets the outline; white, at
    // 255, does not.
    if ((!box && element != PE_IndicatorRadioButton) || option->palette.color(QPalette::Base).lightness() >= 100) {
        return;
    }
    QColor frame = option->palette.color(QPalette::Text);
    frame.setAlpha(option->state.testFlag(State_Enabled) ? 150 : 70);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(frame, 1));
    painter->setBrush(Qt::NoBrush);
    // The half pixel centres the one-pixel pen on whole pixels.
    const QRectF area = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
    if (box) {
        painter->drawRoundedRect(area, 2, 2);
    } else {
        painter->drawEllipse(area);
    }
    painter->restore();
}
