// The worker-machine window: its inputs and result panels, "Show Results",
// "Print" and "Go Back". The arithmetic is in worker_machine_analysis.h, the
// chart in frm_man_mc_chart.cpp.
#include "common/controls.h"
#include "methods/frm_man_mc.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/form_events.h"
#include "common/caption_labels.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "common/whole_numbers.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"

namespace {

// One text for the refusal and for the warning about the second solution.
const QString TooManyMessage = QStringLiteral("Number of Machines or Workers is more than 54!!");
// LblRes and m_resultRooms index a panel row as PanelRows * s + k, so the cycle time of panel 1 (k
// = 2) is index 7, and two panels fill the ten rooms.
constexpr int PanelRows = 5;
// Between a number's control and the captions and frames beside it.
constexpr int Gap = 3;

QLabel *panelCaption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = makeCaption(parent, text);
    placeTwips(label, left, top, width, 255);
    return label;
}

// The room a number may take in its row: from its caption's text to `right`.
QRect rowRoom(const QLabel *caption, const QWidget *number, int right)
{
    // The room runs from Gap pixels past the caption's text to `right`, and keeps the number's own
    // top and bottom.
    const QRect place = number->geometry();
    return QRect(QPoint(textPlace(caption).right() + Gap, place.top()), QPoint(right, place.bottom()));
}

// The inside of a frame, clear of its border.
int frameInsideRight(const QWidget *frame)
{
    // The frame's last pixel column is width - 1, and 2 * Gap more stays clear of the border: a
    // frame 250 pixels wide gives 243.
    return frame->width() - 1 - 2 * Gap;
}

}  // namespace

// connectHandlers runs last because its handlers refer to the boxes and buttons that the build
// steps create.
frmManMC::frmManMC() : Form(name(), FormBorder::FixedMinimize)
{
    setWindowTitle(QStringLiteral("Worker-Machine Relationship"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(9315), twips(6660));
    // The coloured captions, the blue chart labels and the charts are the
    // window's own colours: the window keeps the classic grey on every
    // desktop, its texts black where no colour is given.
    setFaceColour(central, classicColour(QPalette::Window));
    setCentralWidget(central);

    buildInputs(central);
    buildResults(central);
    buildLegend(central);
    buildChartPools(central);
    connectHandlers();
}

void frmManMC::buildInputs(QWidget *central)
{
    Frame1 = makeFrame(central, QStringLiteral("Frame1"), QStringLiteral("Time Data in minutes"), 120, 120,
                       3735, 1455);
    struct TimeRow {
        QString caption;
        QColor colour;
        QString tip;
    };
    // Each row's colour goes to its caption, and its tip goes to both the caption and the box.
    const TimeRow rows[] = {
        {QStringLiteral("Loading && Unloading (L)"), Qt::red, QStringLiteral("Worker and M/C work together")},
        {QStringLiteral("Machine Running (M)"), Qt::blue,
         QStringLiteral("Time that M/C Runs without interacting with worker")},
        {QStringLiteral("Working Time other than L (W)"), QColor(128, 255, 128),
         QStringLiteral("Time that Worker works alone")},
    };
    const int tops[] = {375, 735, 1095};
    for (int i = 0; i < 3; ++i) {
        // A label shows "&&" as one ampersand.
        QLabel *label =
            panelCaption(Frame1, QString(rows[i].caption).replace(QStringLiteral("&&"), "&"), 240, tops[i], 2655);
        setTextColour(label, rows[i].colour);
        label->setToolTip(rows[i].tip);
        // Text1 indexes 0 to 2 are L, M and W, the same indexes the change handlers use for
        // TimeData.
        QLineEdit *box = Text1.add(Frame1, i);
        // Each box sits 15 twips above its caption's top.
        placeTwips(box, 3000, tops[i] - 15, 495, 285);
        box->setToolTip(rows[i].tip);
        keepNumberWhole(box, rowRoom(label, box, frameInsideRight(Frame1)));
    }

    Frame2 = makeFrame(central, QStringLiteral("Frame2"), QStringLiteral("Wage and Cost Data"), 4080, 120,
                       3735, 1455);
    const QString costCaptions[] = {QStringLiteral("Worker's Hourly Wage (K1)"),
                                    QStringLiteral("Machine Hourly Cost (K2)")};
    const int costTops[] = {495, 975};
    // txtK counts from 1, as CostData does in the handlers, so costCaptions and costTops are read
    // at i - 1.
    for (int i = 1; i <= 2; ++i) {
        QLabel *label = panelCaption(Frame2, costCaptions[i - 1], 240, costTops[i - 1] + 15, 2415);
        QLineEdit *box = txtK.add(Frame2, i);
        placeTwips(box, 2760, costTops[i - 1], 615, 285);
        QLabel *dollar = panelCaption(Frame2, QStringLiteral("$"), 3435, costTops[i - 1] + 15, 195);
        setTextColour(dollar, Qt::blue);
        // The wage and cost numbers must stop Gap pixels short of the dollar sign's text.
        keepNumberWhole(box, rowRoom(label, box, textPlace(dollar).left() - Gap));
    }

    cmdCancel = makeTextControl<QPushButton>(central, QStringLiteral("cmdCancel"), QStringLiteral("Go Back"),
                                             8160, 240, 975, 375);
    Command1 = makeTextControl<QPushButton>(central, QStringLiteral("Command1"),
                                            QStringLiteral("Show\nResults"), 8160, 960, 975, 615);
    cmdPrint = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrint"), QStringLiteral("Print"),
                                            8160, 1800, 975, 375);
}

void frmManMC::buildResults(QWidget *central)
{
    const QString captions[PanelRows] = {
        QStringLiteral("# of Workers"), QStringLiteral("# of Machines"), QStringLiteral("Cycle Time (min)"),
        QStringLiteral("Production (unit/hr)"), QStringLiteral("Total Expected Cost per unit ($)")};
    for (int s = 0; s < 2; ++s) {
        QGroupBox *panel = Frame3.add(central, s);
        panel->setTitle(s == 0 ? QStringLiteral("Result(1)") : QStringLiteral("Result(2)"));
        // The second panel sits 2400 twips below the first, at 4200.
        placeTwips(panel, 120, 1800 + 2400 * s, 2535, 2175);
        for (int k = 0; k < PanelRows; ++k) {
            // The rows sit at 360, 720, 1080, 1440 and 1800 twips.
            const int top = 360 * (k + 1);
            QLabel *label = panelCaption(panel, captions[k], 120, top, 1680);
            label->setWordWrap(true);
            // The cost caption takes two lines, centred on its value.
            if (k == PanelRows - 1) {
                placeTwips(label, 120, top - 90, 1680, 435);
                // So the number beside it has the rest of its row.
                narrowToItsLines(label);
            }
            if (s == 0 && k == 2)
                label->setToolTip(
                    QStringLiteral("Time between first M/C and Worker combination working again"));
            QLabel *value = LblRes.add(panel, PanelRows * s + k);
            placeTwips(value, 1800, top, 615, 255);
            value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // Only the second panel's values are right-aligned.
            if (s == 1) value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The rooms are kept here so that ShowSolution can later fit each value into the space
            // beside its caption.
            m_resultRooms[PanelRows * s + k] = rowRoom(label, value, frameInsideRight(panel));
        }
    }
}

void frmManMC::connectHandlers()
{
    // Each edit stores its parsed value straight into m_inputs, so showResults works from these
    // stored values and does not reread the boxes.
    for (int i = 0; i < 3; ++i)
        formEvents::onChange(
            Text1[i], [this, i] { m_inputs.TimeData[i] = workerMachine::storedTime(Text1[i]->text()); });
    for (int i = 1; i <= 2; ++i)
        formEvents::onChange(
            txtK[i], [this, i] { m_inputs.CostData[i] = workerMachine::storedRate(txtK[i]->text()); });
    formEvents::onClick(Command1, [this] { showResults(); });
    formEvents::onClick(cmdPrint, [this] { printWindow(); });
    formEvents::onClick(cmdCancel, [this] { goBack(); });
}

void frmManMC::formLoad()
{
    ResetValues();
    HideChart();
    // Index 0 is used by showResults for the too-simple case, and indexes 1 to 3 by drawChart for
    // its gates.
    ChartMessages = {QStringLiteral("It's too simple, only one worker and one machine are required."),
                     QStringLiteral("Number of Machines or Workers are more than ten."),
                     QStringLiteral("Cycle Time is longer than 400 Minutes"),
                     QStringLiteral("Cycle Time is shorter than 0.1 Minutes")};
    // Print stays off until a run has shown results.
    cmdPrint->setEnabled(false);
}

void frmManMC::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}

void frmManMC::ResetValues()
{
    // All stored times and rates go back to their defaults.
    m_inputs = {};
    for (int s = 0; s < 2; ++s) Frame3[s]->hide();
}

void frmManMC::setInputsEnabled(bool enabled)
{
    Frame1->setEnabled(enabled);
    Frame2->setEnabled(enabled);
    Command1->setEnabled(enabled);
}

void frmManMC::showResults()
{
    const workerMachine::Analysis analysis = workerMachine::analyse(m_inputs);
    // A refusal returns before anything on the window is hidden or disabled.
    switch (analysis.refusal) {
    case workerMachine::Refusal::Times:
        showMessage(QStringLiteral("Working or Machine running time is invalid!!"), ErrorTitle,
                    MsgIcon::Question);
        return;
    case workerMachine::Refusal::Costs:
        showMessage(QStringLiteral("Worker's Wage or Machine Cost is invalid!!"), ErrorTitle,
                    MsgIcon::Question);
        return;
    case workerMachine::Refusal::TooMany:
        showMessage(TooManyMessage, ErrorTitle, MsgIcon::Question);
        return;
    case workerMachine::Refusal::None:
        break;
    }

    platform().desktop->setHourglass(true);
    HideChart();
    // The repaint shows the cleared window while the hourglass is on, before the panels are
    // filled.
    repaint();
    setInputsEnabled(false);
    for (int s = 0; s < 2; ++s) Frame3[s]->hide();

    for (int s = 0; s < static_cast<int>(analysis.solutions.size()); ++s)
        ShowSolution(analysis.solutions[s], s);
    // This warning comes after the panels are filled, so the solutions already shown stay on
    // screen behind it.
    if (analysis.secondTooMany) showMessage(TooManyMessage, ErrorTitle, MsgIcon::Question);
    if (analysis.tooSimple)
        showMessage(ChartMessages[0], QStringLiteral("Too Simple"), MsgIcon::Information, MsgButtons::Ok);

    // The hourglass and inputs are restored on every path after the refusals, once the panels and
    // messages are done.
    platform().desktop->setHourglass(false);
    setInputsEnabled(true);
    cmdPrint->setEnabled(true);
}

void frmManMC::setCycleTimeRed(int s, bool red)
{
    // The cycle time value is row 2 of panel s; a missing label is skipped. Not red means the
    // classic button text colour.
    QLabel *value = LblRes[PanelRows * s + 2];
    if (value) setTextColour(value, red ? QColor(Qt::red) : classicColour(QPalette::ButtonText));
}

void frmManMC::ShowSolution(const workerMachine::Solution &solution, int s)
{
    Frame3[s]->show();
    // The red cycle time from any earlier run is cleared first, because drawChart turns it red
    // again only when the cycle time is out of the chart's range.
    setCycleTimeRed(s, false);
    const auto texts = workerMachine::panelTexts(solution);
    for (int k = 0; k < PanelRows; ++k) {
        const int i = PanelRows * s + k;
        LblRes[i]->setText(texts[k]);
        showNumberWhole(LblRes[i], m_resultRooms[i]);
    }
    drawChart(solution, s);
}

void frmManMC::goBack()
{
    // The inputs are disabled before the unload, and formUnload then hands control back to the
    // main menu.
    setInputsEnabled(false);
    forms::unload(this);
}

void frmManMC::printWindow()
{
    QPushButton *buttons[] = {cmdCancel, Command1, cmdPrint};
    // The three buttons are hidden so they stay out of the printed image, and they are shown again
    // whether or not printing gave an error.
    for (QPushButton *b : buttons) b->hide();
    const int error = printWindowImage(centralWidget());
    if (error) showMessage(errorBoxText(error));
    for (QPushButton *b : buttons) b->show();
}
