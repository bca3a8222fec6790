#pragma once
// A straight line placed by its two end points in twips, as the Pareto
// chart's axes, grid lines and red cumulative line are drawn.

#include <QColor>
#include <QWidget>

class ParetoLine : public QWidget {
    Q_OBJECT
public:
    explicit ParetoLine(QWidget *parent = nullptr);

    void setPoints(int x1, int y1, int x2, int y2);
    void setPen(const QColor &colour, int width);

    // The end points in twips, as last set.
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    QColor m_colour = Qt::black;
    int m_width = 1;
};
