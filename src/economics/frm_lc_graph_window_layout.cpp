// Where the learning-curve graph windows' plot, equation and result labels
// stand, with their design texts, fonts and colours.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/drawing_surface.h"
#include "common/line_control.h"
#include "common/whole_numbers.h"
#include "economics/frm_lc_graph_window.h"

namespace {

// Blue is used for the axis values and axis titles, DarkBlue only for the overflow notice.
const QColor Blue(0, 0, 255);
const QColor DarkBlue(0, 0, 192);
// In twips, shared by the standard-time box, the captions and the three result labels, so their
// rows line up.
constexpr int ResultHeight = 285;
constexpr int ResultWidth = 1095;
// The canvas' width in twips; the standard-time box's room on the right is measured from it as
// well.
constexpr int CanvasWidth = 5790;

// All places are in twips; the text is left-aligned and vertically centred unless told otherwise.
QLabel *graphWindowLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
              int height, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *l = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    l->setAlignment(alignment);
    return l;
}

// Returns the same label, so a frame can be added inside an expression, as the result lambda does.
QLabel *bordered(QLabel *l)
{
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

// Bold 12 point, used for both axis titles.
QFont garamondTitle()
{
    return namedFont(QStringLiteral("Garamond"), 12, true);
}

}  // namespace

LearningCurveGraphWindow::LearningCurveGraphWindow(const QString &name, const QString &caption,
                                                   lc::GraphKind kind, const QString &owner,
                                                   lc::GraphMemory &memory, const Placement &placement)
    : Form(name, FormBorder::FixedMinimize), m_kind(kind), m_owner(owner), m_memory(memory)
{
    setWindowTitle(caption);
    move(twips(placement.windowLeft), twips(570));
    // Every control below is a child of the canvas, so it must exist before the build steps run.
    m_canvas = new DrawingSurface(this);
    m_canvas->setObjectName(QStringLiteral("picGraph"));
    // The canvas is 5790 by 7200 twips and fixed, and its size sets the window's size as the
    // central widget.
    m_canvas->setFixedSize(twips(CanvasWidth), twips(7200));
    // The graph is drawn in the design's colours, so its canvas is the
    // classic white page, whatever the desktop's scheme.
    m_canvas->setBackground(classicColour(QPalette::Base));
    setCentralWidget(m_canvas);

    buildPlot();
    buildEquation(placement);
    buildResults(placement);
    cmdGoBack = makeTextControl<QPushButton>(m_canvas, QStringLiteral("cmdGoBack"), QStringLiteral("Go Back"),
                                             placement.goBackLeft, placement.buttonTop, 1215, 375);
    cmdPrint = makeTextControl<QPushButton>(m_canvas, QStringLiteral("cmdPrint"), QStringLiteral("Print"),
                                            placement.printLeft, placement.buttonTop, 1215, 375);
    // Last, because the handlers use txtStTime, cmdGoBack and cmdPrint, which are created only by
    // the steps above.
    connectHandlers();
}

void LearningCurveGraphWindow::buildPlot()
{
    using namespace lc;
    LblOverflow = graphWindowLabel(m_canvas, QStringLiteral("LblOverflow"),
                        QStringLiteral("Cycle times at the beginning are too large to draw"), 2280, 120, 2535,
                        480, Qt::AlignCenter);
    LblOverflow->setWordWrap(true);
    LblOverflow->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setTextColour(LblOverflow, DarkBlue);
    // Hidden until DrawGraph finds the time axis capped.
    LblOverflow->hide();

    const auto line = [this](const QString &lineName, const QLine &twipsLine, int width,
                             Qt::PenStyle style = Qt::SolidLine) {
        auto *l = makeControl<LineControl>(m_canvas, lineName);
        l->setPen(QColor(), width, style);  // in the window-text colour
        l->setPoints(twipsLine);
        return l;
    };
    // The two axes are drawn 2 wide: Line1 up the left side from 240 twips, and Line2 along the
    // bottom to 5520 twips.
    Line1 = line(QStringLiteral("Line1"), QLine(AxisX, 240, AxisX, AxisY), 2);
    Line2 = line(QStringLiteral("Line2"), QLine(5520, AxisY, AxisX, AxisY), 2);
    // Grid lines at Ymax, 3/4, 1/2 and 1/4 of it.
    const int gridRight = 5400;
    // Together with Line4 at 2400, the four dotted lines are 600 twips apart, from 600 down to
    // 2400.
    const int gridTops[3] = {1200, 600, 1800};  // Line6(0), Line6(1), Line6(2)
    for (int i = 0; i < 3; ++i) {
        Line6.add(m_canvas, i)->setPen(QColor(), 1, Qt::DotLine);
        Line6[i]->setPoints(QLine(AxisX, gridTops[i], gridRight, gridTops[i]));
    }
    Line4 = line(QStringLiteral("Line4"), QLine(AxisX, 2400, gridRight, 2400), 1, Qt::DotLine);
    // The two cycle-axis ticks run from the axis down to 3120, the top of LblX1 and LblX2, which
    // are centred under them at about 3320 and 5320.
    Line5 = line(QStringLiteral("Line5"), QLine(3320, AxisY, 3320, 3120), 1);
    Line3 = line(QStringLiteral("Line3"), QLine(5320, AxisY, 5320, 3120), 1);

    // The axis values start empty; DrawGraph writes them only when the opening gives the axes.
    LblY2 = graphWindowLabel(m_canvas, QStringLiteral("LblY2"), QString(), 240, 480, 975, 375,
                  Qt::AlignRight | Qt::AlignVCenter);
    LblY1 = graphWindowLabel(m_canvas, QStringLiteral("LblY1"), QString(), 360, 1680, 855, 375,
                  Qt::AlignRight | Qt::AlignVCenter);
    LblX1 = graphWindowLabel(m_canvas, QStringLiteral("LblX1"), QString(), 2880, 3120, 855, 255, Qt::AlignCenter);
    LblX2 = graphWindowLabel(m_canvas, QStringLiteral("LblX2"), QString(), 4920, 3120, 735, 255, Qt::AlignCenter);
    for (QLabel *l : {LblY2, LblY1, LblX1, LblX2}) setTextColour(l, Blue);

    LblYAxis = graphWindowLabel(m_canvas, QStringLiteral("LblYAxis"), QStringLiteral("Time (min)"), 120, 840, 780, 615,
                     Qt::AlignLeft | Qt::AlignVCenter);
    // Word wrap lets "Time (min)" break over two lines inside its 780-twip width.
    LblYAxis->setWordWrap(true);
    LblXAxis = graphWindowLabel(m_canvas, QStringLiteral("LblXAxis"), QStringLiteral("Number of Cycles"), 2010, 3360,
                     2475, 375, Qt::AlignCenter);
    for (QLabel *l : {LblYAxis, LblXAxis}) {
        l->setFont(garamondTitle());
        setTextColour(l, Blue);
    }
}

void LearningCurveGraphWindow::buildEquation(const Placement &placement)
{
    // Two lines, as the stand-in font needs for the longer title.
    LblLCResult1 =
        graphWindowLabel(m_canvas, QStringLiteral("LblLCResult1"), placement.equationTitle, 120, 3960, 2520, 510);
    LblLCResult1->setWordWrap(true);
    LblLCResult1->setFont(namedFont(QStringLiteral("Garamond"), 9.75, true));
    LblLCy = graphWindowLabel(m_canvas, QStringLiteral("LblLCy"), QStringLiteral("y = "), 2640, 3960, 495, 375);
    LblLCy->setFont(namedFont(QStringLiteral("Times New Roman"), 14.25, false, true));
    // Zero width until placeEquation gives the coefficient its place; right alignment means a
    // wider label grows leftward toward "y =".
    LblLCk = graphWindowLabel(m_canvas, QStringLiteral("LblLCk"), QString(), 3120, 3960, 0, 375,
                   Qt::AlignRight | Qt::AlignVCenter);
    LblLCk->setFont(namedFont(QStringLiteral("Times New Roman"), 12));
    LblLCx = graphWindowLabel(m_canvas, QStringLiteral("LblLCx"), QStringLiteral("x"), 3220, 3960, 165, 375);
    LblLCx->setFont(namedFont(QStringLiteral("Times New Roman"), 14.25, false, true));
    // Its top is 45 twips above the other equation labels and its font smaller, so it sits raised
    // as the exponent; placeEquation moves it sideways after the coefficient.
    LblLCpower = graphWindowLabel(m_canvas, QStringLiteral("LblLCpower"), QString(), 3355, 3915, 615, 255);
    LblLCpower->setFont(namedFont(QStringLiteral("Times New Roman"), 8.25));
}

void LearningCurveGraphWindow::buildResults(const Placement &placement)
{
    Label5 =
        graphWindowLabel(m_canvas, QStringLiteral("Label5"),
              QStringLiteral("Enter the desired standard time of yours at the box below and find how many "
                             "cycles are required for it."),
              120, placement.label5Top, 5535, 735);
    Label5->setWordWrap(true);
    Label5->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    const QString captions[3] = {QStringLiteral("Standard Time (min)"),
                                 QStringLiteral("Total Cycles Required"),
                                 QStringLiteral("Total Time Required")};
    // These rows match the standard-time box (5280), the cycles (5760) and the minutes (6000); the
    // hours row at 6240 has no caption of its own.
    const int tops[3] = {5280, 5760, 6000};
    for (int i = 0; i < 3; ++i) {
        QLabel *l = Label1.add(m_canvas, i);
        l->setText(captions[i]);
        placeTwips(l, placement.labelLeft, tops[i], 2415, ResultHeight);
        l->setAlignment(Qt::AlignCenter);
        bordered(l);
    }
    // The box starts with 10 as its standard time.
    txtStTime = makeTextControl<QLineEdit>(m_canvas, QStringLiteral("txtStTime"), QStringLiteral("10"),
                                           placement.boxLeft, 5280, ResultWidth, ResultHeight);
    // A long standard time widens the box to the right, where its row is free.
    keepNumberWhole(txtStTime,
                    twipsRect(placement.boxLeft, 5280, CanvasWidth - 120 - placement.boxLeft, ResultHeight));
    const auto result = [&](const QString &resultName, int top) {
        return bordered(graphWindowLabel(m_canvas, resultName, QString(), placement.boxLeft, top, ResultWidth,
                              ResultHeight, Qt::AlignRight | Qt::AlignVCenter));
    };
    LblNoCycle = result(QStringLiteral("LblNoCycle"), 5760);
    LblNoTime = result(QStringLiteral("LblNoTime"), 6000);
    Label3 = result(QStringLiteral("Label3"), 6240);
    // The units start 60 twips right of the results, for frmLCGraph at 3360 + 1095 + 60 = 4515;
    // showAnswer moves them again as results widen.
    const int unitLeft = placement.boxLeft + ResultWidth + 60;
    LblMin =
        graphWindowLabel(m_canvas, QStringLiteral("LblMin"), QStringLiteral(" min"), unitLeft, 6000, 615, ResultHeight);
    LblHour = graphWindowLabel(m_canvas, QStringLiteral("LblHour"), QStringLiteral(" hour"), unitLeft, 6240, 615,
                    ResultHeight);
}
