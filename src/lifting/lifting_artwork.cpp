// A lifter with a box, in the program's colours.
#include "lifting/lifting_artwork.h"

#include <QPainter>
#include <QPixmap>

namespace lifting {

// Paints a fresh 64 by 64 icon on each call: a white stick lifter (head, back, legs, arm) on navy.
// A yellow box follows, drawn without a pen so it has no outline, placed where the arm ends at
// (40,36).
QIcon programIcon()
{
    QPixmap picture(64, 64);
    picture.fill(QColor(0, 0, 128));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 12), 6, 6);
    p.drawLine(QPointF(24, 20), QPointF(28, 38));  // back
    p.drawLine(QPointF(28, 38), QPointF(20, 58));  // legs
    p.drawLine(QPointF(28, 38), QPointF(34, 58));
    p.drawLine(QPointF(25, 24), QPointF(40, 36));  // arms
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 0));
    p.drawRect(QRectF(38, 32, 18, 14));
    return QIcon(picture);
}

}  // namespace lifting
