// The memory-span window: its layout, the timer-paced trials and the report.
#include "experiments/frm_memory_span.h"

#include <QKeyEvent>
#include <chrono>

#include "common/controls.h"
#include "common/core/number_text.h"
#include "common/core/program_random.h"
#include "common/form_events.h"
#include "common/result_text_window.h"
#include "experiments/results_windows.h"
#include "experiments/trials_bar.h"

namespace {

// Font family passed to namedFont for most labels and buttons built here; only the message panel
// uses Arial instead.
const QString SpanSans = QStringLiteral("MS SpanSans Serif");
// Text colour for the time caption and the list-length caption.
const QColor DarkBlue(0x00, 0x00, 0xC0);

// Random source handed to the memorySpan list-order and digit draws. Each call takes the next
// value from programRandom, so both draws use the same sequence.
float draw()
{
    return programRandom::next();
}

// Builds a text label at a twips position, centred horizontally and aligned to the top. Captions
// and value labels are built with it.
QLabel *spanLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                     int height)
{
    auto *label = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// Value caption under a setting bar. Left edge, width and height are fixed in twips and it uses a
// 12-point font, so callers give only the top.
QLabel *valueLabel(QWidget *parent, const QString &name, const QString &text, int top)
{
    auto *label = spanLabel(parent, name, text, 600, top, 1215, 300);
    label->setFont(namedFont(SpanSans, 12));
    return label;
}

// Draws a plain box outline at a twips position. It groups the three settings panels in the left
// column.
QFrame *frameShape(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *shape = makeControl<QFrame>(parent, name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(shape, left, top, width, height);
    return shape;
}

}  // namespace

// Builds the settings and trial controls first. Then Timer1 is added as a repeating timer that
// calls timerTick. The window size is fixed in twips, and the flags list the title, system menu
// and close button only.
frmMemorySpan::frmMemorySpan() : ExperimentWindow(Experiment::MemorySpan)
{
    setWindowTitle(QStringLiteral("Short Term Memory Span"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *central = new QWidget(this);
    central->setFont(namedFont(SpanSans, 8.25));
    setCentralWidget(central);
    buildSettings(central);
    buildTrialArea(central);
    Timer1 = addTimer(Timer::Repeating, [this] { timerTick(); });
    setFixedSize(twips(9810), twips(6090));
}

void frmMemorySpan::buildSettings(QWidget *central)
{
    // The three boxes stack in the left column: time period, list length, then trials per length.
    Shape2 = frameShape(central, QStringLiteral("Shape2"), 120, 240, 2175, 1335);
    Shape3 = frameShape(central, QStringLiteral("Shape3"), 120, 1680, 2175, 1575);
    Shape4 = frameShape(central, QStringLiteral("Shape4"), 120, 3360, 2175, 1335);

    Label3 =
        spanLabel(central, QStringLiteral("Label3"), QStringLiteral("Time Period"), 120, 360, 2175, 495);
    // The bar's value is the retention period in seconds. The change handler below mirrors it in
    // lblTime, startRun passes it to the countdown, and timerTick reads it again on every tick.
    HSBTime = makeSettingBar(central, QStringLiteral("HSBTime"), {5, 60, 20, 10}, 720);
    lblTime = valueLabel(central, QStringLiteral("lblTime"), QStringLiteral("20 sec"), 1200);
    setTextColourOnClassicFace(lblTime, DarkBlue);

    Label1 = spanLabel(central, QStringLiteral("Label1"), QStringLiteral("List Length (Max)"), 120, 1800,
                          2175, 375);
    Label5 = spanLabel(central, QStringLiteral("Label5"), QStringLiteral("(Minimum is 5)"), 360, 2040,
                          1695, 375);
    // List length is bounded by memorySpan::ShortestList and memorySpan::LongestList.
    HSBLLength = makeSettingBar(central, QStringLiteral("HSBLLength"),
                                {memorySpan::ShortestList, memorySpan::LongestList, 10, 3}, 2400);
    Label4 = valueLabel(central, QStringLiteral("Label4"), QStringLiteral("10"), 2880);
    setTextColourOnClassicFace(Label4, DarkBlue);

    Label2 = spanLabel(central, QStringLiteral("Label2"), QStringLiteral("No. Trials for Each"), 240, 3480,
                          1935, 375);
    // The count label is created before the trials bar because makeTrialsBar is handed it. The bar
    // is then placed separately in twips.
    lblNTrials = valueLabel(central, QStringLiteral("lblNTrials"), QStringLiteral("5"), 4320);
    HSBNTrials = makeTrialsBar(central, MemorySpanTrials, lblNTrials);
    placeTwips(HSBNTrials, 240, 3840, 1935, 375);

    cmdResults = makeTextControl<QPushButton>(central, QStringLiteral("cmdResults"),
                                              QStringLiteral("View Results"), 120, 4800, 2175, 495);
    cmdEndSR = makeTextControl<QPushButton>(central, QStringLiteral("cmdEndSR"), QStringLiteral("Exit"), 120,
                                            5400, 2175, 495);

    formEvents::onScrollChange(
        HSBTime, [this] { lblTime->setText(numtext::strWhole(HSBTime->value()) + QStringLiteral(" sec")); });
    formEvents::onScrollChange(HSBLLength, [this] {
        Label4->setText(numtext::strWhole(HSBLLength->value()));
        // Keeps MaxListLength in step with the bar between runs. showReport passes MaxListLength
        // to the report.
        MaxListLength = HSBLLength->value();
    });
    formEvents::onClick(cmdResults, [this] { showReport(); });
    // Exit unloads the window through forms::unload.
    formEvents::onClick(cmdEndSR, [this] { forms::unload(this); });
}

void frmMemorySpan::buildTrialArea(QWidget *central)
{
    // White, red-outlined area where the digits, the answer box and the countdown appear.
    Shape1 = makeControl<QFrame>(central, QStringLiteral("Shape1"));
    placeTwips(Shape1, 2520, 240, 7215, 3615);
    setFaceColour(Shape1, Qt::white);
    setOutline(Shape1, Qt::red, 2);
    // Starts empty. presentNextList fills it with each list's digits.
    lblStimulus = spanLabel(central, QStringLiteral("lblStimulus"), QString(), 3360, 1080, 5295, 495);
    lblStimulus->setFont(namedFont(SpanSans, 9.75));

    // Answer box and button stay hidden until the countdown reaches its answer step.
    txtAnswer = makeControl<QLineEdit>(central, QStringLiteral("txtAnswer"));
    placeTwips(txtAnswer, 3720, 2640, 3855, 375);
    setFaceColour(txtAnswer, QColor(0x80, 0xFF, 0x80));
    cmdAnswer = makeTextControl<QPushButton>(central, QStringLiteral("cmdAnswer"), QStringLiteral("Answer"),
                                             7800, 2640, 855, 375);
    lblTimeLeft = makeTextControl<QLabel>(central, QStringLiteral("lblTimeLeft"),
                                          QStringLiteral("Time Left:"), 3720, 3120, 3855, 375);
    lblTimeLeft->setFont(namedFont(SpanSans, 8.25, true));
    // The digits and the countdown sit on the white area without being its
    // children: they take its black text themselves.
    for (QLabel *label : {lblStimulus, lblTimeLeft}) setTextColour(label, classicColour(QPalette::WindowText));

    // Message panel for instructions and status text through the run.
    lblMsgPanel = makeTextControl<QLabel>(central, QStringLiteral("lblMsgPanel"),
                                          QStringLiteral("Click Start"), 2520, 3960, 5655, 1935);
    lblMsgPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMsgPanel->setWordWrap(true);
    lblMsgPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsgPanel->setFont(namedFont(QStringLiteral("Arial"), 12));
    setFaceColour(lblMsgPanel, QColor(0xFF, 0xFF, 0xC0));

    cmdStart = makeTextControl<QPushButton>(central, QStringLiteral("cmdStart"), QStringLiteral("Start"),
                                            8280, 3960, 1455, 735);
    cmdStart->setFont(namedFont(SpanSans, 12));
    cmdNext = makeTextControl<QPushButton>(central, QStringLiteral("cmdNext"), QStringLiteral("Next"), 8280,
                                           5160, 1455, 735);
    cmdNext->setFont(namedFont(SpanSans, 12));

    formEvents::onClick(cmdStart, [this] { startRun(); });
    formEvents::onClick(cmdAnswer, [this] { takeAnswer(); });
    formEvents::onClick(cmdNext, [this] { presentNextList(); });
}

// Returns the window to idle: answer controls and countdown hidden, timer stopped, Next disabled.
// It also clears the counters and replaces m_run with an empty run.
void frmMemorySpan::experimentLoad()
{
    txtAnswer->hide();
    cmdAnswer->hide();
    lblTimeLeft->hide();
    Timer1->stop();
    cmdNext->setEnabled(false);
    lblMsgPanel->setText(
        QStringLiteral("The total number of trials is \n") + QString(7, QLatin1Char(' ')) +
        QStringLiteral("(No of Trials for Each) x (Max List Length - 4)\n") +
        QStringLiteral("For example, if you select 9 as the max length and 5 for each trial, you have "
                       "the total number of trials of 25 (=5 x (9-4))."));
    lblNTrials->setText(numtext::plainDouble(HSBNTrials->value()));
    TrialsEach = 0;
    CurrentTrial = 0;
    m_run = memorySpan::Run{};
    // Enter presses the default button "Next" while it is enabled.
    setKeyPreview(true);
}

// Return and Enter are always reported as handled here; Next is clicked only when enabled. Any
// other key returns false and is left to normal handling.
bool frmMemorySpan::formKeyPress(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    if (cmdNext->isEnabled()) cmdNext->click();
    return true;
}

// Reads the three settings once, then disables them and the Start and Results buttons for the
// whole run. completeSpanRun re-enables the same five widgets.
void frmMemorySpan::startRun()
{
    MaxListLength = HSBLLength->value();
    TrialsEach = HSBNTrials->value();
    TrialCount = memorySpan::trialCount(MaxListLength, TrialsEach);
    for (QWidget *w : {static_cast<QWidget *>(HSBNTrials), static_cast<QWidget *>(HSBTime),
                       static_cast<QWidget *>(HSBLLength), static_cast<QWidget *>(cmdStart),
                       static_cast<QWidget *>(cmdResults)})
        w->setEnabled(false);
    lblStimulus->hide();
    // Fills m_run with the order of list lengths and returns it as text. The text goes to the
    // results window only when that window loads.
    const QString orderLines = memorySpan::drawListOrder(m_run, MaxListLength, TrialsEach, draw);
    if (auto *results = forms::load<ResultTextWindow>(resultsWindowName(Experiment::MemorySpan)))
        results->appendText(orderLines);
    m_countdown.setRetention(HSBTime->value());
    // Resetting to 0 before presentNextList makes the first list trial 1. The m_run arrays are
    // indexed from 1.
    CurrentTrial = 0;
    presentNextList();
}

void frmMemorySpan::presentNextList()
{
    // Stops once every trial has been shown, so an extra Next press or Enter does nothing.
    if (CurrentTrial >= TrialCount) return;
    cmdNext->setEnabled(false);
    m_countdown.beginList();
    lblTimeLeft->setText(m_countdown.caption());
    lblTimeLeft->show();
    // One-second ticks drive timerTick until the countdown reaches the answer step.
    Timer1->start(std::chrono::milliseconds(1000));
    lblMsgPanel->setText(QStringLiteral("You have 3 seconds to memorize numbers."));
    ++CurrentTrial;
    lblStimulus->clear();
    // The digit count comes from the length m_run.lengths holds for this trial, taken from the
    // order drawn in startRun. The drawn string is kept in m_run.shown for scoring.
    m_run.shown[CurrentTrial] = memorySpan::drawDigits(m_run.lengths[CurrentTrial], draw);
    lblStimulus->setText(m_run.shown[CurrentTrial]);
    lblStimulus->show();
}

void frmMemorySpan::timerTick()
{
    using Step = memorySpan::Countdown::Step;
    // Each tick advances the countdown. A Nothing step leaves the display unchanged.
    const Step step = m_countdown.tick(HSBTime->value());
    if (step == Step::Nothing) return;
    lblTimeLeft->setText(m_countdown.caption());
    if (step == Step::ListHidden) {
        lblStimulus->hide();
        lblMsgPanel->setText(memorySpan::retentionMessage(HSBTime->value()));
    } else if (step == Step::AnswerTime) {
        txtAnswer->show();
        txtAnswer->setFocus();
        cmdAnswer->show();
        lblTimeLeft->hide();
        // Stopping the timer here means no ticks arrive while the subject types. presentNextList
        // restarts it for the next list.
        Timer1->stop();
    }
}

void frmMemorySpan::takeAnswer()
{
    // Ignores clicks outside trials 1 to MostTrials, which keeps the m_run indexes in range.
    if (CurrentTrial < 1 || CurrentTrial > memorySpan::MostTrials) return;
    m_run.typed[CurrentTrial] = txtAnswer->text();
    // Stores the typed text and its error count against the shown digits. The box is then cleared,
    // ready for the next list.
    m_run.errors[CurrentTrial] = memorySpan::countErrors(m_run.shown[CurrentTrial], txtAnswer->text());
    txtAnswer->hide();
    txtAnswer->clear();
    cmdAnswer->hide();
    // After the last list the run ends. Otherwise Next is enabled, and Enter can also press it
    // through formKeyPress.
    if (CurrentTrial >= TrialCount) {
        completeSpanRun();
    } else {
        lblMsgPanel->setText(QStringLiteral("Click NEXT to continue."));
        cmdNext->setEnabled(true);
    }
}

void frmMemorySpan::completeSpanRun()
{
    lblMsgPanel->setText(QStringLiteral("Task Complete!!"));
    for (QWidget *w : {static_cast<QWidget *>(HSBTime), static_cast<QWidget *>(HSBNTrials),
                       static_cast<QWidget *>(HSBLLength), static_cast<QWidget *>(cmdStart),
                       static_cast<QWidget *>(cmdResults)})
        w->setEnabled(true);
    // Next stays disabled so no further list can be requested after the run.
    cmdNext->setEnabled(false);
}

void frmMemorySpan::showReport()
{
    // The report is built from the stored run, TrialCount and MaxListLength.
    showResults(Experiment::MemorySpan, memorySpan::report(m_run, TrialCount, MaxListLength));
}
