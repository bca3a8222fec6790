// Line drawings of the anthropometry pictures, in twips of each picture.
#include "anthropometry/figure_drawing.h"

#include "common/drawing_surface.h"

#include <QLineF>
#include <QPointF>
#include <QtMath>

namespace figures {
namespace {

const QColor Ink(0, 0, 0);
const QColor Grey(128, 128, 128);

void figureLine(DrawingSurface *p, double x1, double y1, double x2, double y2, const QColor &colour = Ink,
          int width = 1)
{
    p->drawLine(QLineF(x1, y1, x2, y2), colour, width);
}

// An arc of a circle as short chords, angles in degrees counter-clockwise
// from the right.
void arc(DrawingSurface *p, QPointF centre, double radius, double from, double to, const QColor &colour = Ink)
{
    const int steps = 24;
    QPointF last;
    for (int i = 0; i <= steps; ++i) {
        const double a = qDegreesToRadians(from + (to - from) * i / steps);
        const QPointF at(centre.x() + radius * qCos(a), centre.y() - radius * qSin(a));
        if (i > 0) p->drawLine(QLineF(last, at), colour, 1);
        last = at;
    }
}

void box(DrawingSurface *p, double left, double top, double right, double bottom, const QColor &colour = Ink,
         int width = 1)
{
    figureLine(p, left, top, right, top, colour, width);
    figureLine(p, right, top, right, bottom, colour, width);
    figureLine(p, right, bottom, left, bottom, colour, width);
    figureLine(p, left, bottom, left, top, colour, width);
}

void head(DrawingSurface *p, QPointF centre)
{
    arc(p, centre, 150, 0, 360);
}

}  // namespace

void drawStandingWorkstation(DrawingSurface *p)
{
    const int floor = 2520;
    figureLine(p, 60, floor, 2820, floor, Grey);
    // The operator, facing the bench.
    head(p, QPointF(600, 330));
    figureLine(p, 600, 480, 600, 1500, Ink, 2);    // trunk
    figureLine(p, 600, 1500, 480, floor, Ink, 2);  // legs
    figureLine(p, 600, 1500, 720, floor, Ink, 2);
    figureLine(p, 600, 700, 820, 1100, Ink, 2);    // upper arm
    figureLine(p, 820, 1100, 1200, 1150, Ink, 2);  // forearm to the work
    // The bench with its top at the work height.
    figureLine(p, 1000, 1190, 2160, 1190, Ink, 3);
    figureLine(p, 1100, 1190, 1100, floor);
    figureLine(p, 2060, 1190, 2060, floor);
    // A monitor on the bench for monitoring tasks.
    box(p, 1500, 240, 1900, 900, Grey);
    // The height from the floor.
    figureLine(p, 2700, 1190, 2700, floor, Grey);
}

void drawSeatedWorkstation(DrawingSurface *p)
{
    const int floor = 2520;
    figureLine(p, 60, floor, 2820, floor, Grey);
    head(p, QPointF(650, 500));
    figureLine(p, 650, 650, 650, 1550, Ink, 2);      // trunk
    figureLine(p, 650, 1550, 1150, 1550, Ink, 2);    // thigh
    figureLine(p, 1150, 1550, 1150, floor, Ink, 2);  // lower leg
    figureLine(p, 650, 850, 850, 1250, Ink, 2);      // upper arm
    figureLine(p, 850, 1250, 1300, 1380, Ink, 2);    // forearm
    // The chair.
    figureLine(p, 400, 1650, 1000, 1650, Ink, 2);
    figureLine(p, 700, 1650, 700, floor);
    figureLine(p, 400, 1650, 400, 900);
    // The desk with its top at the work height.
    figureLine(p, 1300, 1400, 2150, 1400, Ink, 3);
    figureLine(p, 2050, 1400, 2050, floor);
    // A monitor on the desk.
    box(p, 1600, 650, 2000, 1250, Grey);
    figureLine(p, 2700, 1400, 2700, floor, Grey);
}

ReachChart reachChart()
{
    // The large arc sweeps a quarter circle, the small one half a circle
    // inside it; both stand clear of the picture's edges and of the
    // dimension lines above them.
    ReachChart c;
    c.edge = 2340;
    c.shoulder = QPoint(720, c.edge);
    c.largeRadius = 1800;
    c.largeDimension = 300;
    c.elbow = QPoint(1440, c.edge);
    c.smallRadius = 720;
    c.smallDimension = 1440;
    return c;
}

void drawReachArcs(DrawingSurface *p)
{
    // The operator at the front edge of the table.
    const ReachChart c = reachChart();
    figureLine(p, 120, c.edge, 5040, c.edge, Grey);
    arc(p, c.shoulder, c.largeRadius, 0, 90);
    arc(p, c.elbow, c.smallRadius, 0, 180);
    p->drawPoint(c.shoulder, Ink, 6);
    p->drawPoint(c.elbow, Ink, 6);
}

void drawHandTool(DrawingSurface *p)
{
    // Pliers: two handles opened to the grip span, a jaw, and a handle's
    // diameter marked at its end.
    figureLine(p, 600, 600, 1200, 1200, Ink, 2);
    figureLine(p, 1800, 600, 1200, 1200, Ink, 2);
    figureLine(p, 1200, 1200, 1200, 2000, Ink, 3);
    figureLine(p, 1200, 1200, 1350, 2000, Ink, 3);
    figureLine(p, 600, 600, 1800, 600, Grey);
    box(p, 600, 2500, 900, 3900, Ink, 2);
    figureLine(p, 1200, 2500, 1200, 3900, Grey);
    figureLine(p, 600, 4200, 900, 4200, Grey);
}

LiftChart liftChart()
{
    LiftChart c;
    c.heights = {600, 1440, 2280, 3120, 4200};
    c.floor = 4980;
    c.body = 480;
    c.shortReach = 1560;
    c.longReach = 2640;
    c.right = 2700;
    const int near = (c.body + c.shortReach) / 2 - 120;
    const int far = (c.shortReach + c.longReach) / 2 - 120;
    auto middle = [&c](int upper) {
        return (c.heights[upper] + (upper < 4 ? c.heights[upper + 1] : c.floor)) / 2 - 128;
    };
    c.zoneMarks = {{{1, near, middle(0)},
                    {2, near, middle(1)},
                    {3, far, middle(1)},
                    {4, near, middle(2)},
                    {5, far, middle(2)},
                    {6, near, middle(3)},
                    {7, far, middle(3)},
                    {8, near, middle(4)}}};
    return c;
}

void drawLiftingZones(DrawingSurface *p)
{
    const LiftChart c = liftChart();
    for (int height : c.heights) figureLine(p, c.body, height, c.right, height);
    figureLine(p, 120, c.floor, c.right, c.floor, Ink, 2);
    // The body line, dashed.
    for (int y = c.heights[0]; y < c.floor; y += 180) figureLine(p, c.body, y, c.body, qMin(y + 90, c.floor), Grey);
    figureLine(p, c.shortReach, c.heights[0], c.shortReach, c.floor - 300);
    figureLine(p, c.longReach, c.heights[1], c.longReach, c.floor - 300);
}

}  // namespace figures
