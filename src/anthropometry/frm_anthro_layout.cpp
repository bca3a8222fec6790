// The anthropometry window's controls, placed in twips: the left column
// with the percentile choice, the population list and the stature bar, and
// the four tabs.
#include "anthropometry/core/lifting_zones.h"
#include "anthropometry/core/stature_regression.h"
#include "anthropometry/figure_drawing.h"
#include "anthropometry/frm_anthro.h"
#include "common/controls.h"
#include "common/drawing_surface.h"
#include "common/line_control.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

namespace {

const QColor Blue(0, 0, 255);

// Every option is placed 120 twips from its frame's left edge and is 285 twips tall.
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                     int top, int width)
{
    auto *button = makeTextControl<QRadioButton>(parent, name, caption, 120, top, width, 285);
    button->setToolTip(tip);
    return button;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
              int height = 255)
{
    auto *l = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    l->setWordWrap(height > 255);
    return l;
}

QLabel *blueLabel(QWidget *parent, const QString &name, int left, int top, int width, int height = 255)
{
    QLabel *l = label(parent, name, QString(), left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    setTextColour(l, Blue);
    return l;
}

// A blue label on the window rather than on a white picture.
QLabel *blueLabelOnWindow(QWidget *parent, const QString &name, int left, int top, int width, int height = 255)
{
    QLabel *l = blueLabel(parent, name, left, top, width, height);
    setTextColourOnClassicFace(l, Blue);
    return l;
}

// The bordered label in a "Recommended ..." box.
QLabel *recommendationBox(QWidget *page, const QString &name, const QString &title, int top)
{
    // The box itself has no name, and the function returns the label. The label is 4680 wide in a
    // 5160 box at 240, so it sits centred: (5160 − 4680) / 2 = 240.
    QGroupBox *box = makeFrame(page, QString(), title, 120, top, 5160, 1035);
    auto *l = makeTextControl<QLabel>(box, name, QString(), 240, 360, 4680, 495);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12, true));
    return l;
}

DrawingSurface *picture(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *surface = makeControl<DrawingSurface>(parent, name);
    placeTwips(surface, left, top, width, height);
    surface->setBackground(Qt::white);
    return surface;
}

LineControl *layoutLine(QWidget *picture, const QString &name, double x1, double y1, double x2, double y2)
{
    // The coordinates are twips within the picture that holds the line.
    auto *l = makeControl<LineControl>(picture, name);
    l->setPen(Blue, 2);
    l->setPoints(x1, y1, x2, y2);
    return l;
}

// A dimension line spanning an arc's radius above the arc, with a tick at
// either end.
void reachDimension(QWidget *picture, std::array<LineControl *, 3> &lines, const QString &name, QPoint centre,
                    int radius, int height)
{
    // For example, with a centre x of 1000, a radius of 2000 and a height of 500, the line runs
    // from (1000, 500) to (3000, 500), and the ticks run from y 380 to 620 at x 1000 and at x
    // 3000.
    const int left = centre.x();
    const int right = left + radius;
    lines[0] = layoutLine(picture, name + QStringLiteral("1"), left, height, right, height);
    lines[1] = layoutLine(picture, name + QStringLiteral("2"), left, height - 120, left, height + 120);
    lines[2] = layoutLine(picture, name + QStringLiteral("3"), right, height - 120, right, height + 120);
}

// The value of a reach dimension, to the right of its line.
QLabel *reachValue(QWidget *picture, const QString &name, int height)
{
    // The top is 128 above the line, about half the 255 label height, so the text centres on the
    // line. Every value starts at x 2640, whichever arc it belongs to.
    QLabel *value = blueLabel(picture, name, 2640, height - 128, 2400);
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return value;
}

}  // namespace

void frmanthro::buildMenus()
{
    QMenu *file = addNamedMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
    QMenu *units = file->addMenu(QStringLiteral("&Units"));
    units->menuAction()->setObjectName(QStringLiteral("mnuunits"));
    mnumetric = addMenuItem(units, QStringLiteral("mnumetric"), QStringLiteral("&Metric"));
    mnuenglish = addMenuItem(units, QStringLiteral("mnuenglish"), QStringLiteral("&English"));
    // The two unit items are checkable but not exclusive, and English starts checked to match the
    // units formLoad sets.
    mnumetric->setCheckable(true);
    mnuenglish->setCheckable(true);
    mnuenglish->setChecked(true);
    mnuexit = addMenuItem(file, QStringLiteral("mnuexit"), QStringLiteral("E&xit"));
    QMenu *applications =
        addNamedMenu(menuBar(), QStringLiteral("mnuapplications"), QStringLiteral("&Applications"));
    // This item's caption matches the window title set in the constructor, and it is disabled.
    mnuworkstation =
        addMenuItem(applications, QStringLiteral("mnuworkstation"), QStringLiteral("&Pellorine"));
    mnuworkstation->setEnabled(false);
    nmuniosh =
        addMenuItem(applications, QStringLiteral("nmuniosh"), QStringLiteral("&NIOSH Lifting Calculator"));
    mnuabout = addMenuBarItem(menuBar(), QStringLiteral("mnuabout"), QStringLiteral("A&bout"));
}

void frmanthro::buildLeftColumn(QWidget *client)
{
    // The options below are at tops 300, 615, 930 and 1245, 315 twips apart, inside a frame 1620
    // tall.
    frameanthro = makeFrame(client, QStringLiteral("frameanthro"), QStringLiteral("Select Anthropometry"),
                            120, 60, 2520, 1620);
    opt5th = option(frameanthro, QStringLiteral("opt5th"), QStringLiteral("5th percentile female"),
                    QStringLiteral("Small female"), 300, 2340);
    opt95th = option(frameanthro, QStringLiteral("opt95th"), QStringLiteral("95th percentile male"),
                     QStringLiteral("Large male"), 615, 2340);
    opt95pop = option(frameanthro, QStringLiteral("opt95pop"), QStringLiteral("95 percent of population"),
                      QStringLiteral("Values that accommodate both small and large operators"), 930, 2340);
    optheight = option(frameanthro, QStringLiteral("optheight"), QStringLiteral("Enter operator stature"),
                       QStringLiteral("Height of operator"), 1245, 2340);
    opt5th->setChecked(true);

    // The label, the list and lblpopulation fill y 1800 to 5835. framestature fills the same span,
    // 1800 + 4035 = 5835, so the handlers can swap one set for the other.
    lblselect =
        label(client, QStringLiteral("lblselect"), QStringLiteral("Select Population"), 120, 1800, 2520);
    lstpopulation = makeControl<QListWidget>(client, QStringLiteral("lstpopulation"));
    placeTwips(lstpopulation, 120, 2100, 2520, 3135);
    lblpopulation = blueLabelOnWindow(client, QStringLiteral("lblpopulation"), 120, 5340, 2520, 495);
    buildStatureFrame(client);
}

void frmanthro::buildStatureFrame(QWidget *client)
{
    framestature = makeFrame(client, QStringLiteral("framestature"),
                             QStringLiteral("Select Operator Stature"), 120, 1800, 2520, 4035);
    // The bar starts with the English ends, and chooseUnits replaces them when the units change.
    const anthro::StatureBarEnds ends = anthro::statureBarEnds(anthro::UnitSystem::English);
    lblupper = label(framestature, QStringLiteral("lblupper"), ends.upperCaption, 120, 300, 2280);
    vsbstature = makeControl<QScrollBar>(framestature, QStringLiteral("vsbstature"));
    vsbstature->setOrientation(Qt::Vertical);
    // The top of the bar is the tallest stature.
    vsbstature->setInvertedAppearance(true);
    vsbstature->setInvertedControls(false);
    // The range is set before the value so that StatureAtStart is not clamped to the bar's default
    // range.
    vsbstature->setRange(ends.bottom, ends.top);
    vsbstature->setSingleStep(anthro::StatureBarSmallStep);
    vsbstature->setPageStep(anthro::StatureBarLargeStep);
    vsbstature->setValue(anthro::StatureAtStart);
    placeTwips(vsbstature, 240, 600, 255, 3000);
    lbllower = label(framestature, QStringLiteral("lbllower"), ends.lowerCaption, 120, 3660, 2280);
    // The bar runs from 600 to 3600, so its middle is at 2100. The label's 1980 to 2235 straddles
    // it.
    lblstature = blueLabelOnWindow(framestature, QStringLiteral("lblstature"), 600, 1980, 1800);
    lblstature->setToolTip(QStringLiteral("Height of operator"));
    // The frame stays hidden until Enter operator stature is chosen.
    framestature->hide();
}

void frmanthro::buildHeightsTab(QWidget *page)
{
    QGroupBox *posture = makeFrame(page, QStringLiteral("fraposture"),
                                   QStringLiteral("Select Working Posture"), 120, 120, 2340, 1005);
    optstanding = option(posture, QStringLiteral("optstanding"), QStringLiteral("Standing"),
                         QStringLiteral("Workstation requires operator to stand"), 300, 2040);
    optseated = option(posture, QStringLiteral("optseated"), QStringLiteral("Seated"),
                       QStringLiteral("Workstation requires operator to sit"), 615, 2040);
    optstanding->setChecked(true);

    fratask = makeFrame(page, QStringLiteral("fratask"), QStringLiteral("Select Type of Task"), 120, 1230,
                        2340, 1980);
    optheavy = option(
        fratask, QStringLiteral("optheavy"), QStringLiteral("Heavy Work"),
        QStringLiteral("Tasks requiring more than 10 pounds (45 Newtons) upper extremity force"), 300, 2040);
    // The note sits between Heavy Work at 300 and Moderate Assembly at 840, in a smaller font.
    QLabel *standingOnly = label(fratask, QStringLiteral("lblstandingonly"),
                                 QStringLiteral("(standing workstations only)"), 300, 570, 1980, 225);
    standingOnly->setFont(namedFont(QStringLiteral("MS Sans Serif"), 6.75));
    optmoderate = option(
        fratask, QStringLiteral("optmoderate"), QStringLiteral("Moderate Assembly"),
        QStringLiteral("Tasks requiring less than 10 pounds (45 Newtons) upper extremity force"), 840, 2040);
    optprecision = option(fratask, QStringLiteral("optprecision"), QStringLiteral("Precision Work"),
                          QStringLiteral("Tasks requiring fine visual acuity and/or dexterity "), 1170, 2040);
    optmonitor = option(fratask, QStringLiteral("optmonitor"), QStringLiteral("Monitoring Tasks"),
                        QStringLiteral("Tasks requiring the use of VDT"), 1500, 2040);
    // Heavy work starts chosen, which only the standing posture checked at 703 allows.
    optheavy->setChecked(true);

    buildWorkstationPictures(page);
    // The box starts at 3360, below both the task frame and the pictures, which end at 1230 + 1980
    // = 3210 and 120 + 3090 = 3210.
    lblrecheights = recommendationBox(page, QStringLiteral("lblrecheights"),
                                      QStringLiteral("Recommended working height(s):"), 3360);
}

namespace {

// A workstation picture with its height label and its three dimension
// lines: the work-surface line, and the vertical and top lines that mark
// the monitoring height (hidden until Monitoring is chosen).
struct WorkstationPicture {
    // These are references to the window's own pointer members, so the builder fills the members
    // directly.
    DrawingSurface *&picture;
    QLabel *&label;
    LineControl *&surface;
    LineControl *&vertical;
    LineControl *&top;
};

struct WorkstationDesign {
    // The object names, and the line positions in twips within the picture.
    const char *picture;
    void (*draw)(DrawingSurface *);
    const char *label;
    const char *surfaceLine;
    QLineF surface;
    const char *verticalLine;
    QLineF vertical;
    const char *topLine;
    QLineF top;
};

void buildWorkstationPicture(QWidget *page, const WorkstationDesign &d, const WorkstationPicture &p)
{
    // The picture starts at 2520, just right of the posture and task frames, which end at 120 +
    // 2340 = 2460.
    p.picture = picture(page, QString::fromLatin1(d.picture), 2520, 120, 2880, 3090);
    d.draw(p.picture);
    // The height label is near the foot of the 3090-tall picture, across almost its whole width.
    p.label = blueLabel(p.picture, QString::fromLatin1(d.label), 60, 2700, 2760);
    DrawingSurface *surface = p.picture;
    const auto place = [surface](const char *name, const QLineF &at) {
        return layoutLine(surface, QString::fromLatin1(name), at.x1(), at.y1(), at.x2(), at.y2());
    };
    p.surface = place(d.surfaceLine, d.surface);
    p.vertical = place(d.verticalLine, d.vertical);
    p.top = place(d.topLine, d.top);
    p.vertical->hide();
    p.top->hide();
}

}  // namespace

void frmanthro::buildWorkstationPictures(QWidget *page)
{
    // Standing: the work-surface line is at y 1190. The monitoring vertical at x 2450 runs from
    // the top line at y 240 down to that surface height.
    buildWorkstationPicture(page,
                            {"pctstandheight", figures::drawStandingWorkstation, "lblheight", "lineheight1",
                             QLineF(2160, 1190, 2760, 1190), "linemon1", QLineF(2450, 240, 2450, 1190),
                             "linemon2", QLineF(600, 240, 2760, 240)},
                            {pctstandheight, lblheight, lineheight1, linemon1, linemon2});
    // Seated: the surface line is at y 1400. Here the vertical is linemon4 and the top line is
    // linemon3, joining y 650 to 1400 at x 2400.
    buildWorkstationPicture(page,
                            {"pctseated", figures::drawSeatedWorkstation, "lblheights", "lineheight2",
                             QLineF(2150, 1400, 2760, 1400), "linemon4", QLineF(2400, 650, 2400, 1400),
                             "linemon3", QLineF(650, 650, 2760, 650)},
                            {pctseated, lblheights, lineheight2, linemon4, linemon3});
    // Only the standing picture shows at first, matching optstanding being checked.
    pctseated->hide();
}

void frmanthro::buildReachTab(QWidget *page)
{
    const QString tip = QStringLiteral("Number of times per minute operator reaches for an object ");
    QGroupBox *frequency = makeFrame(page, QStringLiteral("frafrequency"),
                                     QStringLiteral("Select Reach Frequency"), 120, 120, 5160, 975);
    optinfrequent = option(frequency, QStringLiteral("optinfrequent"),
                           QStringLiteral("Infrequent (< 2 reaches/minute)"), tip, 300, 4800);
    optfrequent = option(frequency, QStringLiteral("optfrequent"),
                         QStringLiteral("Frequent (> 2 reaches/minute)"), tip, 615, 4800);
    // Infrequent starts chosen, so 813 hides the frequent dimension's lines and value.
    optinfrequent->setChecked(true);

    pctreach = picture(page, QStringLiteral("pctreach"), 120, 1200, 5160, 2790);
    figures::drawReachArcs(pctreach);
    const figures::ReachChart chart = figures::reachChart();
    // The point names below the table's edge: "Shoulder" centred under its
    // point, "Elbow" from just before its point, so the two stay apart.
    const int pointLabelTop = chart.edge + 60;
    // The label is 1080 wide and starts 540 left of the shoulder, so it is centred on it.
    label(pctreach, QStringLiteral("lblshoulderpoint"), QStringLiteral("Shoulder"), chart.shoulder.x() - 540,
          pointLabelTop, 1080)
        ->setAlignment(Qt::AlignCenter);
    label(pctreach, QStringLiteral("lblelbowpoint"), QStringLiteral("Elbow"), chart.elbow.x() - 120,
          pointLabelTop, 720);
    // Each arc's dimension starts at its centre point and spans its radius at its own height from
    // the chart.
    reachDimension(pctreach, lineinfrequent, QStringLiteral("lineinfrequent"), chart.shoulder,
                   chart.largeRadius, chart.largeDimension);
    reachDimension(pctreach, linefrequent, QStringLiteral("linefrequent"), chart.elbow, chart.smallRadius,
                   chart.smallDimension);
    lblinfrequent = reachValue(pctreach, QStringLiteral("lblinfrequent"), chart.largeDimension);
    lblfrequent = reachValue(pctreach, QStringLiteral("lblfrequent"), chart.smallDimension);
    for (LineControl *l : linefrequent) l->hide();
    lblfrequent->hide();

    // The box starts at 4110, below the reach picture, which ends at 1200 + 2790 = 3990.
    lblrecreach = recommendationBox(page, QStringLiteral("lblrecreach"),
                                    QStringLiteral("Recommended work-reach arc:"), 4110);
}

void frmanthro::buildHandToolsTab(QWidget *page)
{
    Picture1 = picture(page, QStringLiteral("Picture1"), 120, 120, 5160, 4500);
    figures::drawHandTool(Picture1);
    struct Dimension {
        const char *caption;
        QLabel **value;
        const char *name;
    };
    const Dimension dimensions[] = {{"Maximum Grip Span", &lblspan, "lblspan"},
                                    {"Minimum Handle Length", &lbllength, "lbllength"},
                                    {"Maximum Handle Diameter", &lbldiameter, "lbldiameter"}};
    // The captions go at 600, 1800 and 3000, and each value sits 300 below its caption.
    int top = 600;
    for (const Dimension &d : dimensions) {
        label(Picture1, QString(), QString::fromLatin1(d.caption), 2700, top, 2400);
        *d.value = blueLabel(Picture1, QString::fromLatin1(d.name), 2700, top + 300, 2400);
        top += 1200;
    }
}

void frmanthro::buildMaterialHandlingTab(QWidget *page)
{
    pctlift = picture(page, QStringLiteral("pctlift"), 120, 120, 5160, 5280);
    figures::drawLiftingZones(pctlift);
    const figures::LiftChart chart = figures::liftChart();
    struct Measure {
        QLabel **label;
        const char *name;
    };
    const Measure heights[] = {{&lblliftstature, "lblliftstature"},
                               {&lblshoulder, "lblshoulder"},
                               {&lblliftelbow, "lblliftelbow"},
                               {&lblknuckle, "lblknuckle"},
                               {&lblknee, "lblknee"}};
    // The height labels stand 60 right of the height lines' right end, each centred on its line's
    // height.
    for (int i = 0; i < 5; ++i) {
        *heights[i].label = label(pctlift, QString::fromLatin1(heights[i].name), QString(), chart.right + 60,
                                  chart.heights[i] - 128, 600);
    }
    // Each reach value is 600 wide and starts 300 before its reach line, so it is centred on it,
    // with its foot 15 above the floor.
    lblreachshort = label(pctlift, QStringLiteral("lblreachshort"), QString(), chart.shortReach - 300,
                          chart.floor - 270, 600);
    lblreachlong = label(pctlift, QStringLiteral("lblreachlong"), QString(), chart.longReach - 300,
                         chart.floor - 270, 600);
    lblreachshort->setAlignment(Qt::AlignCenter);
    lblreachlong->setAlignment(Qt::AlignCenter);
    // Each zone number is a 240-wide label at the point the chart gives for it, named after its
    // zone.
    for (const figures::ZoneMark &mark : chart.zoneMarks)
        label(pctlift, QStringLiteral("lblzonenumber%1").arg(mark.zone), QString::number(mark.zone), mark.x,
              mark.y, 240)
            ->setAlignment(Qt::AlignCenter);

    // The legend column starts at x 3420.
    const int legend = 3420;
    label(pctlift, QString(), QStringLiteral("Lifting Zone Weight Limits, measured in:"), legend, 240, 1680,
          735);
    lblpounds = blueLabel(pctlift, QStringLiteral("lblpounds"), legend, 1000, 1680);
    // Laid out like the zones: 1 alone, 2 to 7 in near and far pairs, 8 alone.
    const int rows[anthro::ZoneCount] = {0, 1, 1, 2, 2, 3, 3, 4};
    for (int zone = 0; zone < anthro::ZoneCount; ++zone) {
        // Far is true for indices 2, 4 and 6, that is zones 3, 5 and 7, which move 840 to the
        // right of their pair.
        const bool far = zone % 2 == 0 && zone > 0 && zone < 7;
        lblzone[zone] = label(pctlift, QStringLiteral("lbl%1").arg(zone + 1), QString(),
                              legend + (far ? 840 : 0), 1380 + rows[zone] * 315, 840);
    }
    // The units caption and lblunit stand below the zone rows.
    label(pctlift, QString(), QStringLiteral("Heights and Lengths measured in:"), legend, 3060, 1680, 600);
    lblunit = blueLabel(pctlift, QStringLiteral("lblunit"), legend, 3720, 1680);
}
