// The incentives window's graph view: what each plan draws and writes, the
// drawing lying under the labels and staying until the inputs come back,
// the failure of a drawing, and Print Graph.
#include <QImage>

#include "common/controls.h"
#include "common/core/run_time_error.h"
#include "frm_incent_test.h"
#include "support/desktop_look.h"

namespace {

using IncentGraph = IncentWindowTest;

QPoint atTwips(double x, double y)
{
    return QPoint(int(x / 15), int(y / 15));
}

// Whether a pixel of that colour lies within two pixels of the point.
bool colourNear(const QImage &image, QPoint at, const QColor &colour)
{
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (image.pixelColor(at + QPoint(dx, dy)) == colour) return true;
    return false;
}

TEST_F(IncentGraph, EachPlanWritesItsTitleAxisAndFormulas)
{
    struct Case {
        int plan;
        QString title;
        bool standardHourFormulas;
        int lines;
    };
    const Case cases[] = {
        {0, "DAYWORK (no incentive)", false, 121},
        {1, "STANDARD HOUR PLAN", true, 122},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plan);
        openTool();
        enterPlan("7.339", c.plan);
        ui::choose(Tool, "mnuGrp");
        expectGraphView();
        EXPECT_EQ(text("Label5"), c.title);
        const QStringList axis = {" 3.66", " 7.33", " 11", " 14.67"};
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(text(QStringLiteral("LblY(%1)").arg(i)), axis[i - 1]);
            EXPECT_EQ(control(QStringLiteral("LblY(%1)").arg(i))->geometry().right() + 1, twips(1695 + 166));
        }
        for (int i = 0; i <= 3; ++i) EXPECT_EQ(text(QStringLiteral("LblYwVal(%1)").arg(i)), " 7.33");
        for (const char *f : {"Label4(5)", "Label4(6)", "Label4(7)", "LblYwVal(2)", "LblYwVal(3)"})
            EXPECT_EQ(visible(f), c.standardHourFormulas) << f;
        for (const char *shown : {"Shape1", "Label4(0)", "Label4(1)", "LblYwVal(1)", "Label6"})
            EXPECT_TRUE(visible(shown)) << shown;
        for (const char *hidden : {"Label8", "Label9", "Label10", "LblY(5)", "LblYwVal(4)", "Label4(8)"})
            EXPECT_FALSE(visible(hidden)) << hidden;
        EXPECT_EQ(window()->drawing->lines().size(), c.lines);
        forms::unload(Tool);
        ui::settle();
    }
}

TEST_F(IncentGraph, TwoPlansShowTheirLegendsAndBreakEven)
{
    openTool();
    enterPlan("10", 2, {" 10", "12", "50", "20"});
    ui::click(Tool, "cmdShowGr");
    expectGraphView();
    EXPECT_EQ(text("Label5"), "Incentive with Various Participation");
    const std::pair<const char *, const char *> legends[] = {
        {"Label8", "P1: Yw1= 5(X-1) + 10"},
        {"Label10", "P2: Yw2= 2.4(X-1)+ 12"},
        {"Label13", "Yc1 = 10 [Yw1]/X"},
        {"Label14", "Yc2 = 12 [Yw2]/X"},
        {"LblY(5)", "Plan #2 (Yw= 12)"},
        {"LblYwVal(4)", " 12"},
        {"Label9", "Break-even is at  177% performance"}};
    for (auto [name, expected] : legends) {
        EXPECT_TRUE(visible(name)) << name;
        EXPECT_EQ(text(name), expected);
    }
    EXPECT_EQ(control("Label8")->pos(), atTwips(6120, 1850));
    // Plan 2 pays more: its cost formula takes Plan 1's place, where its
    // own curve would run through it, and stands just clear of the curve
    // right of the dotted line at standard performance.
    EXPECT_EQ(control("Label4(8)")->pos(), QPoint(272, 88));
    EXPECT_EQ(control("Label4(1)")->pos(), twipsRect(2360, 1880, 0, 0).topLeft());
    EXPECT_EQ(control("LblYwVal(1)")->pos(), twipsRect(2880 - 90, 1760, 0, 0).topLeft());

    const DrawingSurface::DrawnLine breakEven = window()->drawing->lines().last();
    EXPECT_EQ(breakEven.twips, QLineF(5540, 1000, 5540, 5020));
    EXPECT_EQ(breakEven.colour, paletteColour(5));
    EXPECT_EQ(breakEven.width, 2);
}

TEST_F(IncentGraph, HighPlan2LegendMovesAndComesBackWithTheInputs)
{
    openTool();
    enterPlan("10", 2, {" 10", "15", "50", "100"});
    ui::click(Tool, "cmdShowGr");
    // Above the plot at its design left, two pixels clear of the plot's top.
    EXPECT_EQ(control("Label10")->pos(), QPoint(280, 51));
    ui::click(Tool, "cmdShowWg");
    EXPECT_EQ(control("Label10")->x(), control("Label8")->x());
}

TEST_F(IncentGraph, DrawingShowsUnderTheLabelsUntilTheInputsComeBack)
{
    openTool();
    enterPlan("10", 0);
    ui::choose(Tool, "mnuGrp");
    const QImage graph = window()->centralWidget()->grab().toImage();
    // The daywork cost at 150 %: two thirds of the base rate, light blue.
    const QPoint cost = atTwips(5000, incentive::yOfLevel(1 / 1.5));
    EXPECT_TRUE(colourNear(graph, cost, paletteColour(9)));
    EXPECT_EQ(graph.pixelColor(atTwips(5500, 2000)), QColor(Qt::white));

    ui::choose(Tool, "mnuwge");
    const QImage inputs = window()->centralWidget()->grab().toImage();
    EXPECT_FALSE(colourNear(inputs, cost, paletteColour(9)));
}

// The graph is the design's: a white page with black texts and a black plot
// frame on any desktop. The inputs sit on the desktop's button face.
TEST_F(IncentGraph, GraphIsWhiteOnAnySchemeAndTheInputsTakeTheDesktopsButtonFace)
{
    struct Case {
        const char *scheme;
        QPalette (*palette)();
        QColor inputFace;
    };
    const Case cases[] = {
        {"light", lightDesktopPalette, QColor(0xef, 0xef, 0xef)},
        {"dark", darkDesktopPalette, QColor(0x42, 0x42, 0x45)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scheme);
        DesktopPalette desktop(c.palette());
        openTool();
        enterPlan("10", 0);
        const QPoint margin = atTwips(240, 3000);  // left of the cover
        EXPECT_EQ(window()->centralWidget()->grab().toImage().pixelColor(margin), c.inputFace);

        ui::choose(Tool, "mnuGrp");
        const QImage graph = window()->centralWidget()->grab().toImage();
        EXPECT_EQ(graph.pixelColor(margin), QColor(Qt::white));
        const QRect frame = control("Shape1")->geometry();
        EXPECT_EQ(graph.pixelColor(frame.left() + 30, frame.top()), QColor(Qt::black));
        for (const char *label : {"Label5", "Label6", "LblY(1)", "LblYwVal(0)"})
            EXPECT_EQ(control(label)->palette().color(QPalette::WindowText), QColor(Qt::black)) << label;

        ui::choose(Tool, "mnuwge");
        EXPECT_EQ(window()->centralWidget()->grab().toImage().pixelColor(margin), c.inputFace);
        forms::unload(Tool);
        ui::settle();
    }
}

TEST_F(IncentGraph, ADrawingThatOverflowsReportsAndGoesBackToTheInputs)
{
    const std::pair<QString, QStringList> cases[] = {
        {"10", {" 10", "9.99", "50", "50.05"}},  // break-even beyond the 16-bit field
        {"1e400", {}},                           // a base rate beyond the number range
    };
    for (const auto &[baseRate, plans] : cases) {
        SCOPED_TRACE(baseRate.toStdString());
        openTool();
        enterPlan(baseRate, plans.isEmpty() ? 0 : 2, plans);
        fakeMessages().shown.clear();
        ui::click(Tool, "cmdShowGr");
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        EXPECT_EQ(fakeMessages().shown.first().text, "Error: 6 Overflow");
        EXPECT_EQ(fakeMessages().shown.first().title, "");
        expectPlanInputView(true);
        EXPECT_FALSE(itemEnabled("mnuGrp"));
        EXPECT_TRUE(itemEnabled("mnuwge"));

        ui::choose(Tool, "mnuwge");
        expectPlanInputView(true);
        EXPECT_TRUE(itemEnabled("mnuGrp"));
        EXPECT_FALSE(itemEnabled("mnuwge"));
        forms::unload(Tool);
        ui::settle();
    }
}

TEST_F(IncentGraph, PrintGraphPrintsTheWindowWithoutItsButtons)
{
    openTool();
    enterPlan("10", 1);
    ui::choose(Tool, "mnuGrp");
    ui::choose(Tool, "mnuPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    const QImage printed = fakePrinter().images.first();
    const QRect button = control("cmdPrintGr")->geometry();
    EXPECT_EQ(printed.size(), window()->centralWidget()->size());
    // Where the buttons stood the page shows the white graph background.
    EXPECT_EQ(printed.pixelColor(button.center()), QColor(Qt::white));
    EXPECT_TRUE(visible("cmdPrintGr"));
    EXPECT_TRUE(visible("cmdShowWg"));

    ui::click(Tool, "cmdPrintGr");
    EXPECT_EQ(fakePrinter().images.size(), 2);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(IncentGraph, APrinterFailureIsReportedAndTheGraphStays)
{
    openTool();
    enterPlan("10", 0);
    ui::choose(Tool, "mnuGrp");
    fakePrinter().failWith = err::PrinterError;
    ui::click(Tool, "cmdPrintGr");
    EXPECT_EQ(fakeMessages().lastText(), "Error:482 Printer error");
    expectGraphView();
    EXPECT_FALSE(window()->drawing->lines().isEmpty());
}

}  // namespace
