#include "support/painted_text.h"

#include "support/pixels.h"
#include "support/whole_texts.h"

#include <QImage>
#include <QLineEdit>

int paintedTextWidth(QLineEdit *box)
{
    const QImage image = box->grab().toImage();
    const QRect room = lineBoxRoom(box);
    const QRgb face = mostCommonColour(image, room);
    // A focused box draws its cursor a pixel wide at the middle of its rectangle.
    const int cursor =
        box->hasFocus() ? box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() : -10;
    int first = -1;
    int last = -1;
    for (int x = room.left(); x <= room.right(); ++x) {
        if (x >= cursor - 1 && x <= cursor + 1) continue;
        for (int y = room.top(); y <= room.bottom(); ++y) {
            if (image.pixel(x, y) == face) continue;
            if (first < 0) first = x;
            last = x;
            break;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

int letterWidth(const QLineEdit *box)
{
    return box->fontMetrics().boundingRect(box->text()).width();
}
