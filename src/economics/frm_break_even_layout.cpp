// The break-even window's controls as laid out in twips: message panel,
// buttons, data table, graph frame and menus.
#include "common/controls.h"
#include "economics/frm_break_even.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

// LightYellow is the message panel's face and LightGreen the data table's row labels; Blue belongs
// to method 1 and Purple to method 2, in both the cost lines and the legend captions.
const QColor LightYellow(255, 255, 192);
const QColor LightGreen(128, 255, 128);
const QColor Blue(0, 0, 255);
const QColor Purple(128, 0, 128);

// All sizes are in twips. fraDataIn and fraDrawing share the frame rectangle, and the blue border
// in buildFrameLines runs at right 11280 and bottom 6000, just inside the frame's edges at 4560 +
// 6735 = 11295 and 240 + 5775 = 6015.
constexpr int WindowWidth = 11595;
constexpr int WindowHeight = 6195;
constexpr int FrameLeft = 4560;
constexpr int FrameTop = 240;
constexpr int FrameWidth = 6735;
constexpr int FrameHeight = 5775;
// The legend's designed place in the plot's lower right corner, and its size
// from the swatches' left to the captions' right.
constexpr double LegendLeft = 4320;
constexpr double LegendTop = 4200;
// The width is the 360 twips from swatch to caption plus the 1095-wide caption. The height is the
// second caption's 240 offset plus its 255 height.
constexpr double LegendWidth = 1455;
constexpr double LegendHeight = 495;

// Word wrap lets captions longer than their box, such as "Total Cost($)" in 1080 twips, break onto
// more lines instead of being cut off.
QLabel *breakEvenLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
              int height, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *l = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    l->setAlignment(alignment);
    l->setWordWrap(true);
    return l;
}

// The break-even lines may end far outside the frame, so they cover it.
LineControl *overFrame(LineControl *l)
{
    l->setExtent(LineControl::Extent::WholeParent);
    return l;
}

// Cost lines, the dotted optimum lines, the swatches and the window's border lines are all built
// here. Each spans its whole parent and defaults to a solid one-pixel pen.
LineControl *breakEvenLine(QWidget *parent, const QString &name, const QColor &colour, int width = 1,
                  Qt::PenStyle style = Qt::SolidLine)
{
    auto *l = overFrame(makeControl<LineControl>(parent, name));
    l->setPen(colour, width, style);
    return l;
}

// Both the data table and the graph are made here, so they occupy exactly the same rectangle and
// one can replace the other by showing and hiding.
QFrame *frameOfGraph(QWidget *parent, const QString &name)
{
    auto *f = makeControl<QFrame>(parent, name);
    placeTwips(f, FrameLeft, FrameTop, FrameWidth, FrameHeight);
    return f;
}

}  // namespace

frmBreakEven::frmBreakEven() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral("Break-Even Analysis"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(WindowWidth), twips(WindowHeight));
    setCentralWidget(central);

    // The border lines come after the frames so that, as later siblings, they stack above the
    // frames' edges. The handlers are connected last because they need every control to exist.
    buildPanelAndButtons(central);
    buildDataTable(central);
    buildGraph(central);
    buildFrameLines(central);
    buildMenus();
    connectHandlers();
}

void frmBreakEven::buildPanelAndButtons(QWidget *central)
{
    // The panel spans 120 to 4335, the same width as the Go Back button below it, and ends at
    // 4095, just above the button row at 4320.
    lblMsgPanel = breakEvenLabel(central, QStringLiteral("lblMsgPanel"), QString(), 120, 240, 4215, 3855);
    lblMsgPanel->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
    lblMsgPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMsgPanel->setMargin(4);
    setFaceColour(lblMsgPanel, LightYellow);

    auto button = [central](const QString &name, const QString &text, int left, int top, int width,
                            int height) {
        auto *b = makeTextControl<QPushButton>(central, name, text, left, top, width, height);
        return b;
    };
    // The three 1335-wide buttons sit 105 twips apart: 120, 120 + 1335 + 105 = 1560, and 3000.
    cmdDataInput = button(QStringLiteral("cmdDataInput"), QStringLiteral("Data Input"), 120, 4320, 1335, 975);
    cmdCalBE =
        button(QStringLiteral("cmdCalBE"), QStringLiteral("Calculate\nBreak-Even"), 1560, 4320, 1335, 975);
    cmdPrintGr = button(QStringLiteral("cmdPrintGr"), QStringLiteral("Print Graph"), 3000, 4320, 1335, 975);
    cmdGoBack = button(QStringLiteral("cmdGoBack"), QStringLiteral("Go Back to Main"), 120, 5520, 4215, 495);
    // After construction only Go Back is visible. Print Graph also starts disabled, so showing it
    // alone does not make it usable.
    for (QPushButton *b : {cmdDataInput, cmdCalBE, cmdPrintGr}) b->hide();
    cmdPrintGr->setEnabled(false);
}

void frmBreakEven::buildDataTable(QWidget *central)
{
    fraDataIn = frameOfGraph(central, QStringLiteral("fraDataIn"));
    breakEvenLabel(fraDataIn, QStringLiteral("lblItems"), QStringLiteral("Items"), 120, 1080, 3615, 615,
          Qt::AlignCenter);
    breakEvenLabel(fraDataIn, QStringLiteral("lblMethod1"), QStringLiteral("Method #1"), 3720, 1080, 1455, 615,
          Qt::AlignCenter);
    breakEvenLabel(fraDataIn, QStringLiteral("lblMethod2"), QStringLiteral("Method #2"), 5160, 1080, 1455, 615,
          Qt::AlignCenter);

    // Pointers to the member fields let the loop store each new label into its own field. The
    // names array must keep the same order as these fields.
    QLabel **rowLabels[] = {&lblImpCost, &lblLaborCost, &lblMatCost, &lblProdRate};
    const QString names[] = {QStringLiteral("lblImpCost"), QStringLiteral("lblLaborCost"),
                             QStringLiteral("lblMatCost"), QStringLiteral("lblProdRate")};
    const QFont boxFont = namedFont(QStringLiteral("MS Sans Serif"), 12);
    for (int row = 0; row < 4; ++row) {
        // Rows sit 720 apart but are 735 tall, so neighbouring rows overlap by 15 twips: tops are
        // 1680, 2400, 3120 and 3840. The item column's 120 + 3615 = 3735 overlaps the method #1
        // column at 3720 in the same way.
        const int top = 1680 + 720 * row;
        QLabel *rowLabel = breakEvenLabel(fraDataIn, names[row], QString(), 120, top, 3615, 735, Qt::AlignCenter);
        rowLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
        setFaceColour(rowLabel, LightGreen);
        *rowLabels[row] = rowLabel;
        for (auto *column : {&txtMethod1, &txtMethod2}) {
            // Both arrays are indexed by row 0 to 3, so txtMethod1[row] and txtMethod2[row] sit
            // beside the label created for that row.
            QLineEdit *box = column->add(fraDataIn, row);
            placeTwips(box, column == &txtMethod1 ? 3720 : 5160, top, 1455, 735);
            box->setAlignment(Qt::AlignCenter);
            box->setFont(boxFont);
        }
    }
}

void frmBreakEven::buildGraph(QWidget *central)
{
    fraDrawing = frameOfGraph(central, QStringLiteral("fraDrawing"));
    // The graph is drawn in the design's colours: its frame takes the classic
    // face, and the labels on it black, whatever the desktop's scheme.
    setFaceColour(fraDrawing, classicColour(QPalette::Window));
    fraDrawing->hide();

    // The plot box runs from (1875, 705) to (5895, 4710). Its lower left corner (1875, 4700) is
    // the origin that the zero ticks and the collapsed cost lines use.
    Shape1 = makeControl<QFrame>(fraDrawing, QStringLiteral("Shape1"));
    placeTwips(Shape1, 1875, 705, 4020, 4005);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    setTextColour(Shape1, Qt::black);

    const QFont titleFont = namedFont(QStringLiteral("Garamond"), 12, true);
    breakEvenLabel(fraDrawing, QStringLiteral("lblTotalCost"), QStringLiteral("Total Cost($)"), 120, 1200, 1080, 1215,
          Qt::AlignCenter)
        ->setFont(titleFont);
    breakEvenLabel(fraDrawing, QStringLiteral("lblUnit"), QStringLiteral("Product Units"), 2040, 5100, 3615, 375,
          Qt::AlignHCenter | Qt::AlignTop)
        ->setFont(titleFont);

    // LblX is indexed from 1 because the origin's zero is LblY[0]. Each 1500-wide label is centred
    // under its tick, for example 2150 + 750 = 2900 against the tick at 2880.
    const int labelLefts[] = {2150, 3150, 4140, 5130};
    for (int i = 1; i <= 4; ++i) {
        QLabel *l = LblX.add(fraDrawing, i);
        placeTwips(l, labelLefts[i - 1], 4830, 1500, 255);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // LblY runs bottom to top, with index 0 at zero. The right-aligned labels end at 580 + 1100 =
    // 1680, left of the ticks that start at 1830.
    const int labelTops[] = {4560, 3600, 2595, 1605, 600};
    for (int i = 0; i <= 4; ++i) {
        QLabel *l = LblY.add(fraDrawing, i);
        placeTwips(l, 580, labelTops[i], 1100, 255);
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    // The origin's zero is the only scale value given text here.
    LblY[0]->setText(QStringLiteral("0"));

    // The captions are created at (0, 0) and placed by placeLegend further down.
    lblMethodA =
        breakEvenLabel(fraDrawing, QStringLiteral("lblMethodA"), QStringLiteral("Method #1"), 0, 0, 1095, 255);
    setTextColour(lblMethodA, Blue);
    lblMethodB =
        breakEvenLabel(fraDrawing, QStringLiteral("lblMethodB"), QStringLiteral("Method #2"), 0, 0, 1095, 255);
    setTextColour(lblMethodB, Purple);

    // Lines last: they lie over the labels and let clicks through.
    const int tickXs[] = {2880, 3885, 4875, 5880};
    for (int i = 1; i <= 4; ++i) {
        overFrame(XScale.add(fraDrawing, i))->setPoints(tickXs[i - 1], 4695, tickXs[i - 1], 4775);
    }
    const int tickYs[] = {4700, 3705, 2700, 1695, 705};
    for (int i = 0; i <= 4; ++i) {
        overFrame(YScale.add(fraDrawing, i))->setPoints(1830, tickYs[i], 1880, tickYs[i]);
    }
    // The dotted guides start at the second X tick (3885) and the middle Y tick (2700), spanning
    // the plot from zero to its top and from its left to its right.
    LineOptUnit = breakEvenLine(fraDrawing, QStringLiteral("LineOptUnit"), Qt::black, 1, Qt::DotLine);
    LineOptUnit->setPoints(3885, 4705, 3885, 705);
    LineOptCost = breakEvenLine(fraDrawing, QStringLiteral("LineOptCost"), Qt::black, 1, Qt::DotLine);
    LineOptCost->setPoints(1875, 2700, 5875, 2700);
    Line3 = breakEvenLine(fraDrawing, QStringLiteral("Line3"), Blue);
    Line2 = breakEvenLine(fraDrawing, QStringLiteral("Line2"), Purple);
    // placeLegend moves both captions and both swatches, so it can run only after Line3 and Line2
    // exist.
    placeLegend(LegendLeft, LegendTop);
    LineM1 = breakEvenLine(fraDrawing, QStringLiteral("LineM1"), Blue);
    LineM2 = breakEvenLine(fraDrawing, QStringLiteral("LineM2"), Purple);
    // Both cost lines start as zero-length points at the origin, so nothing shows until they are
    // given real ends.
    LineM1->setPoints(1875, 4700, 1875, 4700);
    LineM2->setPoints(1875, 4700, 1875, 4700);
}

void frmBreakEven::placeLegendClearOf(const std::array<std::optional<breakEven::Segment>, 2> &lines)
{
    // Two pixels of room between a line and the legend's letters.
    constexpr double Margin = 30;
    // Inset keeps the corner candidates 60 twips inside the plot's left and top edges.
    constexpr double Inset = 60;
    const double plotLeft = breakEven::OriginX + Inset;
    const double plotTop = breakEven::TopY + Inset;
    QList<QPointF> places = {
        {LegendLeft, LegendTop}, {LegendLeft, plotTop}, {plotLeft, plotTop}, {plotLeft, LegendTop}};
    // Then up the plot's right and left sides, between its corners.
    constexpr double Step = 250;
    // Side places step 250 twips upward from LegendTop - 250 and stop before reaching plotTop. The
    // right side is tried before the left.
    for (const double left : {LegendLeft, plotLeft})
        for (double top = LegendTop - Step; top > plotTop; top -= Step) places << QPointF(left, top);
    for (const QPointF &corner : places) {
        // The legend's rectangle is grown by Margin on every side. A line counts as crossing it if
        // any part of the line falls inside that larger rectangle.
        const QRectF room =
            QRectF(corner, QSizeF(LegendWidth, LegendHeight)).adjusted(-Margin, -Margin, Margin, Margin);
        const bool crossed = std::any_of(lines.begin(), lines.end(), [&room](const auto &line) {
            // An empty optional means there is no line, and it never blocks a place.
            return line && visiblePart(QLineF(line->x1, line->y1, line->x2, line->y2), room).has_value();
        });
        if (!crossed) {
            placeLegend(corner.x(), corner.y());
            return;
        }
    }
    placeLegend(LegendLeft, LegendTop);
}

void frmBreakEven::placeLegend(double left, double top)
{
    // Captions sit 360 twips right of the swatches, and the second row is 240 below the first.
    // Each 240-long swatch is drawn 120 below its caption's top, level with its middle. The
    // captions take truncated integers, while the lines keep the fractional values.
    placeTwips(lblMethodA, int(left) + 360, int(top), 1095, 255);
    placeTwips(lblMethodB, int(left) + 360, int(top) + 240, 1095, 255);
    Line3->setPoints(left, top + 120, left + 240, top + 120);
    Line2->setPoints(left, top + 360, left + 240, top + 360);
}

void frmBreakEven::buildFrameLines(QWidget *central)
{
    // Two 2-pixel lines, grey at y 0 and white at y 30, run the full window width along the top.
    // The four blue 4-pixel sides that follow, Line5 to Line8, go clockwise around the frame.
    const QColor grey(128, 128, 128);
    (breakEvenLine(central, arrayName(QStringLiteral("Line1"), 1), grey, 2))->setPoints(0, 0, WindowWidth, 0);
    (breakEvenLine(central, arrayName(QStringLiteral("Line1"), 2), Qt::white, 2))->setPoints(0, 30, WindowWidth, 30);
    const double left = FrameLeft, right = 11280, top = FrameTop, bottom = 6000;
    const QLineF sides[] = {{left, top, right, top},
                            {right, top, right, bottom},
                            {right, bottom, left, bottom},
                            {left, bottom, left, top}};
    for (int k = 0; k < 4; ++k)
        breakEvenLine(central, QStringLiteral("Line%1").arg(5 + k), Blue, 4)->setPoints(sides[k]);
}

void frmBreakEven::buildMenus()
{
    // Separators split the Tools items into four groups. Help is a separate top-level item.
    QMenu *tools = addNamedMenu(menuBar(), QStringLiteral("mnuTools"), QStringLiteral("&Tools"));
    auto item = [tools](const QString &name, const QString &text) { return addMenuItem(tools, name, text); };
    mnuDataIn = item(QStringLiteral("mnuDataIn"), QStringLiteral("Data Input"));
    tools->addSeparator();
    mnuCalBE = item(QStringLiteral("mnuCalBE"), QStringLiteral("&Calculate Break-Even"));
    tools->addSeparator();
    mnuPrint = item(QStringLiteral("mnuPrint"), QStringLiteral("&Print Graph"));
    tools->addSeparator();
    mnuGB = item(QStringLiteral("mnuGB"), QStringLiteral("Go &Back to Main"));
    // A top-level item without sub-items: choosing it opens the help at once.
    mnuhlpBreakEven = addMenuBarItem(menuBar(), QStringLiteral("mnuhlpBreakEven"), QStringLiteral("&Help"));
}
