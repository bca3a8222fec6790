// The worker-machine window's activity charts: the legend, the pools of
// bars, ticks and labels each chart is composed from, hiding them, and
// placing a solution's chart as worker_machine_chart.h lays it out.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "common/platform/platform.h"
#include "methods/frm_man_mc.h"
#include "methods/core/worker_machine_chart.h"

using namespace workerMachine;

namespace {

const QColor RedFill(255, 0, 0);
const QColor BlueFill(0, 0, 255);
const QColor GreenFill(0, 255, 0);

// Idle time shows the window background: the chart is drawn in its own
// colours, so in the classic white.
QColor idleFill()
{
    return classicColour(QPalette::Base);
}

// An opaque rectangle with a thin outline, as the legend and the bars show.
void styleBar(QFrame *bar, const QColor &fill)
{
    setFaceColour(bar, fill);
    setOutline(bar, classicColour(QPalette::WindowText));
}

void fillPool(ControlArray<QFrame> &pool, int size, const ControlArray<QFrame> &frames, const QColor &fill)
{
    for (int i = 0; i < size; ++i) {
        QFrame *bar = pool.add(frames[i < size / 2 ? 0 : 1], i);
        styleBar(bar, fill);
    }
}

void fillLabels(ControlArray<QLabel> &pool, QWidget *central)
{
    for (int i = 0; i < TickPool; ++i) {
        QLabel *label = pool.add(central, i);
        label->setAlignment(Qt::AlignCenter);
        setTextColour(label, Qt::blue);
    }
}

template <class W>
void hideAll(const ControlArray<W> &pool)
{
    for (int i : pool.indexes()) pool[i]->hide();
}

}  // namespace

void frmManMC::buildLegend(QWidget *central)
{
    Frame5 = makeControl<QGroupBox>(central, QStringLiteral("Frame5"));
    Frame5->setTitle(QStringLiteral("Legend"));
    placeTwips(Frame5, 8160, 2520, 975, 3495);
    const struct {
        QColor fill;
        QString caption;
    } entries[] = {{RedFill, QStringLiteral("Loading/ Unloading")},
                   {BlueFill, QStringLiteral("Worker working")},
                   {GreenFill, QStringLiteral("Machine Running")},
                   {idleFill(), QStringLiteral("Idle Time")}};
    for (int k = 0; k < 4; ++k) {
        auto *sample = new QFrame(Frame5);
        placeTwips(sample, 120, 360 + 840 * k, 615, BarHeight);
        styleBar(sample, entries[k].fill);
        auto *label = makeCaption(Frame5, entries[k].caption);
        label->setWordWrap(true);
        // The last caption is one line and ends inside the frame.
        placeTwips(label, 60, 600 + 840 * k, 855, k < 3 ? 450 : 360);
    }
}

void frmManMC::buildChartPools(QWidget *central)
{
    for (int s = 0; s < 2; ++s) {
        QFrame *area = Frame4.add(central, s);
        area->setFrameStyle(QFrame::NoFrame);
        placeTwips(area, ChartLeft, ChartTop + ChartPitch * s, ChartWidth, ChartHeight);
    }
    // The idle bars first, so the coloured bars lie over them; the tick lines
    // last, so they read across the bars.
    fillPool(shpRecWht, IdleBarPool, Frame4, idleFill());
    fillPool(shpRecRed, ColourBarPool, Frame4, RedFill);
    fillPool(shpRecBlu, ColourBarPool, Frame4, BlueFill);
    fillPool(shpRecGrn, ColourBarPool, Frame4, GreenFill);
    for (int i = 0; i < TickPool; ++i) {
        QFrame *tick = Line1.add(Frame4[i < ChartBlock ? 0 : 1], i);
        setFaceColour(tick, classicColour(QPalette::WindowText));
    }
    fillLabels(lblMin, central);
    fillLabels(lblWMC1, central);
}

void frmManMC::HideChart()
{
    hideAll(shpRecRed);
    hideAll(shpRecBlu);
    hideAll(shpRecGrn);
    hideAll(shpRecWht);
    hideAll(Line1);
    hideAll(lblMin);
    hideAll(lblWMC1);
    hideAll(Frame4);
}

void frmManMC::drawChart(const Solution &solution, int s)
{
    const Chart chart = activityChart(m_inputs, solution, s);
    switch (chart.gate) {
    case ChartGate::TooManyRows:
        showMessage(ChartMessages[1], QStringLiteral("OverFlow: No Graph"), MsgIcon::Question,
                    MsgButtons::Ok);
        return;
    case ChartGate::CycleTooShort:
        setCycleTimeRed(s, true);
        showMessage(ChartMessages[3], QStringLiteral("Cycle Time Out of Range(< 0.1 Minutes): No Graph"),
                    MsgIcon::Question, MsgButtons::Ok);
        return;
    case ChartGate::CycleTooLong:
        setCycleTimeRed(s, true);
        showMessage(ChartMessages[2], QStringLiteral("Cycle Time Out of Range(> 400 Minutes): No Graph"),
                    MsgIcon::Question, MsgButtons::Ok);
        return;
    case ChartGate::Drawn:
        break;
    }
    placeChart(chart, s);
}

namespace {

// A bar or tick in its chart frame, cut by the frame's edge as the frame
// cuts what it draws; one wholly beyond the edge is not shown.
void placeInFrame(QWidget *element, int left, int top, int width, int height)
{
    const QRect inFrame = twipsRect(left, top, width, height) & element->parentWidget()->rect();
    element->setGeometry(inFrame);
    element->setVisible(!inFrame.isEmpty());
}

}  // namespace

void frmManMC::placeChart(const Chart &chart, int s)
{
    for (const IdleBar &bar : chart.idleBars) {
        if (QFrame *shape = shpRecWht[bar.element]) {
            placeInFrame(shape, bar.left, bar.top, bar.width, BarHeight);
        }
    }
    Frame4[s]->show();
    for (const Bar &bar : chart.bars) {
        const ControlArray<QFrame> &pool = bar.colour == BarColour::Red    ? shpRecRed
                                           : bar.colour == BarColour::Blue ? shpRecBlu
                                                                           : shpRecGrn;
        if (QFrame *shape = pool[bar.element]) {
            placeInFrame(shape, bar.left, bar.top, bar.width, BarHeight);
        }
    }
    for (const RowLabel &row : chart.rowLabels) {
        if (QLabel *label = lblWMC1[row.element]) {
            label->setText(row.caption);
            placeTwips(label, RowLabelLeft, row.top, RowLabelWidth, workerMachine::LabelHeight);
            label->show();
        }
    }
    for (const Tick &tick : chart.ticks) {
        if (QFrame *line = Line1[tick.element]) {
            placeInFrame(line, tick.x, tick.top, 15, tick.bottom - tick.top);
        }
    }
    for (const TickLabel &tick : chart.tickLabels) {
        if (QLabel *label = lblMin[tick.element]) {
            label->setText(tick.caption);
            placeTwips(label, tick.left, tick.top, TickLabelWidth, workerMachine::LabelHeight);
            label->show();
        }
    }
}
