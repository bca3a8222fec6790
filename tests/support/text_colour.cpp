// A control's text colour from a fine drawing of its top-level window.
#include "support/text_colour.h"

#include "support/pixels.h"
#include "support/shown_place.h"

#include <QWidget>

namespace {

int distance(QRgb a, QRgb b)
{
    // Sum of the per-channel gaps, from 0 to 765; black against white gives 765.
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

}  // namespace

QImage fineDrawing(QWidget *top)
{
    constexpr int Scale = 4;
    // The pixel size is four times larger, and the ratio of 4 lets render() draw in logical
    // coordinates across it.
    QImage image(top->size() * Scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(Scale);
    top->render(&image);
    return image;
}

QList<QPair<QRgb, int>> drawnColours(QWidget *control, const QImage &drawing)
{
    // A 3-pixel inset on each side drops borders; the region is in the window's coordinates,
    // matching the drawing.
    return coloursByFrequency(drawing, shownPart(control, control->rect().adjusted(3, 3, -3, -3), control->window()));
}

QColor shownTextColour(QWidget *control)
{
    const auto colours = drawnColours(control, fineDrawing(control->window()));
    // With nothing drawn, the result is an invalid QColor.
    if (colours.isEmpty()) return {};
    const QRgb face = colours.first().first;
    QRgb text = face;
    for (const auto &[colour, count] : colours)
        if (distance(colour, face) > distance(text, face)) text = colour;
    return QColor::fromRgb(text);
}
