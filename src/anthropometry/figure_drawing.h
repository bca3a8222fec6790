#pragma once
// The pictures of the anthropometry window's tabs: a standing and a seated
// workstation, the reach arcs seen from above, a hand tool and the
// lifting-zone chart. The named dimension lines and value labels are placed
// over them by the window; the places of the reach and lifting charts are
// shared so the lines and labels sit at the ends of what is drawn.

#include <QPoint>

#include <array>

class DrawingSurface;

namespace figures {

void drawStandingWorkstation(DrawingSurface *picture);
void drawSeatedWorkstation(DrawingSurface *picture);
void drawReachArcs(DrawingSurface *picture);
void drawHandTool(DrawingSurface *picture);
void drawLiftingZones(DrawingSurface *picture);

struct ZoneMark {
    int zone;
    int x;
    int y;
};

// Places on the lifting chart in twips: the height lines from stature down
// to knee, the floor, the body line, the two reach lines, the right end of
// the height lines and where each zone's number stands.
struct LiftChart {
    std::array<int, 5> heights;
    int floor;
    int body;
    int shortReach;
    int longReach;
    int right;
    std::array<ZoneMark, 8> zoneMarks;
};
LiftChart liftChart();

// Places on the reach picture in twips, seen from above: the table's front
// edge, the large (infrequent) arc about the shoulder and the small
// (frequent) arc about the elbow, and the height of each arc's dimension
// line, which spans the arc's radius above it.
struct ReachChart {
    int edge;
    QPoint shoulder;
    int largeRadius;
    int largeDimension;
    QPoint elbow;
    int smallRadius;
    int smallDimension;
};
ReachChart reachChart();

}  // namespace figures
