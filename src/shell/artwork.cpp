// Drawing of the logo and icon.
#include "shell/artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

// Works inside the square of side "side", the smaller of area's width and height, centred on area.
// The face is 0.8·side across, with its centre 0.08·side below the area's centre so the crown fits
// above it; for a 64×48 area, side is 48 and the face is 38.4 across.
void drawStopwatch(QPainter &p, const QRectF &area)
{
    const qreal side = qMin(area.width(), area.height());
    const QRectF face(area.center().x() - side * 0.4, area.center().y() - side * 0.32, side * 0.8,
                      side * 0.8);
    p.setPen(QPen(QColor(0, 0, 128), side * 0.05));
    p.setBrush(QColor(255, 255, 224));
    p.drawEllipse(face);
    // Crown and button on top.
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(face.center().x() - side * 0.05, face.top() - side * 0.12, side * 0.1, side * 0.1));
    // Hand pointing a little past twelve, and the tick marks.
    p.setPen(QPen(QColor(200, 0, 0), side * 0.04, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(face.center(), face.center() + QPointF(side * 0.18, -side * 0.24));
    p.setPen(QPen(QColor(0, 0, 128), side * 0.02));
    // Twelve ticks 30° apart, each from 0.36 to 0.31·side out from the centre, inside the 0.4·side
    // face radius; save and restore undo the translate and rotate so that each turn starts again
    // from the unturned painter.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(face.center());
        p.rotate(30.0 * i);
        p.drawLine(QPointF(0, -side * 0.36), QPointF(0, -side * 0.31));
        p.restore();
    }
}

}  // namespace

QPixmap logoPicture(const QSize &size)
{
    // An empty size would give a null pixmap that cannot be painted on, so it falls back to 1×1.
    QPixmap picture(size.isEmpty() ? QSize(1, 1) : size);
    picture.fill(QColor(0, 0, 160));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(picture.size()));
    // The bench: a worktop and two legs along the lower edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(all.width() * 0.08, all.height() * 0.78, all.width() * 0.84, all.height() * 0.04));
    p.drawRect(QRectF(all.width() * 0.14, all.height() * 0.82, all.width() * 0.05, all.height() * 0.14));
    p.drawRect(QRectF(all.width() * 0.81, all.height() * 0.82, all.width() * 0.05, all.height() * 0.14));
    // The stopwatch gets the upper three quarters; the bench above sits between 0.78 and 0.96 of
    // the height.
    drawStopwatch(p, QRectF(all.left(), all.top(), all.width(), all.height() * 0.75));
    return picture;
}

QIcon programIcon()
{
    // Drawn once, on the first call, and the same icon is returned afterwards.
    static const QIcon icon(logoPicture(QSize(64, 64)));
    return icon;
}

}  // namespace shell
