// Keeping and repainting what was drawn on a window's drawing surface.
#include "common/drawing_surface.h"

#include <QPainter>
#include <optional>

#include "common/colours.h"
#include "common/line_control.h"

namespace {

// Twips become pixels at 15 twips a pixel, so a point stored at (1500, 300) twips is painted at
// (100, 20) pixels.
QPointF toPixels(const QPointF &twips)
{
    return twips / 15.0;
}

}  // namespace

QColor paletteColour(int index)
{
    static const QColor colours[16] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                       {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                       {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                       {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // An index below 0 or above 15 gives black instead of reading past the table.
    return index >= 0 && index < 16 ? colours[index] : QColor(Qt::black);
}

DrawingSurface::DrawingSurface(QWidget *parent) : QWidget(parent) {}

void DrawingSurface::setBackground(const QColor &colour)
{
    m_background = colour;
    setFaceColour(this, colour);
    clearDrawing();
}

void DrawingSurface::drawLine(const QLineF &twips, const QColor &colour, int width)
{
    // A width below 1, zero or negative, is stored as 1, so each kept line has a pen that draws;
    // drawPoint does the same.
    m_lines.append({twips, colour, qMax(1, width)});
    // Only schedules a repaint; paintEvent draws the whole list again, so many calls in a row cost
    // one paint.
    update();
}

void DrawingSurface::drawPoint(const QPointF &twips, const QColor &colour, int width)
{
    m_points.append({twips, colour, qMax(1, width)});
    update();
}

void DrawingSurface::clearDrawing()
{
    m_lines.clear();
    m_points.clear();
    update();
}

void DrawingSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A curve may run far outside the window; only what can be seen is
    // handed to the painter.
    const QRectF visible = QRectF(rect()).adjusted(-4, -4, 4, 4);
    // Lines for which visiblePart gives no segment inside the widened rectangle are skipped.
    for (const DrawnLine &line : m_lines) {
        const std::optional<QLineF> part =
            visiblePart(QLineF(toPixels(line.twips.p1()), toPixels(line.twips.p2())), visible);
        if (!part) continue;
        painter.setPen(QPen(line.colour, line.width));
        painter.drawLine(*part);
    }
    for (const DrawnPoint &point : m_points) {
        const QPointF at = toPixels(point.twips);
        // A point more than 4 pixels outside the window is skipped; the round cap paints a wide
        // point as a dot.
        if (!visible.contains(at)) continue;
        painter.setPen(QPen(point.colour, point.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(at);
    }
}
