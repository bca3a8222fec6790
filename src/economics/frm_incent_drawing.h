#pragma once
// What the incentives window draws on: its background with the lines drawn
// on it, which stay until the background colour is set again, and the line
// controls of the graph's frame, ticks and fraction bars that lie above it.

#include <QColor>
#include <QLineF>
#include <QList>
#include <QWidget>

// The sixteen-colour palette the drawn lines take their colours from.
QColor paletteColour(int index);

// The window's drawing surface, kept under every other control. Coordinates
// are twips.
class IncentDrawing : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QLineF twips;
        QColor colour;
        int width;
    };

    explicit IncentDrawing(QWidget *parent = nullptr);

    // Setting the background erases everything drawn.
    void setBackground(const QColor &colour);
    QColor background() const { return m_background; }
    void drawLine(const QLineF &twips, int paletteIndex, int width);
    const QList<Line> &lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
    QList<Line> m_lines;
};

// A line control placed by its two end points in twips, solid or dotted.
class IncentLine : public QWidget {
    Q_OBJECT
public:
    explicit IncentLine(QWidget *parent = nullptr);

    void setPoints(int x1, int y1, int x2, int y2);
    void setPen(const QColor &colour, int width, Qt::PenStyle style = Qt::SolidLine);
    QLine points() const { return m_points; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QLine m_points;
    QColor m_colour = Qt::black;
    int m_width = 1;
    Qt::PenStyle m_style = Qt::SolidLine;
};
