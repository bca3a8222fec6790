// Placing and painting of the windows' line controls.
#include "common/line_control.h"

#include <QPainter>
#include <algorithm>

#include "common/controls.h"

std::optional<QLineF> visiblePart(const QLineF &line, const QRectF &box)
{
    // Liang-Barsky: the line as p(t) = p1 + t (p2 - p1), 0 <= t <= 1.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                         box.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineControl::setUnit(Unit unit)
{
    m_unit = unit;
    place();
}

void LineControl::setExtent(Extent extent)
{
    m_extent = extent;
    if (m_extent == Extent::WholeParent && parentWidget()) setGeometry(parentWidget()->rect());
    place();
}

void LineControl::setAntialiased(bool on)
{
    m_antialiased = on;
    update();
}

void LineControl::setPoints(const QLineF &points)
{
    m_points = points;
    place();
}

void LineControl::setPen(const QColor &colour, int width, Qt::PenStyle style)
{
    m_colour = colour;
    m_width = qMax(1, width);
    m_style = style;
    place();
}

// A line that only ever lies inside the window is drawn on whole pixels, as
// the controls are placed; one covering its parent keeps the fractions.
QPointF LineControl::inPixels(const QPointF &point) const
{
    if (m_unit == Unit::Pixels) return point;
    if (m_extent == Extent::WholeParent) return point / 15.0;
    return QPointF(twips(qRound(point.x())), twips(qRound(point.y())));
}

void LineControl::place()
{
    if (m_extent == Extent::AroundLine) {
        const QPoint a = inPixels(m_points.p1()).toPoint();
        const QPoint b = inPixels(m_points.p2()).toPoint();
        const QRect ends(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                         QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
        setGeometry(ends.adjusted(-m_width, -m_width, m_width, m_width));
    }
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_antialiased);
    const QColor colour = m_colour.isValid() ? m_colour : palette().color(QPalette::WindowText);
    painter.setPen(QPen(colour, m_width, m_style));
    const QLineF line(inPixels(m_points.p1()), inPixels(m_points.p2()));
    if (m_extent == Extent::AroundLine) {
        painter.drawLine(line.translated(-QPointF(geometry().topLeft())).toLine());
        return;
    }
    // A line whose ends lie far outside: only the part a little beyond the
    // edges is handed to the painter.
    const std::optional<QLineF> shown = visiblePart(line, QRectF(rect()).adjusted(-2, -2, 2, 2));
    if (shown) painter.drawLine(*shown);
}
