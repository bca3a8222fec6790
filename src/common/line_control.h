#pragma once
// A line control: a straight line between two end points, in twips or
// pixels of its parent, with a pen. It lets clicks pass through. Either it
// is just large enough to hold the line, or it covers its whole parent and
// paints only the part of the line inside, for lines whose ends may lie far
// outside the window.

#include <QColor>
#include <QLineF>
#include <QWidget>
#include <optional>

// The part of a line inside a box, or nothing; the painter is only ever
// handed what can be seen.
std::optional<QLineF> visiblePart(const QLineF &line, const QRectF &box);

class LineControl : public QWidget {
    Q_OBJECT
public:
    enum class Unit { Twips, Pixels };
    enum class Extent { AroundLine, WholeParent };

    explicit LineControl(QWidget *parent = nullptr);

    void setUnit(Unit unit);
    // WholeParent takes the parent's size as it is now.
    void setExtent(Extent extent);
    void setAntialiased(bool on);

    void setPoints(const QLineF &points);
    void setPoints(double x1, double y1, double x2, double y2) { setPoints(QLineF(x1, y1, x2, y2)); }
    // An invalid colour draws in the window-text colour of the palette.
    void setPen(const QColor &colour, int width = 1, Qt::PenStyle style = Qt::SolidLine);

    // The end points as last set, in the control's unit.
    const QLineF &points() const { return m_points; }
    double x1() const { return m_points.x1(); }
    double y1() const { return m_points.y1(); }
    double x2() const { return m_points.x2(); }
    double y2() const { return m_points.y2(); }
    QColor colour() const { return m_colour; }
    int penWidth() const { return m_width; }
    Qt::PenStyle penStyle() const { return m_style; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF inPixels(const QPointF &point) const;
    void place();

    QLineF m_points;
    QColor m_colour = Qt::black;
    int m_width = 1;
    Qt::PenStyle m_style = Qt::SolidLine;
    Unit m_unit = Unit::Twips;
    Extent m_extent = Extent::AroundLine;
    bool m_antialiased = false;
};
