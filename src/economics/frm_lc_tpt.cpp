// The two-point window's layout and its "Calculate L.C." command. The
// checks and the formulas are in learning_curve.h.
#include "economics/frm_lc_tpt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/form_events.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/program_state.h"
#include "economics/core/learning_curve.h"
#include "economics/frm_lc_graph.h"
#include "economics/frm_lc_main.h"

namespace {

// Every heading shares one height. Bold headings use the same bold font as the hub's Definition
// frame.
QLabel *heading(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                bool bold)
{
    QLabel *label = makeTextControl<QLabel>(parent, name, text, left, top, width, 375);
    if (bold) label->setFont(namedFont(QStringLiteral("Garamond"), 9.75, true));
    return label;
}

QLineEdit *pointBox(QWidget *parent, const QString &name, const QString &text, int left, int top, int width)
{
    // Every point box is 375 tall, the same as the headings, so a box lines up with the heading
    // beside it.
    QLineEdit *b = makeTextControl<QLineEdit>(parent, name, text, left, top, width, 375);
    return b;
}

// Every box is read through lenientValue. calculate leaves all judging of the numbers to
// calculateTwoPoint.
double valueOf(const QLineEdit *box)
{
    return numtext::lenientValue(box->text());
}

// Each refused calculation's message box.
void refuse(lc::TwoPointCheck check)
{
    const QString error = QStringLiteral("Error");
    // Each refusal gets its own box. Only the cycle-time case is titled "Warning!", and only
    // NotAboveZero uses the critical icon. Accepted shows nothing.
    switch (check) {
    case lc::TwoPointCheck::Accepted:
        return;
    case lc::TwoPointCheck::SecondCycleOutOfRange:
        showMessage(QStringLiteral("Please enter the Cycle Number of the Second Point up to 32767 !!"), error,
                    MsgIcon::Exclamation);
        return;
    case lc::TwoPointCheck::CycleTimeOverRange:
        showMessage(QStringLiteral("Current Cylce Time is over the range of regular cycle time. Please type "
                                   "again!!"),
                    QStringLiteral("Warning!"), MsgIcon::Exclamation);
        return;
    case lc::TwoPointCheck::NotAboveZero:
        showMessage(QStringLiteral("All data should be greater than ZERO !!"), error, MsgIcon::Critical);
        return;
    case lc::TwoPointCheck::ScaleOutOfRange:
        showMessage(QStringLiteral("Please enter the # of Cycles from 10 to 10000 !!"), error,
                    MsgIcon::Exclamation);
        return;
    case lc::TwoPointCheck::SameCycleNumbers:
        showMessage(QStringLiteral("The two points should have different Cycle Numbers !!"), error,
                    MsgIcon::Exclamation);
        return;
    case lc::TwoPointCheck::CurveOutOfRange:
        showMessage(
            QStringLiteral("These two points give a curve too steep to calculate. Please type again!!"),
            error, MsgIcon::Exclamation);
        return;
    }
}

}  // namespace

// The boxes start filled with 50 cycles at 20 min., 100 cycles at 15 min., a 100-cycle axis and a
// 10 min. standard time, so Calculate L.C. gives a curve without any typing.
frmLCTpt::frmLCTpt() : Form(name(), FormBorder::FixedMinimize)
{
    setWindowTitle(QStringLiteral("Learning Curve (Two Point Calculation)"));
    move(twips(4425), twips(1860));
    auto *central = new QWidget(this);
    // Room for the buttons, which the designed height leaves under the border.
    central->setFixedSize(twips(5325 - 90), twips(4215));
    setCentralWidget(central);

    LblCycleNo = heading(central, QStringLiteral("LblCycleNo"), QStringLiteral("Cycle Number"), 2040, 480,
                         1215, false);
    LblCycleTime = heading(central, QStringLiteral("LblCycleTime"), QStringLiteral("Cycle Time (min.)"), 3240,
                           480, 1695, false);
    LblTpoint1 =
        heading(central, QStringLiteral("LblTpoint1"), QStringLiteral("First Point"), 480, 1080, 1455, true);
    LblTpoint2 =
        heading(central, QStringLiteral("LblTpoint2"), QStringLiteral("Second Point"), 480, 1560, 1455, true);
    // The point boxes fill their headings' columns, so a typed time or cycle
    // number of eight characters shows whole.
    constexpr int PointBoxWidth = 1095;
    TxtFstCycleNo =
        pointBox(central, QStringLiteral("TxtFstCycleNo"), QStringLiteral("50"), 2040, 960, PointBoxWidth);
    TxtFstTime = pointBox(central, QStringLiteral("TxtFstTime"), QStringLiteral("20"), 3360, 960, PointBoxWidth);
    TxtSecCycleNo =
        pointBox(central, QStringLiteral("TxtSecCycleNo"), QStringLiteral("100"), 2040, 1440, PointBoxWidth);
    TxtSecTime = pointBox(central, QStringLiteral("TxtSecTime"), QStringLiteral("15"), 3360, 1440, PointBoxWidth);
    LblScale = heading(central, QStringLiteral("LblScale"), QStringLiteral("X-axis Scale (# of Cycles)"), 480,
                       2160, 1900, true);
    // The scale heading is made taller and wraps, because its text is longer than the width it is
    // given.
    LblScale->resize(LblScale->width(), twips(540));
    LblScale->setWordWrap(true);
    TxtNoCycles = pointBox(central, QStringLiteral("TxtNoCycles"), QStringLiteral("100"), 2400, 2160, 1095);
    LblScaleUnit =
        heading(central, QStringLiteral("LblScaleUnit"), QStringLiteral("cycles"), 3600, 2220, 855, false);
    LblStdTime = heading(central, QStringLiteral("LblStdTime"), QStringLiteral("Standard Time"), 480, 2880,
                         1800, true);
    TxtStdTime = pointBox(central, QStringLiteral("TxtStdTime"), QStringLiteral("10"), 2400, 2760, 1095);
    LblStdTimeUnit =
        heading(central, QStringLiteral("LblStdTimeUnit"), QStringLiteral("min."), 3600, 2820, 855, false);
    cmdGoBack = makeTextControl<QPushButton>(central, QStringLiteral("cmdGoBack"), QStringLiteral("Go Back"),
                                             840, 3600, 1455, 495);
    cmdDrawGraph = makeTextControl<QPushButton>(central, QStringLiteral("cmdDrawGraph"),
                                                QStringLiteral("Calculate L.C."), 3120, 3600, 1455, 495);

    formEvents::onClick(cmdDrawGraph, [this] { calculate(); });
    // Going back only unloads this window; formUnload restores the hub.
    formEvents::onClick(cmdGoBack, [this] { forms::unload(this); });
}

void frmLCTpt::calculate()
{
    // All five values from the curve's boxes go into one input. calculateTwoPoint checks them
    // against programState().NumCycles and is handed the program-wide curve.
    lc::TwoPointInput input;
    input.firstCycle = valueOf(TxtFstCycleNo);
    input.firstTime = valueOf(TxtFstTime);
    input.secondCycle = valueOf(TxtSecCycleNo);
    input.secondTime = valueOf(TxtSecTime);
    input.cycleAxis = valueOf(TxtNoCycles);
    const lc::TwoPointCurve curve =
        lc::calculateTwoPoint(input, programState().NumCycles, lc::learningCurve());
    // A refused check shows its message and stops, so no graph is opened.
    if (curve.check != lc::TwoPointCheck::Accepted) {
        refuse(curve.check);
        return;
    }
    // The standard time is read only after acceptance. It plays no part in the check and goes only
    // to the graph.
    frmLCGraph::openFresh(valueOf(TxtStdTime));
}

void frmLCTpt::formUnload()
{
    // Unlike the regression window, which goes through handOff, this window enables and shows the
    // hub directly.
    forms::setEnabled(frmLCMain::name(), true);
    forms::show(frmLCMain::name());
}
