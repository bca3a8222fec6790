#pragma once
// A surface the windows draw on with lines and points, in twips, that stay
// drawn: it keeps them and paints them again on every repaint, below the
// controls placed over it, until they are cleared or the background is set.

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QWidget>

// The sixteen-colour palette drawings take their colours from by number.
QColor paletteColour(int index);

class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    struct DrawnLine {
        QLineF twips;
        QColor colour;
        int width = 1;
    };
    struct DrawnPoint {
        QPointF twips;
        QColor colour;
        int width = 1;
    };

    explicit DrawingSurface(QWidget *parent = nullptr);

    // Fills the surface with the colour and erases everything drawn. Until
    // set, the surface shows what lies behind it.
    void setBackground(const QColor &colour);
    QColor background() const { return m_background; }

    void drawLine(const QLineF &twips, const QColor &colour, int width);
    void drawPoint(const QPointF &twips, const QColor &colour, int width);
    void clearDrawing();

    const QList<DrawnLine> &lines() const { return m_lines; }
    const QList<DrawnPoint> &points() const { return m_points; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
    QList<DrawnLine> m_lines;
    QList<DrawnPoint> m_points;
};
