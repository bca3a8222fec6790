// Painting of the flow-process-chart symbols.
#include "shell/help_symbols.h"

#include "common/colours.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

// A translucent background lets only the symbol's strokes cover the help page behind it.
ChartSymbolShape::ChartSymbolShape(ChartSymbol symbol, QWidget *parent) : QWidget(parent), m_symbol(symbol)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ChartSymbolShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on the help page, which is the classic white with black text.
    p.setPen(QPen(classicColour(QPalette::WindowText), 2));
    // This is the largest square that fits, less 4 pixels, so the 2-pixel pen is not clipped at
    // the edges. For a 36 by 30 widget, side is 26 and the box starts at (5, 2).
    const qreal side = qMin(width(), height()) - 4;
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);

    switch (m_symbol) {
    case ChartSymbol::Operation:
        p.drawEllipse(box);
        break;
    case ChartSymbol::RecordCreated:
        p.drawEllipse(box);
        // The sheet is inset 30% at each side and 25% at top and bottom, leaving a box 0.4 side
        // wide and 0.5 side tall.
        p.drawRect(box.adjusted(side * 0.3, side * 0.25, -side * 0.3, -side * 0.25));
        break;
    case ChartSymbol::RecordAdded:
        p.drawEllipse(box);
        p.drawLine(QPointF(box.left() + side * 0.2, box.center().y()),
                   QPointF(box.right() - side * 0.2, box.center().y()));
        break;
    case ChartSymbol::Transportation: {
        const qreal y = box.center().y();
        QPainterPath arrow;
        // The shaft is 0.24 side thick; the head starts 0.35 side from the right and is 0.6 side
        // tall.
        arrow.moveTo(box.left(), y - side * 0.12);
        arrow.lineTo(box.right() - side * 0.35, y - side * 0.12);
        arrow.lineTo(box.right() - side * 0.35, y - side * 0.3);
        arrow.lineTo(box.right(), y);
        arrow.lineTo(box.right() - side * 0.35, y + side * 0.3);
        arrow.lineTo(box.right() - side * 0.35, y + side * 0.12);
        arrow.lineTo(box.left(), y + side * 0.12);
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    case ChartSymbol::Storage: {
        // The top edge runs along the box top and the point is at the bottom centre.
        const QPointF corners[] = {box.topLeft(), box.topRight(), QPointF(box.center().x(), box.bottom())};
        p.drawPolygon(corners, 3);
        break;
    }
    case ChartSymbol::Delay: {
        QPainterPath d;
        d.moveTo(box.left() + side * 0.15, box.top());
        d.lineTo(box.center().x(), box.top());
        // The arc's rectangle is 0.7 side wide and centred. It starts at its top centre, which is
        // the current point, and sweeps 180 degrees clockwise down the right side to the bottom
        // centre.
        d.arcTo(QRectF(box.center().x() - side * 0.35, box.top(), side * 0.7, side), 90, -180);
        d.lineTo(box.left() + side * 0.15, box.bottom());
        d.closeSubpath();
        p.drawPath(d);
        break;
    }
    case ChartSymbol::Inspection:
        // The square is inset 10% on every side, so it is 0.8 side wide and sits inside the
        // circles' extent.
        p.drawRect(box.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1));
        break;
    }
}

}  // namespace shell
