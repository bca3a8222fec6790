#pragma once
// The pictures of the anthropometry window's tabs: a standing and a seated
// workstation, the reach arcs seen from above, a hand tool and the
// lifting-zone chart. The named dimension lines and value labels are placed
// over them by the window; the lifting chart's places are shared so the
// labels sit at the ends of its lines.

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

}  // namespace figures
