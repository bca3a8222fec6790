// The Fitts tapping task window: its layout, the trials and the report.
#include "experiments/frm_fitts_test.h"

#include <QMouseEvent>
#include <cmath>

#include "common/core/number_text.h"
#include "common/form_events.h"
#include "experiments/results_windows.h"
#include "experiments/rt_window_parts.h"
#include "experiments/trials_bar.h"

namespace {

const QString Sans = QStringLiteral("MS Sans Serif");
const QColor SettingBlue(0x00, 0x00, 0xC0);
const QColor ShapeRed(0xFF, 0x00, 0x00);

// Each colour maps to its own value; LightYellow, and any value outside the enum, falls through to
// the final light yellow.
QColor colourOf(fitts::TargetColour colour)
{
    switch (colour) {
    case fitts::TargetColour::Green:
        return QColor(0x00, 0xFF, 0x00);
    case fitts::TargetColour::Red:
        return QColor(0xFF, 0x00, 0x00);
    case fitts::TargetColour::Yellow:
        return QColor(0xFF, 0xFF, 0x00);
    case fitts::TargetColour::LightYellow:
        break;
    }
    return QColor(0xFF, 0xFF, 0x80);
}

// Labels are centred and word-wrapped; the default size is 8.25 points.
QLabel *centredLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                     int height, double points = 8.25)
{
    auto *label = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(namedFont(Sans, points));
    return label;
}

QFrame *rectangle(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *shape = makeControl<QFrame>(parent, name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(shape, left, top, width, height);
    return shape;
}

// Big buttons differ only in left edge: all sit at top 6360 with a size of 1815 by 495 twips.
QPushButton *bigButton(QWidget *parent, const QString &name, const QString &text, int left)
{
    auto *button = makeTextControl<QPushButton>(parent, name, text, left, 6360, 1815, 495);
    button->setFont(namedFont(Sans, 12));
    return button;
}

}  // namespace

void TapSurface::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes Qt send the matching release to this surface, not to its parent.
    // This also keeps a press on a target from reaching the task area beneath it.
    event->accept();
}

// A click counts when the button is released over the surface.
void TapSurface::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Only a left-button release inside the surface calls onClick, and nothing happens while
    // onClick is empty.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

frmFittsTest::frmFittsTest() : ExperimentWindow(Experiment::Fitts)
{
    setWindowTitle(QStringLiteral("Fitts Tapping Task"));
    auto *central = new QWidget(this);
    central->setFont(namedFont(Sans, 8.25));
    setCentralWidget(central);
    buildSettings(central);
    buildTaskArea(central);
    resize(twips(10620), twips(7005));
}

void frmFittsTest::buildSettings(QWidget *central)
{
    Shape4 = rectangle(central, QStringLiteral("Shape4"), 120, 120, 2175, 1575);
    // A plain box frame draws its border in the foreground colour, so this gives the settings
    // frame a red border.
    setTextColour(Shape4, ShapeRed);
    Label3 =
        centredLabel(central, QStringLiteral("Label3"), QStringLiteral("Target Size"), 120, 240, 2175, 375);
    Label5 = centredLabel(central, QStringLiteral("Label5"), QStringLiteral("Length of one side (inch)"), 120,
                          480, 2175, 255);
    HSBTSize = makeSettingBar(central, QStringLiteral("HSBTSize"), {1, 8, 4, 4}, 840);
    lblAreaSize =
        centredLabel(central, QStringLiteral("lblAreaSize"), QStringLiteral("1"), 600, 1320, 1215, 300, 12);
    setTextColourOnClassicFace(lblAreaSize, SettingBlue);

    Shape1 = rectangle(central, QStringLiteral("Shape1"), 120, 1800, 2175, 1575);
    setTextColour(Shape1, ShapeRed);
    Label7 = centredLabel(central, QStringLiteral("Label7"), QStringLiteral("Target Distance"), 120, 1920,
                          2175, 375);
    Label8 = centredLabel(central, QStringLiteral("Label8"), QStringLiteral("Center to Center (inch)"), 120,
                          2160, 2175, 255);
    HSBTDist = makeSettingBar(central, QStringLiteral("HSBTDist"), {2, 5, 3, 2}, 2520);
    Label9 = centredLabel(central, QStringLiteral("Label9"), QStringLiteral("3"), 600, 3000, 1215, 300, 12);
    setTextColourOnClassicFace(Label9, SettingBlue);

    Shape3 = rectangle(central, QStringLiteral("Shape3"), 120, 3480, 2175, 1335);
    setFaceColour(Shape3, inactiveBorderGrey());
    Label2 = centredLabel(central, QStringLiteral("Label2"), QStringLiteral("Number of Trials"), 240, 3600,
                          1935, 375);
    setTextColour(Label2, classicColour(QPalette::WindowText));
    Label4 = makeTextControl<QLabel>(central, QStringLiteral("Label4"), QString(), 120, 4920, 2175, 615);
    Label4->setWordWrap(true);
    lblNTrials =
        centredLabel(central, QStringLiteral("lblNTrials"), QStringLiteral("10"), 600, 4440, 1215, 300, 12);
    setTextColour(lblNTrials, classicColour(QPalette::WindowText));
    HSBNTrials = makeTrialsBar(central, FittsTrials, lblNTrials, Label4);
    placeTwips(HSBNTrials, 240, 3960, 1935, 375);
    Label10 = makeTextControl<QLabel>(central, QStringLiteral("Label10"), QStringLiteral("Number of Clicks"),
                                      120, 5520, 2175, 615);
    Label10->setWordWrap(true);

    // Changing the size or the distance hides the completion message and places the targets again
    // at once.
    formEvents::onScrollChange(HSBTSize, [this] {
        Label11->hide();
        lblAreaSize->setText(fitts::sideInchesText(HSBTSize->value()));
        layoutTargets();
    });
    formEvents::onScrollChange(HSBTDist, [this] {
        Label11->hide();
        Label9->setText(numtext::strWhole(HSBTDist->value()));
        layoutTargets();
    });
    // A new trial count only hides the completion message; it takes effect at the next startRun().
    formEvents::onScrollChange(HSBNTrials, [this] { Label11->hide(); });
}

void frmFittsTest::buildTaskArea(QWidget *central)
{
    fraTaskArea = makeControl<TapSurface>(central, QStringLiteral("fraTaskArea"));
    placeTwips(fraTaskArea, 2640, 120, 7820, 4695);
    setFaceColour(fraTaskArea, classicColour(QPalette::Base));
    // A click on the area's background counts as a miss. A click on a target is accepted by the
    // target, so it never reaches this handler.
    fraTaskArea->onClick = [this] { tap([this](qint64 reading) { return m_run.miss(reading); }); };
    for (int i = 0; i < 2; ++i) {
        TapSurface *target = Target.add(fraTaskArea, i);
        target->onClick = [this, i] {
            tap([this, i](qint64 reading) { return m_run.tapTarget(i, reading); });
        };
    }
    // The completion message is a child of the task area, so it is placed in the area's own
    // coordinates.
    Label11 = centredLabel(fraTaskArea, QStringLiteral("Label11"), QStringLiteral("Experiment Completed !!"),
                           1800, 3720, 4215, 495, 18);
    setTextColour(Label11, QColor(0xC0, 0x00, 0x00));

    const char *const notes[] = {"Start from the left target when it turns green",
                                 "Each trial must be 100 taps and results show the average time per tap"};
    const int tops[] = {4920, 5280};
    // The second note takes two lines of its 12-point font.
    const int heights[] = {375, 585};
    // The notes take Label1 indexes 1 and 2; index 0 is never added.
    for (int i = 1; i <= 2; ++i) {
        QLabel *note = Label1.add(central, i);
        note->setText(QString::fromLatin1(notes[i - 1]));
        note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        note->setWordWrap(true);
        note->setFont(namedFont(Sans, 12));
        placeTwips(note, 2640, tops[i - 1], 7815, heights[i - 1]);
        setTextColour(note, QColor(0xFF, 0xFF, 0x00));
        setFaceColour(note, QColor(0x00, 0x00, 0x80));
    }

    cmdStart = bigButton(central, QStringLiteral("cmdStart"), QStringLiteral("Start"), 2880);
    cmdResults = bigButton(central, QStringLiteral("cmdResults"), QStringLiteral("View Results"), 5040);
    cmdEndPP = bigButton(central, QStringLiteral("cmdEndPP"), QStringLiteral("Exit"), 7320);
    formEvents::onClick(cmdStart, [this] { startRun(); });
    formEvents::onClick(cmdResults, [this] { showReport(); });
    formEvents::onClick(cmdEndPP, [this] { forms::unload(this); });
}

void frmFittsTest::experimentLoad()
{
    Label11->hide();
    Label4->setText(trialsDoneAtStartText());
    // Results stay disabled until finishRun() enables them after a run.
    cmdResults->setEnabled(false);
    showTargetColours();
    layoutTargets();
}

void frmFittsTest::layoutTargets()
{
    // The layout comes from the two bars' values, and positions and side are rounded to whole
    // twips for placement.
    m_layout = fitts::layoutTargets(HSBTSize->value(), HSBTDist->value());
    const int side = int(std::lround(m_layout.side));
    for (int i = 0; i < 2; ++i)
        placeTwips(Target[i], int(std::lround(m_layout.left[i])), int(std::lround(m_layout.top)), side, side);
}

void frmFittsTest::showTargetColours()
{
    for (int i = 0; i < 2; ++i) setFaceColour(Target[i], colourOf(m_run.colour(i)));
}

void frmFittsTest::startRun()
{
    Label11->hide();
    m_run.start(HSBNTrials->value());
    // The settings and the start and results buttons are disabled for the whole run, so the layout
    // and trial count cannot change mid-run; finishRun() enables them again.
    for (QWidget *w : {static_cast<QWidget *>(HSBNTrials), static_cast<QWidget *>(HSBTDist),
                       static_cast<QWidget *>(HSBTSize), static_cast<QWidget *>(cmdStart),
                       static_cast<QWidget *>(cmdResults)})
        w->setEnabled(false);
    Label4->setText(trialsDoneAtStartText());
    Label10->setText(QStringLiteral("Number of Taps Done: 0"));
    presentTrial();
}

// Clicks made during the wait are held and counted from the moment the
// left target turns green.
void frmFittsTest::presentTrial()
{
    // After a 2-second wait the run is asked to begin the next trial, and the new target colours
    // are painted only if it agrees.
    timing.startForeperiod(2.0f, [this] {
        // A trial the run refuses is past its end: the run is over.
        if (!m_run.beginTrial()) {
            finishRun();
            return;
        }
        showTargetColours();
    });
}

// Every click, timed as it arrives; during the wait it is held and handled
// once the green target has been painted, with the onset as its reading.
void frmFittsTest::tap(const std::function<fitts::TappingRun::Outcome(qint64)> &action)
{
    timing.receive([this, action](qint64 reading) {
        // The run gets the trial onset before the action, so the tap's reading is measured from
        // that onset.
        m_run.setOnset(timing.onset());
        const fitts::TappingRun::Outcome outcome = action(reading);
        showTargetColours();
        // The tap count on screen changes only for taps the run counted.
        if (outcome.counted)
            Label10->setText(QStringLiteral("Number of Taps Done: ") + numtext::strWhole(outcome.tapsDone));
        // Nothing means the trial goes on: no redraw, and no change to the trials-done text.
        if (outcome.next == fitts::TappingRun::Next::Nothing) return;
        // The window is redrawn before the next wait or the run's end, and the trials-done text is
        // updated to match.
        timing.redraw();
        Label4->setText(trialsDoneText(m_run.trialsDone()));
        if (outcome.next == fitts::TappingRun::Next::RunFinished)
            finishRun();
        else
            presentTrial();
    });
}

void frmFittsTest::finishRun()
{
    // Any wait still pending is stopped, so no further trial begins after the run ends.
    timing.cancel();
    Label11->show();
    for (QWidget *w : {static_cast<QWidget *>(HSBTSize), static_cast<QWidget *>(HSBTDist),
                       static_cast<QWidget *>(HSBNTrials), static_cast<QWidget *>(cmdStart),
                       static_cast<QWidget *>(cmdResults)})
        w->setEnabled(true);
}

void frmFittsTest::showReport()
{
    Label11->hide();
    // The report takes the run's times, misses, trial count and taps per trial as they stand,
    // including after a run that was not finished.
    showResults(Experiment::Fitts,
                fitts::report(m_run.times(), m_run.misses(), m_run.trialCount(), m_run.tapsPerTrial()));
}
