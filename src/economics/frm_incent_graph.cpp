// The incentives window's graph view: the plot frame, axes, formula and
// legend labels placed at design, the cover that hides them in the
// plan-input view, and writing a worked-out graph into them.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "common/caption_labels.h"
#include "common/controls.h"
#include "economics/frm_incent.h"
#include "common/drawing_surface.h"
#include "common/line_control.h"
#include "common/core/number_text.h"

namespace {

constexpr int LabelHeight = 255;
constexpr int PlanLegendLeft = 6120;  // the plan legends, right of the plot
constexpr int BreakEvenWidth = 1515;

const QColor Plan1WageColour(192, 0, 0);
const QColor Plan2WageColour(0, 128, 0);
const QColor Plan1CostColour(0, 0, 128);
const QColor Plan2CostColour(128, 0, 128);
const QColor BreakEvenColour(128, 0, 0);
const QColor Plan2FormulaColour(192, 0, 192);

// A label of the graph, black on the white page unless given its colour.
QLabel *graphLabel(QLabel *l, const QString &text, int left, int top, int width = -1, int height = LabelHeight)
{
    l->setText(text);
    setTextColour(l, classicColour(QPalette::WindowText));
    if (width < 0) {
        l->move(twips(left), twips(top));
        l->adjustSize();
    } else {
        placeTwips(l, left, top, width, height);
    }
    return l;
}

QLabel *graphLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width = -1,
              int height = LabelHeight)
{
    return graphLabel(makeControl<QLabel>(parent, name), text, left, top, width, height);
}

void graphLine(LineControl *l, int x1, int y1, int x2, int y2, Qt::PenStyle style = Qt::SolidLine)
{
    l->setPen(Qt::black, 1, style);
    l->setPoints(x1, y1, x2, y2);
}

// A place the graph worked out, in whole twips (halves away from zero); an
// overflow beyond the window's coordinates ends the drawing.
int at(double t)
{
    return twips(numtext::toWhole32(std::round(t)));
}

// A label given a width the stand-in font overruns grows to hold its text,
// away from the side its text is aligned to.
void growToText(QLabel *l)
{
    const int needed = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() + 1;
    if (needed <= l->width()) return;
    const int extra = needed - l->width();
    l->setGeometry(l->geometry().adjusted(l->alignment() & Qt::AlignRight ? -extra : 0, 0,
                                          l->alignment() & Qt::AlignRight ? 0 : extra, 0));
}

// A value or legend back in the window's own font and on one line, where
// the last graph stepped its font down to fit its room.
void inOwnFont(QLabel *l)
{
    l->setFont(QFont());
    l->setWordWrap(false);
}

// A label the graph writes, moved to its place and, unless given a width,
// sized to its text.
void place(QLabel *l, const incentive::PlacedLabel &placed)
{
    inOwnFont(l);
    l->setText(placed.text);
    const int left = placed.left < 0 ? l->x() : at(placed.left);
    if (placed.width < 0) {
        l->move(left, at(placed.top));
        l->adjustSize();
    } else {
        l->setGeometry(left, at(placed.top), at(placed.width), l->sizeHint().height());
        growToText(l);
    }
    l->show();
}

void showPlaced(QLabel *l, const std::optional<incentive::PlacedLabel> &placed)
{
    if (placed)
        place(l, *placed);
    else
        l->hide();
}

// A label sized to its text in its own font.
void fitted(QLabel *l, const QFont &font)
{
    l->setFont(font);
    l->adjustSize();
}

QFont formulaFont()
{
    return namedFont(QStringLiteral("Times New Roman"), 8.25, false, true);
}
QFont timesXFont()
{
    return namedFont(QStringLiteral("Times New Roman"), 11.25, false, true);
}
QFont titleFont()
{
    return namedFont(QStringLiteral("Garamond"), 14.25, true);
}

}  // namespace

void frmIncent::buildGraph(QWidget *central)
{
    Shape1 = makeControl<QFrame>(central, QStringLiteral("Shape1"));
    placeTwips(Shape1, 2000, 1000, 4020, 4005);
    setOutline(Shape1, Qt::black);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    graphLine(Line2.add(central, 0), 4000, 5000, 4000, 1000, Qt::DotLine);
    graphLine(Line2.add(central, 1), 2000, 3000, 6000, 3000, Qt::DotLine);
    Line4 = makeControl<LineControl>(central, QStringLiteral("Line4"));
    graphLine(Line4, 1950, 1000, 2000, 1000);
    const std::pair<int, int> verticalTicks[] = {{0, 2000}, {5, 3000}, {1, 4000}, {2, 5000}};
    for (auto [index, y] : verticalTicks) graphLine(Line3.add(central, index), 1950, y, 2000, y);
    const std::pair<int, int> horizontalTicks[] = {{3, 3000}, {4, 4000}, {6, 5000}, {7, 6000}};
    for (auto [index, x] : horizontalTicks) graphLine(Line3.add(central, index), x, 5000, x, 5080);

    graphLabel(LblY.add(central, 0), QStringLiteral("0"), 1695, 4900);
    const QString axisDesign[] = {QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("1.5"),
                                  QStringLiteral("2.0")};
    // The values stand against the axis: a longer one reaches further left.
    for (int i = 1; i <= 4; ++i)
        graphLabel(LblY.add(central, i), axisDesign[i - 1], 1695, 1000 * (5 - i) - 100)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::pair<int, int> performanceLabels[] = {{8, 2925}, {5, 3915}, {7, 4920}, {6, 5925}};
    for (int k = 0; k < 4; ++k)
        graphLabel(Label3.add(central, performanceLabels[k].first), axisDesign[k], performanceLabels[k].second,
              5130);

    Label6 =
        graphLabel(central, QStringLiteral("Label6"), QStringLiteral("Performance (x)"), 2160, 5400, 3615, 375);
    Label6->setFont(titleFont());
    Label6->setAlignment(Qt::AlignCenter);
    Label2 = graphLabel(central, QStringLiteral("Label2"), QStringLiteral("Wages and Unit Labor Costs ( , )"), 720,
                   1890, 735, 1455);
    Label2->setFont(namedFont(QStringLiteral("Courier New"), 9.75));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label7 = graphLabel(central, QStringLiteral("Label7"), QStringLiteral("($)"), 840, 3360);
    Label7->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75));
    Label7->adjustSize();

    // The rules across the top are not part of the plot: the cover leaves them.
    // Drawn over the whole window, so their pen stays inside it.
    for (int i : {1, 2}) {
        graphLine(Line1.add(central, i), 0, 30 * (i - 1), 8745, 30 * (i - 1));
        Line1[i]->setExtent(LineControl::Extent::WholeParent);
        Line1[i]->setPen(i == 1 ? QColor(128, 128, 128) : QColor(Qt::white), 2);
    }
}

void frmIncent::buildFormulas(QWidget *central)
{
    struct Text {
        int index;
        QString text;
        int left, top;
    };
    const Text heads[] = {{3, QStringLiteral("Yw"), 870, 3120},     {4, QStringLiteral("Yc"), 1125, 3120},
                          {0, QStringLiteral("Yw = "), 2160, 2800}, {1, QStringLiteral("Yc ="), 3360, 1320},
                          {5, QStringLiteral("Yc ="), 4800, 2760},  {7, QStringLiteral("Yw = "), 4920, 2040},
                          {8, QStringLiteral("Yc ="), 2160, 1680}};
    for (const Text &t : heads)
        fitted(graphLabel(Label4.add(central, t.index), t.text, t.left, t.top), formulaFont());
    const Text xs[] = {{2, QStringLiteral("x"), 3780, 1410},
                       {6, QStringLiteral("x"), 5280, 1995},
                       {9, QStringLiteral("x"), 2580, 1800}};
    for (const Text &t : xs) fitted(graphLabel(Label4.add(central, t.index), t.text, t.left, t.top), timesXFont());

    const Text values[] = {{0, QString(), 2565, 2800},
                           {1, QString(), 3780, 1200},
                           {2, QString(), 5160, 2760},
                           {3, QString(), 5280, 2040},
                           {4, QString(), 2580, 1560}};
    for (const Text &t : values) graphLabel(LblYwVal.add(central, t.index), t.text, t.left, t.top, 495);
    Line1.add(central, 0);
    Line1.add(central, 3);
    for (QLabel *l : {Label4[8], Label4[9], LblYwVal[4]}) setTextColour(l, Plan2FormulaColour);
    Line1[3]->setPen(Plan2FormulaColour, 1);
    placeFormulas(false);
}

void frmIncent::buildLegends(QWidget *central)
{
    Label5 = graphLabel(central, QStringLiteral("Label5"), QString(), 120, 360, 7575, 375);
    Label5->setFont(titleFont());
    Label5->setAlignment(Qt::AlignCenter);
    Label8 = graphLabel(central, QStringLiteral("Label8"), QString(), PlanLegendLeft, 1800);
    Label10 = graphLabel(central, QStringLiteral("Label10"), QString(), PlanLegendLeft, 2400);
    Label13 = graphLabel(central, QStringLiteral("Label13"), QString(), PlanLegendLeft, 3720);
    Label14 = graphLabel(central, QStringLiteral("Label14"), QString(), PlanLegendLeft, 4320);
    graphLabel(LblY.add(central, 5), QString(), 1575, 2400)->hide();
    // The break-even text's room left of the plot stops short of the axis
    // value "0", which stands in the lower right corner of its design box.
    Label9 = graphLabel(central, QStringLiteral("Label9"), QString(), 120, 4440, BreakEvenWidth, 1455);
    Label9->setFont(titleFont());
    Label9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label9->setWordWrap(true);
    setTextColour(Label8, Plan1WageColour);
    setTextColour(Label10, Plan2WageColour);
    setTextColour(LblY[5], Plan2WageColour);
    setTextColour(Label13, Plan1CostColour);
    setTextColour(Label14, Plan2CostColour);
    setTextColour(Label9, BreakEvenColour);
}

// The formulas at their design places, from wherever the last graph's
// curves moved them; the two cost formulas Yc = B / x and Yc = B2 / x
// either way round: Plan 2's in Plan 1's place and Plan 1's below and left
// of it where Plan 2 pays more.
void frmIncent::placeFormulas(bool swapped)
{
    const auto move = [](QWidget *w, int left, int top) { w->move(twips(left), twips(top)); };
    move(Label4[0], 2160, 2800);
    move(LblYwVal[0], 2565, 2800);
    move(Label4[7], 4920, 2040);
    move(LblYwVal[3], 5280, 2040);
    Label4[6]->move(Label4[6]->x(), twips(1995));
    m_timesXShift = 0;
    if (!swapped) {
        move(Label4[1], 3360, 1320);
        move(Label4[2], 3780, 1410);
        move(LblYwVal[1], 3780, 1200);
        graphLine(Line1[0], 3675, 1410, 3960, 1410);
        move(Label4[8], 2160, 1680);
        move(Label4[9], 2580, 1800);
        move(LblYwVal[4], 2580, 1560);
        Line1[3]->setPoints(2760, 1780, 2475, 1780);
    } else {
        move(Label4[8], 3360, 1320);
        move(Label4[9], 3780, 1410);
        Line1[3]->setPoints(3675, 1410, 3960, 1410);
        move(Label4[1], 2360, 1880);
        move(Label4[2], 2880, 2000);
        graphLine(Line1[0], 3060, 1980, 2775, 1980);
    }
}

void frmIncent::ResetToPlanInput()
{
    Shape2->show();
    Shape2->raise();
    for (QWidget *w : {static_cast<QWidget *>(fraInData), static_cast<QWidget *>(cmdShowGr),
                       static_cast<QWidget *>(cmdShowWg), static_cast<QWidget *>(cmdPrintGr),
                       static_cast<QWidget *>(Command1)})
        w->raise();
    for (QWidget *w :
         {static_cast<QWidget *>(Line1[3]), static_cast<QWidget *>(Label4[8]),
          static_cast<QWidget *>(LblYwVal[4]), static_cast<QWidget *>(Label4[9]),
          static_cast<QWidget *>(Label8), static_cast<QWidget *>(Label10), static_cast<QWidget *>(Label9)})
        w->hide();
    fraInData->show();
    placeFormulas(false);
    Label13->hide();
    Label14->hide();
    // Back to the legends' own left, from a high Plan 2 legend's or one kept
    // inside the page.
    for (QLabel *legend : {Label8, Label10, Label13, Label14}) legend->move(twips(PlanLegendLeft), legend->y());
    // The button face the design gives the window here is the central
    // area's: the drawing goes, and with it what was drawn.
    drawing->clearDrawing();
    drawing->hide();
}

void frmIncent::writeGraph(const incentive::Graph &graph)
{
    for (int i = 1; i <= 4; ++i) {
        QLabel *value = LblY[i];
        inOwnFont(value);
        value->setText(graph.axis[i].text);
        value->setGeometry(at(graph.axis[i].left), at(graph.axis[i].top), at(graph.axis[i].width),
                           value->height());
        growToText(value);
    }
    for (int i : LblYwVal.indexes()) inOwnFont(LblYwVal[i]);
    for (int i = 0; i <= 3; ++i) LblYwVal[i]->setText(graph.baseRateText);
    placeFormulas(graph.formulasSwapped);
    LblYwVal[1]->setGeometry(at(graph.ratePerXLeft), at(graph.ratePerXTop), at(graph.ratePerXWidth),
                             LblYwVal[1]->height());
    LblYwVal[3]->resize(at(graph.rateTimesXWidth), LblYwVal[3]->height());
    Label4[6]->move(at(graph.timesXLeft), Label4[6]->y());

    QWidget *standardHour[] = {Label4[5], Label4[6], Label4[7], LblYwVal[2], LblYwVal[3]};
    for (QWidget *w : standardHour) w->setVisible(graph.standardHourFormulas);
    LblY[5]->hide();

    Label5->setText(graph.title);
    for (const incentive::DrawnLine &l : graph.lines)
        drawing->drawLine(QLineF(l.x1, l.y1, l.x2, l.y2), paletteColour(l.colour), l.width);

    showPlaced(Label8, graph.plan1Wage);
    showPlaced(LblY[5], graph.plan2Rate);
    showPlaced(Label13, graph.plan1Cost);
    showPlaced(Label14, graph.plan2Cost);
    if (graph.plan2Formula) {
        Line1[3]->show();
        Label4[8]->show();
        Label4[9]->show();
        place(LblYwVal[4], *graph.plan2Formula);
    }
    showPlaced(Label10, graph.plan2Wage);
    if (graph.breakEven) {
        Label9->setFont(titleFont());
        Label9->setText(*graph.breakEven);
        wrapWithin(Label9, Label9->geometry());
        Label9->show();
    }
    // A high Plan 2 legend the graph writes across the plot's right frame
    // stands right of it, with the other legends.
    const int frame = Shape1->geometry().right();
    if (Label10->x() <= frame && Label10->geometry().right() >= frame)
        Label10->move(twips(PlanLegendLeft), Label10->y());
    makeRoomForAxisValues();
    makeRoomForFormulaValues();
    placeDataCaptions();
}
