// The incentives window's drawing surface and line controls.
#include "economics/frm_incent_drawing.h"

#include <QPainter>

#include "common/controls.h"

namespace {

// Twips become pixels by dividing by this: a point at (3000, 1500) twips paints at (200, 100)
// pixels.
constexpr double TwipsPerPixel = 15.0;

QPointF pixels(const QPointF &twips)
{
    return twips / TwipsPerPixel;
}

}  // namespace

QColor paletteColour(int index)
{
    static const QColor colours[16] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                       {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                       {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                       {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // An index outside 0 to 15, such as -1 or 16, gives black instead of reading past the table.
    return index >= 0 && index < 16 ? colours[index] : QColor(Qt::black);
}

IncentDrawing::IncentDrawing(QWidget *parent) : QWidget(parent)
{
    // The surface ignores the mouse, so clicks reach the controls placed above it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_background = palette().color(QPalette::Button);
}

void IncentDrawing::setBackground(const QColor &colour)
{
    m_background = colour;
    // Setting the background drops every drawn line, so each graph starts on an empty surface.
    m_lines.clear();
    update();
}

void IncentDrawing::drawLine(const QLineF &twips, int paletteIndex, int width)
{
    // A width below 1 is raised to 1. The line keeps its twips and is converted only when painted.
    m_lines.append({twips, paletteColour(paletteIndex), qMax(1, width)});
    update();
}

void IncentDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Filling first keeps the lines on top, painted in the order they were added.
    painter.fillRect(rect(), m_background);
    for (const Line &line : m_lines) {
        painter.setPen(QPen(line.colour, line.width));
        painter.drawLine(pixels(line.twips.p1()), pixels(line.twips.p2()));
    }
}

IncentLine::IncentLine(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void IncentLine::setPoints(int x1, int y1, int x2, int y2)
{
    m_points = QLine(x1, y1, x2, y2);
    place();
}

void IncentLine::setPen(const QColor &colour, int width, Qt::PenStyle style)
{
    m_colour = colour;
    // As in drawLine, a zero or negative width becomes 1.
    m_width = qMax(1, width);
    m_style = style;
    place();
}

// The widget is just large enough to hold the line.
void IncentLine::place()
{
    // The box spans both end points in either order and grows by the pen width on every side, so a
    // wide pen's edges stay inside the widget.
    const int margin = m_width;
    const QRect box =
        QRect(QPoint(twips(qMin(m_points.x1(), m_points.x2())), twips(qMin(m_points.y1(), m_points.y2()))),
              QPoint(twips(qMax(m_points.x1(), m_points.x2())), twips(qMax(m_points.y1(), m_points.y2()))))
            .adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    update();
}

void IncentLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_width, m_style));
    // The end points are in the parent's coordinates. Subtracting the widget's top-left gives the
    // painter's local ones.
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(twips(m_points.x1()), twips(m_points.y1())) - origin,
                     QPoint(twips(m_points.x2()), twips(m_points.y2())) - origin);
}
