#pragma once
// Drawing on a learning-curve graph window: the surface that keeps what was
// drawn on it (points and lines in palette colours, with a drawing width)
// and paints it again on every repaint, below the window's labels and line
// controls; and the line control used for the axes, grid lines and ticks.

#include <QColor>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QWidget>

class LearningCurveCanvas : public QWidget {
    Q_OBJECT
public:
    explicit LearningCurveCanvas(QWidget *parent = nullptr);

    struct DrawnLine {
        QLine twips;
        QColor colour;
        int width = 1;
    };
    struct DrawnPoint {
        QPoint twips;
        QColor colour;
        int width = 1;
    };

    void drawLine(const QLine &twips, const QColor &colour, int width);
    void drawPoint(const QPoint &twips, const QColor &colour, int width);
    void clearDrawing();

    const QList<DrawnLine> &lines() const { return m_lines; }
    const QList<DrawnPoint> &points() const { return m_points; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<DrawnLine> m_lines;
    QList<DrawnPoint> m_points;
};

// A line control placed by its two end points in twips, solid or dotted.
class LearningCurveLine : public QWidget {
    Q_OBJECT
public:
    explicit LearningCurveLine(QWidget *parent = nullptr);

    void setLine(const QLine &twips, int width, Qt::PenStyle style = Qt::SolidLine);

    QLine twipsLine() const { return m_line; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine m_line;
    int m_width = 1;
    Qt::PenStyle m_style = Qt::SolidLine;
};
