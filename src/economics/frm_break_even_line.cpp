// Painting of the break-even window's line controls.
#include "economics/frm_break_even_line.h"

#include <QPainter>

namespace {
constexpr double TwipsPerPixel = 15.0;
}

BreakEvenLine::BreakEvenLine(QWidget *container) : QWidget(container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(container->rect());
}

void BreakEvenLine::setPen(const QColor &colour, int widthPx, Qt::PenStyle style)
{
    m_colour = colour;
    m_width = qMax(1, widthPx);
    m_style = style;
    update();
}

void BreakEvenLine::setPoints(const breakEven::Segment &points)
{
    m_points = points;
    update();
}

void BreakEvenLine::paintEvent(QPaintEvent *)
{
    // Ends can lie far outside the frame (a steep cost line); only the part
    // inside is handed to the painter.
    const QRectF box(0, 0, width() * TwipsPerPixel, height() * TwipsPerPixel);
    const std::optional<breakEven::Segment> shown =
        breakEven::clipToBox(m_points, box.adjusted(-30, -30, 30, 30));
    if (!shown) return;
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_width, m_style));
    painter.drawLine(QLineF(shown->x1 / TwipsPerPixel, shown->y1 / TwipsPerPixel, shown->x2 / TwipsPerPixel,
                            shown->y2 / TwipsPerPixel));
}
