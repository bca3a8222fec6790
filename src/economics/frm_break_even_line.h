#pragma once
// The line control of the break-even window: a straight line given by its
// two end points in twips of its container, with a colour, a width in pixels
// and a pen style. It covers its container, paints only the part of the line
// inside it and lets clicks pass through.

#include <QColor>
#include <QWidget>

#include "economics/break_even_graph.h"

class BreakEvenLine : public QWidget {
    Q_OBJECT
public:
    explicit BreakEvenLine(QWidget *container);

    void setPen(const QColor &colour, int widthPx = 1, Qt::PenStyle style = Qt::SolidLine);

    void setPoints(const breakEven::Segment &points);
    void setPoints(double x1, double y1, double x2, double y2) { setPoints({x1, y1, x2, y2}); }

    // The end points in twips, as last set.
    const breakEven::Segment &points() const { return m_points; }
    double x1() const { return m_points.x1; }
    double y1() const { return m_points.y1; }
    double x2() const { return m_points.x2; }
    double y2() const { return m_points.y2; }
    QColor colour() const { return m_colour; }
    Qt::PenStyle penStyle() const { return m_style; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    breakEven::Segment m_points;
    QColor m_colour = Qt::black;
    int m_width = 1;
    Qt::PenStyle m_style = Qt::SolidLine;
};
