// The line control of the Pareto chart: a widget just large enough to hold
// the line, which it paints; clicks pass through it.
#include "methods/frm_pareto_line.h"

#include <QPainter>

#include "common/controls.h"

// Clicks reach the controls beneath. Without a system background, only the painted line covers
// what lies under the widget.
ParetoLine::ParetoLine(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ParetoLine::setPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void ParetoLine::setPen(const QColor &colour, int width)
{
    m_colour = colour;
    // A width below 1 is raised to 1, so the line is always drawn.
    m_width = qMax(1, width);
    place();
}

// The box spans both end points in pixels and is widened on every side by the pen width. With
// width 2, for example, it grows 2 pixels each way, so the stroke is not clipped.
void ParetoLine::place()
{
    const int margin = m_width;
    const QRect box = QRect(QPoint(twips(qMin(m_x1, m_x2)), twips(qMin(m_y1, m_y2))),
                            QPoint(twips(qMax(m_x1, m_x2)), twips(qMax(m_y1, m_y2))))
                          .adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    update();
}

void ParetoLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, m_width));
    // The end points are made local to the widget by subtracting its top-left corner.
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(twips(m_x1), twips(m_y1)) - origin, QPoint(twips(m_x2), twips(m_y2)) - origin);
}
