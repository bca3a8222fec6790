#pragma once
// The background of a text box's text area. A text box paints that area in
// its base colour, which setBackgroundColour (common/controls.h) leaves alone.

#include <QColor>
#include <QPalette>
#include <QWidget>

inline void setBoxBackground(QWidget *box, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}
