// Where the Pareto window's entry rows, chart elements, buttons and menus
// stand, and their design texts. Kept apart from the commands so either can
// change without wading through the other.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/caption_labels.h"
#include "common/controls.h"
#include "common/core/one_line_text.h"
#include "common/line_control.h"
#include "common/whole_numbers.h"
#include "methods/frm_pareto.h"

namespace {

constexpr int LabelHeight = 255;
constexpr int RowHeight = 285;
constexpr int TableRowHeight = 210;
// Table rows 1 to 20 of the chart's item table.
constexpr int TableTops[pareto::MaxCharted] = {480,  675,  870,  1065, 1260, 1440, 1635, 1830, 2025, 2220,
                                               2400, 2595, 2790, 2985, 3180, 3360, 3555, 3750, 3945, 4140};
// The grid spans the bars' width a little past the axis on both sides.
constexpr int GridLeft = 1275;
constexpr int GridRight = 5640;
constexpr int TopLine = 480;
// The title's design place, under the chart.
constexpr int TitleLeft = 1560;
constexpr int TitleTop = 4080;
constexpr int TitleWidth = 3855;
constexpr int TitleHeight = 375;
constexpr qreal TitleSize = 12;
// A title too long for its line wraps in the room under the chart, from
// the frame's left margin to the item table.
constexpr int TitleRoomLeft = 120;
constexpr int TableLeft = 6000;

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

constexpr Qt::Alignment LeftAligned = Qt::AlignLeft | Qt::AlignVCenter;

QLabel *paretoLabel(QLabel *l, const QString &text, int left, int top, int width, int height,
              Qt::Alignment alignment = LeftAligned)
{
    l->setText(text);
    placeTwips(l, left, top, width, height);
    l->setAlignment(alignment);
    return l;
}

QLabel *paretoLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
              int height, Qt::Alignment alignment = LeftAligned)
{
    return paretoLabel(makeControl<QLabel>(parent, name), text, left, top, width, height, alignment);
}

QFrame *frame(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = makeControl<QFrame>(parent, name);
    box->setFrameStyle(QFrame::Box | QFrame::Sunken);
    placeTwips(box, left, top, width, height);
    return box;
}

// A grid or axis line in the classic window-text colour, as the chart is
// drawn on the classic face.
void gridLine(LineControl *line, int x1, int y1, int x2, int y2)
{
    line->setAntialiased(true);
    line->setPen(classicColour(QPalette::WindowText), 1);
    line->setPoints(x1, y1, x2, y2);
}

LineControl *namedLine(QWidget *parent, const QString &name)
{
    auto *line = new LineControl(parent);
    line->setObjectName(name);
    return line;
}

QFrame *bar(QFrame *shape, const QColor &fill, Qt::PenStyle outline)
{
    setFaceColour(shape, fill);
    setOutline(shape, Qt::black, 1, outline);
    shape->hide();
    return shape;
}

}  // namespace

frmPareto::frmPareto() : Form(name(), FormBorder::FixedMinimize)
{
    buildWindow();
    buildMenus();
    connectHandlers();
}

void frmPareto::buildWindow()
{
    setWindowTitle(QStringLiteral("PARETO Chart"));
    move(twips(1035), twips(1905));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(10455), twips(6375));
    setCentralWidget(central);

    paretoLabel(Label1.add(central, 0), QStringLiteral("Items to be drawn"), 240, 240, 2735, LabelHeight,
          Qt::AlignCenter);
    Text1 = makeControl<QLineEdit>(central, QStringLiteral("Text1"));
    placeTwips(Text1, 3000, 120, 5415, 375);
    Text1->setText(QStringLiteral("Job"));
    paretoLabel(Label1.add(central, 1), QStringLiteral("How many ?"), 240, 600, 2735, LabelHeight, Qt::AlignCenter);
    txtNoItem = makeControl<QLineEdit>(central, QStringLiteral("txtNoItem"));
    placeTwips(txtNoItem, 3000, 600, 735, RowHeight);
    txtNoItem->setText(QStringLiteral("10"));
    Label11 = paretoLabel(central, QStringLiteral("Label11"), QStringLiteral("(No More than 100)"), 3840, 720, 1800,
                    LabelHeight);

    fraInData = frame(central, QStringLiteral("fraInData"), 240, 960, 6975, 4815);
    setSystemFace(fraInData, QPalette::Button);
    buildEntryFrame();
    // The chart's bars and its red and blue columns are the window's own
    // colours: the chart keeps the classic button face on every desktop.
    Frame1 = frame(central, QStringLiteral("Frame1"), 240, 960, 9855, 4695);
    setFaceColour(Frame1, classicColour(QPalette::Button));
    buildChartFrame();
    Frame1->hide();

    cmdInput = makeTextControl<QPushButton>(central, QStringLiteral("cmdInput"), QStringLiteral("Data Input"),
                                            1440, 5880, 1455, 375);
    cmdDrawChart = makeTextControl<QPushButton>(central, QStringLiteral("cmdDrawChart"),
                                                QStringLiteral("Draw Pareto Chart"), 4560, 5880, 2055, 375);
    cmdPrint = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrint"),
                                            QStringLiteral("Print Pareto Chart"), 4560, 5880, 2055, 375);
    cmdPrint->hide();
}

void frmPareto::buildEntryFrame()
{
    Label9 =
        paretoLabel(fraInData, QStringLiteral("Label9"), QStringLiteral("Item No."), 240, 240, 855, LabelHeight);
    Label7 =
        paretoLabel(fraInData, QStringLiteral("Label7"), QStringLiteral("Frequency"), 1320, 240, 975, LabelHeight);
    Label8 = paretoLabel(fraInData, QStringLiteral("Label8"), QStringLiteral("Item Description"), 3480, 240, 1815,
                   LabelHeight, Qt::AlignCenter);
    for (int i = 0; i < pareto::RowsPerPage; ++i) {
        const int top = 600 + 360 * i;
        QLabel *number = Label10.add(fraInData, i);
        placeTwips(number, 240, top, 735, RowHeight);
        number->setFrameStyle(QFrame::Box | QFrame::Plain);
        number->setAlignment(Qt::AlignCenter);
        placeTwips(Text2.add(fraInData, i), 1320, top, 735, RowHeight);
        placeTwips(Text3.add(fraInData, i), 2400, top, 3975, RowHeight);
        // A long frequency widens into the free room before its description.
        keepNumberWhole(Text2[i], twipsRect(1320, top, 2400 - 60 - 1320, RowHeight));
    }
    cmdPrev = makeTextControl<QPushButton>(fraInData, QStringLiteral("cmdPrev"),
                                           QStringLiteral("Previous 10 Entries"), 840, 4320, 1815, 375);
    cmdNext = makeTextControl<QPushButton>(fraInData, QStringLiteral("cmdNext"),
                                           QStringLiteral("Next 10 Entries"), 4080, 4320, 1695, 375);
}

void frmPareto::buildChartFrame()
{
    using namespace pareto;
    gridLine(Line1.add(Frame1, 1), ChartLeft, TopLine, ChartLeft, Baseline);
    Line4 = namedLine(Frame1, QStringLiteral("Line4"));
    gridLine(Line4, GridLeft, TopLine, GridRight, TopLine);
    Line2 = namedLine(Frame1, QStringLiteral("Line2"));
    gridLine(Line2, GridLeft, Baseline, GridRight, Baseline);
    for (int k = 0; k < 9; ++k) {
        const int y = TopLine + 300 * (k + 1);
        gridLine(Line3.add(Frame1, k), GridLeft, y, GridRight, y);
    }

    // The axis values end 45 twips (3 pixels) short of their ticks, the
    // grid lines' ends left of the axis, "50" as "100".
    constexpr int AxisValuesRight = GridLeft - 45;
    constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;
    Label3 = paretoLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("100"), 915, 405, AxisValuesRight - 915,
                   255, RightAligned);
    Label4 = paretoLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("50"), 1020, 1920, AxisValuesRight - 1020,
                   255, RightAligned);
    Label2 = paretoLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("Cumulative Frequency (%)"), 120, 1320,
                   975, 975, Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label5 = makeControl<QLabel>(Frame1, QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    showTitle(QString());

    // Made in this order so each kind stands in front of the one before.
    for (int i = 0; i < MaxCharted; ++i) bar(Shape1.add(Frame1, i), QColor(224, 224, 224), Qt::DotLine);
    for (int i = 0; i < MaxCharted; ++i) bar(Shape2.add(Frame1, i), QColor(255, 192, 192), Qt::SolidLine);
    for (int i = 0; i < MaxCharted; ++i) {
        LineControl *segment = Line5.add(Frame1, i);
        segment->setAntialiased(true);
        segment->setPen(Red, 2);
        segment->hide();
    }
    for (int i = 0; i < MaxCharted; ++i) Label6.add(Frame1, i);

    lblTitItem = paretoLabel(Frame1, QStringLiteral("lblTitItem"), QString(), 6120, 240, 1695, TableRowHeight,
                       Qt::AlignRight | Qt::AlignVCenter);
    lblTitCum =
        paretoLabel(Frame1, QStringLiteral("lblTitCum"), QStringLiteral("% Cum"), 7800, 240, 885, TableRowHeight);
    setTextColour(lblTitCum, Red);
    lblTitInd =
        paretoLabel(Frame1, QStringLiteral("lblTitInd"), QStringLiteral("% Ind"), 8640, 240, 895, TableRowHeight);
    setTextColour(lblTitInd, Blue);
    for (QLabel *heading : {lblTitItem, lblTitCum, lblTitInd}) heading->hide();

    // The rows stand 13 pixels apart; a smaller size keeps a line of the
    // stand-in font inside each bordered row.
    QFont tableFont = namedFont(QStringLiteral("MS Sans Serif"), 6.75);
    // Smoothed, the thin strokes of the small red and blue figures pale
    // below a readable contrast with the face; drawn in whole pixels they
    // keep their colour.
    tableFont.setStyleStrategy(QFont::NoAntialias);
    for (int i = 0; i < MaxCharted; ++i) {
        const int top = TableTops[i];
        QLabel *item = lblResItem.add(Frame1, i);
        placeTwips(item, TableLeft, top, 1815, TableRowHeight);
        QLabel *cum = lblResCum.add(Frame1, i);
        placeTwips(cum, 7800, top, 885, TableRowHeight);
        setTextColour(cum, Red);
        QLabel *ind = lblResInd.add(Frame1, i);
        placeTwips(ind, 8685, top, 895, TableRowHeight);
        setTextColour(ind, Blue);
        for (QLabel *cell : {item, cum, ind}) {
            cell->setFrameStyle(QFrame::Box | QFrame::Plain);
            cell->setFont(tableFont);
            cell->hide();
        }
    }
}

void frmPareto::buildMenus()
{
    mnuFile = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuNew = addMenuItem(mnuFile, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    mnuOpen = addMenuItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuSave = addMenuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save As"));
    mnuFile->addSeparator();
    mnuPrint = addMenuItem(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print Graph"));
    mnuFile->addSeparator();
    mnuGoBack = addMenuItem(mnuFile, QStringLiteral("mnuGoBack"), QStringLiteral("&Go Back to Main"));

    mnuTools = addNamedMenu(menuBar(), QStringLiteral("mnuTools"), QStringLiteral("&Tools"));
    mnuDatIn = addMenuItem(mnuTools, QStringLiteral("mnuDatIn"), QStringLiteral("Data &Input"));
    mnuDraw = addMenuItem(mnuTools, QStringLiteral("mnuDraw"), QStringLiteral("Draw Pareto &Chart"));
}

void frmPareto::showTitle(const QString &title)
{
    placeTwips(Label5, TitleLeft, TitleTop, TitleWidth, TitleHeight);
    Label5->setFont(namedFont(QStringLiteral("MS Sans Serif"), TitleSize));
    Label5->setWordWrap(false);
    // The title's line shows a pasted line break as a blank.
    const QString line = oneLineText(title);
    Label5->setText(line);
    if (Label5->fontMetrics().horizontalAdvance(line) <= Label5->contentsRect().width()) return;
    // Below the title only the frame's foot: it may take the rows down to
    // 2 pixels above it, from the frame's left to the item table, as no
    // axis caption reaches down there.
    const int bottom = Frame1->contentsRect().bottom() - 2;
    const QRect underChart(QPoint(twips(TitleRoomLeft), twips(TitleTop)),
                           QPoint(twips(TableLeft - 60) - 1, bottom));
    wrapWithin(Label5, underChart);
}
