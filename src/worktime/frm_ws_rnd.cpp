// The work-sampling schedule window: its layout, the day selection and the
// checks of "Generate Sampling Time". The checks are in
// observation_schedule.h.
#include "worktime/frm_ws_rnd.h"
#include "common/controls.h"
#include "worktime/frm_ws_res.h"
#include "worktime/frm_ws_main.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "worktime/core/observation_schedule.h"

namespace {

// Day i's button and label both take caption i; the constructor reads DayCaptions[i] for each i
// below WorkSamplingState::Weekdays, so that count must not exceed these seven entries.
const char *const DayCaptions[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// These are twips inside framDays. Day i's button and label share one rectangle whose left edge is
// DayLeft + i * DayStep. For example, day 6 starts at 240 + 6 * 900 = 5640 and ends at 5640 + 795
// = 6435, inside the frame's 6600.
constexpr int DayLeft = 240;
constexpr int DayStep = 900;
constexpr int DayTop = 360;
constexpr int DayWidth = 795;
constexpr int DayHeight = 435;

// The value comes from numtext::lenientValue, so a box's text is never refused here; judging the
// numbers is left to planSampling.
double roundsValueOf(const QLineEdit *box)
{
    return numtext::lenientValue(box->text());
}

// The label sits 30 twips below the row's top, as the other captions beside 315-twip boxes do, so
// its text lines up with the boxes' text.
QLabel *separator(QWidget *parent, const QString &text, int left, int top)
{
    return makeTextControl<QLabel>(parent, QString(), text, left, top + 30, 120, 255);
}

}  // namespace

QString frmWSRnd::name()
{
    return QStringLiteral("frmWSRnd");
}

// Each day has a button and a highlighted label stacked in the same place. Exactly one of the two
// is visible, and swapping them is how a selected day is shown.
frmWSRnd::frmWSRnd() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral("   Work Sampling (Random Observation)"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(6840), twips(4200));
    setCentralWidget(central);

    framDays = new QGroupBox(QStringLiteral("Select Days"), central);
    framDays->setObjectName(QStringLiteral("framDays"));
    placeTwips(framDays, 120, 120, 6600, 1020);
    for (int i = 0; i < WorkSamplingState::Weekdays; ++i) {
        const QString day = QString::fromLatin1(DayCaptions[i]);
        QPushButton *button = cmdDaySel.add(framDays, i);
        button->setText(day);
        placeTwips(button, DayLeft + i * DayStep, DayTop, DayWidth, DayHeight);
        ClickableLabel *label = LblDay.add(framDays, i);
        label->setText(day);
        placeTwips(label, DayLeft + i * DayStep, DayTop, DayWidth, DayHeight);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        setFaceColour(label, QColor(0xFF, 0xFF, 0xC0));
        // The label is raised above its button but starts hidden. Showing it covers the button,
        // and clicking the label is then what deselects the day.
        label->raise();
        label->hide();
    }

    framTime = new QGroupBox(QStringLiteral("Time Information"), central);
    framTime->setObjectName(QStringLiteral("framTime"));
    placeTwips(framTime, 120, 1260, 6600, 2160);
    makeTextControl<QLabel>(framTime, QString(), QStringLiteral("Type Study Time Period (ex. 08:00-17:00)"),
                            240, 300, 4200, 255);
    // The study-period row sits at 600 twips in framTime. The break row goes into its own boxed
    // frame at 420, so the break's start and end are the second pair of each ControlArray there.
    buildTimeRow(framTime, txtSHr, txtSMi, 600);
    auto *breakBox = new QFrame(framTime);
    breakBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(breakBox, 120, 1080, 6360, 960);
    makeTextControl<QLabel>(breakBox, QString(), QStringLiteral("Break Time Period"), 120, 90, 3000, 255);
    buildTimeRow(breakBox, txtBHr, txtBMi, 420);

    Command1 = makeTextControl<QPushButton>(central, QStringLiteral("Command1"), QStringLiteral("Go Back"),
                                            840, 3600, 2055, 435);
    Command2 = makeTextControl<QPushButton>(central, QStringLiteral("Command2"),
                                            QStringLiteral("Generate Sampling Time"), 3600, 3600, 2415, 435);

    // Day i's button selects the day and its label deselects it. Both lambdas capture i by value,
    // so each control keeps its own index.
    for (int i = 0; i < WorkSamplingState::Weekdays; ++i) {
        formEvents::onClick(cmdDaySel[i], [this, i] { daySelected(i); });
        LblDay[i]->onClick = [this, i] { dayDeselected(i); };
    }
    // Go Back only unloads. formUnload then hands back to frmWSMain with handOff::Enable.
    formEvents::onClick(Command1, [this] { forms::unload(this); });
    formEvents::onClick(Command2, [this] { generateSamplingTime(); });
}

// hour ":" minute "-" hour ":" minute; the minute boxes start at "00".
void frmWSRnd::buildTimeRow(QWidget *parent, ControlArray<QLineEdit> &hours, ControlArray<QLineEdit> &minutes,
                            int top)
{
    // Element 0 is the period's start and element 1 its end. With k = 1 the left edge is 2400, and
    // the "-" at 1920 falls between the first minute box (ending at 240 + 810 + 615 = 1665) and
    // the second hour box.
    for (int k = 0; k < 2; ++k) {
        const int left = 240 + k * 2160;
        placeTwips(hours.add(parent, k), left, top, 615, 315);
        separator(parent, QStringLiteral(":"), left + 660, top);
        QLineEdit *mins = minutes.add(parent, k);
        placeTwips(mins, left + 810, top, 615, 315);
        mins->setText(QStringLiteral("00"));
    }
    separator(parent, QStringLiteral("-"), 1920, top);
}

// Each load starts with no day selected and no blocks, whatever an earlier schedule left in the
// shared work-sampling state.
void frmWSRnd::formLoad()
{
    WorkSamplingState &ws = workSampling();
    clearDays();
    ws.WSBlockCount = 0;
}

void frmWSRnd::formUnload()
{
    handOff::backToOwner(frmWSMain::name(), handOff::Enable);
}

// This resets both the controls and the shared state, so the buttons and the state's day selection
// agree again.
void frmWSRnd::clearDays()
{
    for (int i = 0; i < WorkSamplingState::Weekdays; ++i) {
        LblDay[i]->hide();
        cmdDaySel[i]->show();
    }
    clearDaySelection(workSampling());
}

// The shared state records the day first; then the button gives way to its highlighted label.
void frmWSRnd::daySelected(int i)
{
    selectDay(workSampling(), i);
    cmdDaySel[i]->hide();
    LblDay[i]->show();
}

void frmWSRnd::dayDeselected(int i)
{
    cmdDaySel[i]->show();
    LblDay[i]->hide();
    deselectDay(workSampling(), i);
}

// The eight values go to planSampling in this order: study start hour and minute, study end hour
// and minute, break start hour and minute, break end hour and minute. Any result other than Ready
// shows its message and leaves this window open and unchanged. On Ready the list window is opened,
// and this window hides only when that call returns true.
void frmWSRnd::generateSamplingTime()
{
    const TypedPeriod typed{roundsValueOf(txtSHr[0]), roundsValueOf(txtSMi[0]), roundsValueOf(txtSHr[1]), roundsValueOf(txtSMi[1]),
                            roundsValueOf(txtBHr[0]), roundsValueOf(txtBMi[0]), roundsValueOf(txtBHr[1]), roundsValueOf(txtBMi[1])};
    switch (planSampling(workSampling(), typed)) {
    case PlanCheck::TimePeriodWrong:
        showMessage(QStringLiteral("Please Input TIME PERIOD Correctly!!!"), CapitalErrorTitle, MsgIcon::Critical);
        return;
    case PlanCheck::BreakPeriodWrong:
        showMessage(QStringLiteral("Please Input BREAK TIME PERIOD Correctly!!!"), CapitalErrorTitle,
                    MsgIcon::Critical);
        return;
    case PlanCheck::NoSamplingNeeded:
        showMessage(QStringLiteral("No Sampling is required. You should observe the job every minute"),
                    QStringLiteral("NO SAMPLING ERROR"), MsgIcon::Critical);
        return;
    case PlanCheck::Ready:
        break;
    }
    // The list window's load draws the schedule; should it fail, the list
    // window hands back to this one at once.
    if (forms::show(frmWSRes::name())) hide();
}
