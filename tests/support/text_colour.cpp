// A control's text colour from a fine drawing of its top-level window.
#include "support/text_colour.h"

#include "support/shown_place.h"

#include <QWidget>

namespace {

int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

}  // namespace

QImage fineDrawing(QWidget *top)
{
    constexpr int Scale = 4;
    QImage image(top->size() * Scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(Scale);
    top->render(&image);
    return image;
}

QHash<QRgb, int> drawnColours(QWidget *control, const QImage &drawing)
{
    const int scale = qRound(drawing.devicePixelRatio());
    const QRegion place = shownPart(control, control->rect().adjusted(3, 3, -3, -3), control->window());
    QHash<QRgb, int> counts;
    for (const QRect &r : place)
        for (int y = r.top() * scale; y < (r.bottom() + 1) * scale; ++y)
            for (int x = r.left() * scale; x < (r.right() + 1) * scale; ++x)
                ++counts[drawing.pixel(x, y) | 0xff000000];
    return counts;
}

QColor shownTextColour(QWidget *control)
{
    const QHash<QRgb, int> counts = drawnColours(control, fineDrawing(control->window()));
    QRgb face = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(face)) face = it.key();
    QRgb text = face;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (distance(it.key(), face) > distance(text, face)) text = it.key();
    return QColor::fromRgb(text);
}
