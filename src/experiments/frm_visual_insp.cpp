// The visual inspection window: its layout, the run of trials and the
// report. Where the leads and body land comes from the engine.
#include "experiments/frm_visual_insp.h"

#include "common/core/number_text.h"
#include "common/core/program_random.h"
#include "common/form_events.h"
#include "common/line_control.h"
#include "common/platform/platform.h"
#include "experiments/results_windows.h"
#include "experiments/trials_bar.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using namespace visualInspection;

namespace {

// The lines are separated by \r\n, and a space leads the first two lines.
const QString StartInstructions = QStringLiteral(
    " Select number of trials and resistor length.\r\n Click Start.\r\n"
    "Hit 'Z' key for equal length of both leads and '/(slash)' key for unequal length.");
const QString RunInstructions = QStringLiteral(
    "Hit 'Z' key for equal length of both leads and '/(slash)' key for unequal length. "
    "The command buttons below can be used for the response also.");

// With a Plain frame, Qt draws the line in the foreground colour, so setTextColour sets the border
// colour here while the fill stays white.
QFrame *makeBox(QWidget *parent, const QString &name, const QColor &border, int l, int t, int w, int h)
{
    auto *box = makeControl<QFrame>(parent, name);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    setTextColour(box, border);
    setFaceColour(box, Qt::white);
    placeTwips(box, l, t, w, h);
    return box;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int l, int t, int w, int h)
{
    auto *label = makeTextControl<QLabel>(parent, name, caption, l, t, w, h);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

frmVisualInsp::frmVisualInsp() : ExperimentWindow(Experiment::VisualInspection)
{
    setWindowTitle(QStringLiteral("Visual Inspection - Resister Inspection"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    setCentralWidget(central);
    buildSettings(central);
    buildInspectionArea(central);
    resize(twips(11925), twips(7245));
    move(twips(1095), twips(1455));
    // Key preview lets Z and the slash reach formKeyPress before any focused button.
    setKeyPreview(true);
}

void frmVisualInsp::buildSettings(QWidget *central)
{
    Shape3 = makeBox(central, QStringLiteral("Shape3"), QColor(255, 0, 0), 120, 240, 2415, 1335);
    // Label2 is a child of Shape3, so its position is measured from the box's corner.
    Label2 = makeLabel(Shape3, QStringLiteral("Label2"), QStringLiteral("Number of Trials"), 240, 120, 1935, 255);
    lblNTrials = makeTextControl<QLabel>(central, QStringLiteral("lblNTrials"), QStringLiteral("10"), 720, 1200,
                                         1215, 375);
    lblNTrials->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
    lblNTrials->setAlignment(Qt::AlignCenter);
    // On the white box without being its child: the box's black text.
    setTextColour(lblNTrials, classicColour(QPalette::WindowText));
    // The bar keeps lblNTrials in step with its value, and startExperiment reads that value as the
    // trial count.
    HSBNTrials = makeTrialsBar(central, InspectionTrials, lblNTrials);
    placeTwips(HSBNTrials, 360, 720, 1935, 375);

    Shape4 = makeBox(central, QStringLiteral("Shape4"), QColor(0, 0, 255), 120, 1800, 2415, 1695);
    QLabel *sizeHeading = Label1.add(central, 1);
    sizeHeading->setText(QStringLiteral("Select Resistor Length"));
    sizeHeading->setFont(namedFont(QStringLiteral("Arial"), 9.75));
    sizeHeading->setAlignment(Qt::AlignCenter);
    setTextColour(sizeHeading, QColor(0, 0, 255));
    placeTwips(sizeHeading, 120, 1920, 2415, 255);
    const struct {
        const char *caption;
        int left, top, width;
    } sizes[] = {{"0.8\"", 840, 2280, 1000}, {"1.2\"", 600, 2640, 1500}, {"1.6\"", 360, 3000, 2000}};
    for (int i = 0; i < 3; ++i) {
        QPushButton *button = cmdSize.add(central, i);
        button->setText(QString::fromLatin1(sizes[i].caption));
        placeTwips(button, sizes[i].left, sizes[i].top, sizes[i].width, 255);
        formEvents::onClick(button, [this, i] {
            // A chosen size sets a nonzero body width, and startExperiment treats a body width of
            // 0 as no size chosen.
            m_sizeIndex = i;
            m_bodyWidth = bodyWidthOfSize(i);
        });
    }

    cmdExperiment = makeTextControl<QPushButton>(central, QStringLiteral("cmdExperiment"),
                                                 QStringLiteral("Start Experiment"), 120, 3840, 2415, 495);
    cmdRes = makeTextControl<QPushButton>(central, QStringLiteral("cmdRes"), QStringLiteral("View Results"), 120,
                                          4560, 2415, 495);
    cmdNew = makeTextControl<QPushButton>(central, QStringLiteral("cmdNew"), QStringLiteral("New Experiment"), 120,
                                          5280, 2415, 495);
    cmdEXIT = makeTextControl<QPushButton>(central, QStringLiteral("cmdEXIT"), QStringLiteral("EXIT"), 120, 6600,
                                           2415, 495);
    formEvents::onClick(cmdExperiment, [this] { startExperiment(); });
    formEvents::onClick(cmdRes, [this] { viewResults(); });
    formEvents::onClick(cmdNew, [this] { newExperiment(); });
    formEvents::onClick(cmdEXIT, [this] { forms::unload(this); });
}

void frmVisualInsp::buildInspectionArea(QWidget *central)
{
    fraVisInsp = makeControl<QFrame>(central, QStringLiteral("fraVisInsp"));
    fraVisInsp->setFrameStyle(QFrame::NoFrame);
    setSystemFace(fraVisInsp, QPalette::HighlightedText);
    placeTwips(fraVisInsp, 2640, 240, 9255, 5535);

    Shape1 = makeControl<QFrame>(fraVisInsp, QStringLiteral("Shape1"));
    setFaceColour(Shape1, QColor(0, 0, 0xC0));
    // The body starts as the 1000-wide sample. drawResistor moves it and resizes it to the chosen
    // width each trial.
    placeTwips(Shape1, 1080, 960, 1000, BodyHeight);
    for (LineControl **line : {&Line1, &Line2}) {
        *line = makeControl<LineControl>(fraVisInsp, line == &Line1 ? QStringLiteral("Line1") : QStringLiteral("Line2"));
        (*line)->setExtent(LineControl::Extent::WholeParent);
        (*line)->setPen(QColor(), m_leadWidth);
    }
    // The sample resistor of the design, until a run starts.
    Line1->setPoints(360, 1080, 1080, 1080);
    // The sample has two leads, each 720 long, at height 1080, on either side of the body placed
    // at 1080.
    Line2->setPoints(2040, 1080, 2760, 1080);

    Label5 = makeTextControl<QLabel>(fraVisInsp, QStringLiteral("Label5"), QStringLiteral("Experiment Completed !!"),
                                     2040, 4560, 4215, 735);
    // The stand-in for the 18-point screen font runs wider; 16 points keeps
    // the caption on its one line within the label.
    Label5->setFont(namedFont(QStringLiteral("MS Sans Serif"), 16));
    Label5->setAlignment(Qt::AlignCenter);
    setTextColour(Label5, QColor(0xC0, 0, 0));

    lblMsgPanel = makeLabel(central, QStringLiteral("lblMsgPanel"), QString(), 2640, 5880, 9255, 1215);
    lblMsgPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMsgPanel->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
    setFaceColour(lblMsgPanel, QColor(255, 255, 128));

    cmdEqual = makeTextControl<QPushButton>(central, QStringLiteral("cmdEqual"), QStringLiteral("Equal"), 6000, 6480,
                                            975, 495);
    cmdUnequal = makeTextControl<QPushButton>(central, QStringLiteral("cmdUnequal"), QStringLiteral("Unequal"), 7200,
                                              6480, 975, 495);
    // Both buttons lie inside the rectangle of the message panel, and raising them keeps them
    // drawn above it.
    cmdEqual->raise();
    cmdUnequal->raise();
    formEvents::onClick(cmdEqual, [this] { respond(true); });
    formEvents::onClick(cmdUnequal, [this] { respond(false); });
}

void frmVisualInsp::experimentLoad()
{
    Label5->hide();
    setResponseButtonsShown(false);
    cmdRes->setEnabled(false);
    m_trialCount = 0;
    // A body width of 0 means no size has been chosen, so Start refuses until one of the size
    // buttons is clicked.
    m_bodyWidth = 0;
    lblMsgPanel->setText(StartInstructions);
}

bool frmVisualInsp::formKeyPress(QKeyEvent *event)
{
    const QString key = event->text();
    // Z is accepted in either case. Any key other than Z or the slash is passed on unused.
    if (key == QLatin1String("Z") || key == QLatin1String("z")) {
        respond(true);
        return true;
    }
    if (key == QLatin1String("/")) {
        respond(false);
        return true;
    }
    return false;
}

void frmVisualInsp::startExperiment()
{
    // The trial count is taken from the bar before the size check, so a refused start still
    // updates it.
    lblNTrials->setText(numtext::plainDouble(HSBNTrials->value()));
    m_trialCount = HSBNTrials->value();
    Label5->hide();
    if (m_bodyWidth == 0) {
        showMessage(QStringLiteral(" Resistor type was not selected"));
        return;
    }
    HSBNTrials->setEnabled(false);
    // Only the chosen size button stays enabled during the run.
    for (int i : cmdSize.indexes()) cmdSize[i]->setEnabled(i == m_sizeIndex);
    m_currentTrial = 1;
    setResponseButtonsShown(true);
    // The width set here takes effect through the setPen calls at the top of presentResistor.
    m_leadWidth = 2;
    lblMsgPanel->setText(RunInstructions);
    for (QWidget *part : {static_cast<QWidget *>(Line1), static_cast<QWidget *>(Line2),
                          static_cast<QWidget *>(Shape1)})
        part->hide();
    presentResistor();
}

void frmVisualInsp::newExperiment()
{
    // A resistor left on screen (or still to come) keeps waiting for its
    // answer, but no longer with the main thread kept awake for it.
    timing.sleepThroughTrial();
    Label5->hide();
    setSettingsEnabled(true);
    cmdRes->setEnabled(false);
    // The chosen size and body width are kept, so the next Start can use them again without a new
    // choice.
    m_currentTrial = 1;
    setResponseButtonsShown(false);
}

void frmVisualInsp::viewResults()
{
    Label5->hide();
    setResponseButtonsShown(false);
    // The report covers the stored run up to m_trialCount trials.
    showResults(Experiment::VisualInspection, report(m_run, m_trialCount));
}

// The pause runs from the last onset (or the reading after the last
// response), so the first resistor of a fresh window comes at once.
void frmVisualInsp::presentResistor()
{
    // The pens are reapplied on every trial so that the lead width from startExperiment reaches
    // the lines.
    Line1->setPen(QColor(), m_leadWidth);
    Line2->setPen(QColor(), m_leadWidth);
    double wait = 0;
    if (m_onsetTaken) {
        // A resistor still on screen (a run started over) counts from its onset.
        const qint64 last = timing.awaitingResponse() ? timing.onset() : m_stimulusOnset;
        const qint64 end = foreperiodEnd(last, float(PauseSeconds));
        // TrialTiming::now() counts nanoseconds here, so dividing by 1e9 gives seconds. If the
        // pause ends 1.5e9 later than now, the wait is 1.5; if it has already ended, qMax keeps
        // the wait at 0.
        wait = qMax<double>(0, double(end - TrialTiming::now()) / 1e9);
    }
    timing.startForeperiod(float(wait), [this] {
        // The beep marks the resistor's appearance before it is drawn.
        platform().desktop->beep();
        drawResistor();
    });
}

void frmVisualInsp::drawResistor()
{
    // The five draws are taken in this fixed order and passed to placeResistor in the same order.
    const float r1 = programRandom::next();
    const float r2 = programRandom::next();
    const float r3 = programRandom::next();
    const float r4 = programRandom::next();
    const float r5 = programRandom::next();
    m_resistor = placeResistor(m_bodyWidth, r1, r2, r3, r4, r5);
    const Resistor &r = m_resistor;
    Line1->setPoints(r.x, r.y, r.x + r.leftLeadLength, r.y);
    // The right lead starts at rightLeadStart(), and each lead's length comes from placeResistor,
    // so the two lead lengths can differ.
    placeTwips(Shape1, int(r.bodyLeft()), int(r.bodyTop()), r.bodyWidth, BodyHeight);
    Line2->setPoints(r.rightLeadStart(), r.y, r.rightLeadStart() + r.rightLeadLength, r.y);
    Line1->show();
    Line2->show();
    Shape1->show();
    // The onset is read by the trial timing once this has been painted.
    m_onsetTaken = true;
}

void frmVisualInsp::respond(bool equal)
{
    timing.receive([this, equal](qint64 reading) { recordResponse(reading, equal); });
}

void frmVisualInsp::recordResponse(qint64 reading, bool equal)
{
    if (!timing.awaitingResponse()) return;
    const float time = timing.takeResponse(reading);
    Line1->hide();
    Line2->hide();
    Shape1->hide();
    timing.redraw();
    // The slot is clamped to 1 through MostTrials, so a trial number outside that range writes
    // into the first or last slot rather than past the arrays.
    const int slot = qBound(1, m_currentTrial, MostTrials);
    // Each slot records the answer word, the time and the true lead difference.
    m_run.words[size_t(slot)] = equal ? SameWord : DifferentWord;
    m_run.times[size_t(slot)] = time;
    m_run.leadDifferences[size_t(slot)] = m_resistor.leadDifference;
    ++m_currentTrial;
    // The next pause is measured from this moment, just after the answer.
    m_stimulusOnset = TrialTiming::now();
    // With 10 trials, the 10th answer takes m_currentTrial to 11, so the run ends and the settings
    // are unlocked.
    if (m_currentTrial <= m_trialCount) {
        presentResistor();
        return;
    }
    Label5->show();
    setSettingsEnabled(true);
    cmdRes->setEnabled(true);
    setResponseButtonsShown(false);
}

void frmVisualInsp::setSettingsEnabled(bool on)
{
    HSBNTrials->setEnabled(on);
    // Settings are unlocked by enabling every size button again, after startExperiment left only
    // the chosen one enabled.
    for (int i : cmdSize.indexes()) cmdSize[i]->setEnabled(on);
}

void frmVisualInsp::setResponseButtonsShown(bool on)
{
    cmdEqual->setVisible(on);
    cmdUnequal->setVisible(on);
}
