#pragma once

#include <QProxyStyle>

// The style of every theme: Fusion, with the frames of check boxes and radio buttons drawn in
// the text's colour on a dark palette. Fusion draws them a shade darker than the window, which on
// a dark window leaves an empty box all but invisible (the search window's type and publisher
// lists are check boxes in a tree). On a light palette it draws as Fusion does.
class TThemeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    TThemeStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
