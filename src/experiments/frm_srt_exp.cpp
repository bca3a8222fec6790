// The simple reaction time window: its run of trials and its report. The
// layout is in frm_srt_exp_layout.cpp; the wait, the onset and the held
// responses come from TrialTiming.
#include "experiments/frm_srt_exp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/core/program_random.h"
#include "common/form_events.h"
#include "common/line_control.h"
#include "experiments/core/simple_reaction.h"
#include "experiments/results_windows.h"
#include "experiments/rt_window_parts.h"
#include "experiments/srt_stimulus_circle.h"

// The base window is given the simple reaction experiment, the plain response check and
// KeysAfterRun::StayPreviewed; how those shape a run is decided in ReactionWindow.
frmSRTExp::frmSRTExp()
    : ReactionWindow(Experiment::SimpleReaction, ResponseCheck::Plain, KeysAfterRun::StayPreviewed)
{
    QWidget *client = makeRtWindowFrame(this, QStringLiteral("Simple Reaction Time Experiment"), 8415, 5835,
                                        RtBorder::Fixed);
    buildLayout(client);
    // This has to follow buildLayout, since it sizes the window around controls that must already
    // exist.
    growAroundControls(client);
    setRunControls({HSBNTrials, cmdStart, cmdResults, Label3, Label5});

    // Moving the trials bar or picking a colour hides Label5, the completion label, so an earlier
    // run's notice does not stay on screen while the next run is being set up.
    formEvents::onScrollChange(HSBNTrials, [this] { Label5->hide(); });
    for (int i = 0; i < simpleReaction::ColourButtons; ++i) {
        formEvents::onClick(cmdColor[i], [this, i] {
            Label5->hide();
            // Button i fills the circle with the same circleColour(i) the layout painted on that
            // button's face.
            Shape1->setFillColour(circleColour(i));
        });
    }
    formEvents::onClick(cmdStart, [this] { start(); });
    formEvents::onClick(Command1, [this] { respond(); });
    formEvents::onClick(cmdResults, [this] { viewResults(); });
    formEvents::onClick(cmdEndSR, [this] {
        // The window reports its return before it unloads itself.
        returnFromExperiment();
        forms::unload(this);
    });
}

void frmSRTExp::experimentLoad()
{
    // Until a run starts, only the fixation cross is shown and the circle stays hidden.
    loadRun(0);
    Shape1->hide();
    Line1->show();
    Line2->show();
}

void frmSRTExp::start()
{
    // The run state is reset by startRun before the first foreperiod begins.
    startRun();
    presentTrial();
}

void frmSRTExp::presentTrial()
{
    // Each trial draws a fresh random number to get its wait in seconds, and the circle is shown
    // only when that wait ends.
    timing.startForeperiod(simpleReaction::foreperiodSeconds(programRandom::next()),
                           [this] { Shape1->show(); });
}

void frmSRTExp::hideStimulus()
{
    Shape1->hide();
    timing.redraw();
}

void frmSRTExp::respond()
{
    // The reading that timing.receive hands over is the time of this response, and respondAt uses
    // it.
    timing.receive([this](qint64 reading) { respondAt(reading); });
}

void frmSRTExp::viewResults()
{
    Label5->hide();
    showResults(Experiment::SimpleReaction, simpleReaction::report(run.times(), run.trialCount()));
}

bool frmSRTExp::formKeyPress(QKeyEvent *event)
{
    // Keys that give no character are no response.
    if (event->text().isEmpty()) return false;
    // Keys pressed while there is neither a wait nor a shown circle are passed on unused. A key
    // pressed during the wait still goes to respond.
    if (!timing.inForeperiod() && !timing.awaitingResponse()) return false;
    respond();
    return true;
}

void frmSRTExp::keyPressEvent(QKeyEvent *event)
{
    // Enter or similar goes to cmdStart when pressDefaultButton accepts it, and any other key gets
    // the form's normal handling.
    if (!pressDefaultButton(event, cmdStart)) Form::keyPressEvent(event);
}
