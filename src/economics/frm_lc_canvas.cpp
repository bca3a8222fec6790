// The learning-curve graphs' drawing surface and line controls.
#include "economics/frm_lc_canvas.h"

#include <QPainter>

#include <algorithm>
#include <optional>

#include "common/controls.h"

namespace {

// Twips to pixels at 15 twips per pixel, kept fractional so nothing is rounded before painting:
// (1500, 300) becomes (100.0, 20.0).
QPointF toPixels(const QPoint &twipsPoint)
{
    return QPointF(twipsPoint.x() / 15.0, twipsPoint.y() / 15.0);
}

// The part of a line inside the box, or nothing. A curve that leaves the
// top of the plot may run far outside the window; the painter is only ever
// handed what can be seen.
std::optional<QLineF> clipped(const QLineF &line, const QRectF &box)
{
    // The line is walked as p1 + t·(p2 − p1), with t from 0 at p1 to 1 at p2; t0 and t1 bound the
    // part still inside the box, and each box edge below can only narrow them.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = line.dx();
    const double dy = line.dy();
    // One p/q pair per edge (left, right, top, bottom); a point is inside that edge where t·p ≤ q.
    // Example: (-10,5)→(10,5) against a 0..20 box gives left p = -20, q = -10, so t0 = 0.5, and
    // the part drawn is (0,5)→(10,5).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                         box.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        // A line parallel to an edge is wholly outside it when q < 0, and is not limited by that
        // edge otherwise.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p means the line enters across this edge, so t can only raise the start;
        // positive p means it leaves, so t can only lower the end.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Once the start passes the end, no part of the line is inside the box.
        if (t0 > t1) return std::nullopt;
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

}  // namespace

LearningCurveCanvas::LearningCurveCanvas(QWidget *parent) : QWidget(parent) {}

void LearningCurveCanvas::drawLine(const QLine &twips, const QColor &colour, int width)
{
    m_lines.append({twips, colour, width});
    update();
}

void LearningCurveCanvas::drawPoint(const QPoint &twips, const QColor &colour, int width)
{
    m_points.append({twips, colour, width});
    update();
}

void LearningCurveCanvas::clearDrawing()
{
    m_lines.clear();
    m_points.clear();
    update();
}

void LearningCurveCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Grown by 4 pixels on each side, so a stroke whose line lies just past the window's edge
    // still paints the part of it that reaches inside.
    const QRectF visible = QRectF(rect()).adjusted(-4, -4, 4, 4);
    for (const DrawnLine &line : m_lines) {
        const std::optional<QLineF> part =
            clipped(QLineF(toPixels(line.twips.p1()), toPixels(line.twips.p2())), visible);
        if (!part) continue;
        painter.setPen(QPen(line.colour, line.width));
        painter.drawLine(*part);
    }
    // Points are painted after lines, so they stand on top of the curve.
    for (const DrawnPoint &point : m_points) {
        const QPointF at = toPixels(point.twips);
        if (!visible.contains(at)) continue;
        painter.setPen(QPen(point.colour, point.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(at);
    }
}

LearningCurveLine::LearningCurveLine(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through to whatever lies under the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LearningCurveLine::setLine(const QLine &twipsLine, int width, Qt::PenStyle style)
{
    m_line = twipsLine;
    m_width = width;
    m_style = style;
    // The widget is the end points' bounding box grown by the pen width on each side, so a
    // horizontal or vertical line, whose box is otherwise one pixel thick, still has room for its
    // full stroke.
    const int margin = width;
    setGeometry(
        QRect(QPoint(twips(std::min(m_line.x1(), m_line.x2())), twips(std::min(m_line.y1(), m_line.y2()))),
              QPoint(twips(std::max(m_line.x1(), m_line.x2())), twips(std::max(m_line.y1(), m_line.y2()))))
            .adjusted(-margin, -margin, margin, margin));
    update();
}

void LearningCurveLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), m_width, m_style));
    // The end points are placed on the parent, so they are made relative to this widget's own
    // top-left before drawing.
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(twips(m_line.x1()), twips(m_line.y1())) - origin,
                     QPoint(twips(m_line.x2()), twips(m_line.y2())) - origin);
}
