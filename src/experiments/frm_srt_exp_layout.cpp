// The simple reaction time window's controls, placed as the window is
// designed: the trials and colour panels on the left, the white stimulus
// panel with its fixation cross and circle on the right.
#include "experiments/frm_srt_exp.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/line_control.h"
#include "experiments/core/simple_reaction.h"
#include "experiments/rt_window_parts.h"
#include "experiments/srt_stimulus_circle.h"
#include "experiments/trials_bar.h"

// The colour buttons' faces and the circle's fill both come from this one mapping, so a button and
// the circle it produces always match.
QColor circleColour(int index)
{
    const simpleReaction::Rgb rgb = simpleReaction::colour(index);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void frmSRTExp::buildLayout(QWidget *client)
{
    const QFont caption = namedFont(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont large = namedFont(QStringLiteral("MS Sans Serif"), 12);

    // makeTrialsPanel builds five controls together: the frame, the caption, the bar, the count
    // and the trials label. Each is copied into its member here.
    const TrialsPanel trials = makeTrialsPanel(client, {240, 1215, 1080, 375, QStringLiteral("Label3"),
                                                        QStringLiteral("Trials Left:"), 2760, 495, caption});
    Shape3 = trials.shape;
    Label2 = trials.caption;
    HSBNTrials = trials.bar;
    lblNTrials = trials.count;
    Label3 = trials.trialsLabel;

    // The grey colour panel sits at 120 to 2295 across, so it encloses the row of colour buttons
    // below its heading.
    Shape4 = makePanel(client, QStringLiteral("Shape4"), 120, 1560, 2175, 1095, inactiveBorderGrey());
    Label4 = makeCentredLabel(client, QStringLiteral("Label4"), QStringLiteral("Select Color"), 240, 1680,
                              1935, 375, caption);
    setTextColour(Label4, classicColour(QPalette::WindowText));
    for (int i = 0; i < simpleReaction::ColourButtons; ++i) {
        QPushButton *button = cmdColor.add(client, i);
        button->setText(simpleReaction::colourCaption(i));
        // Each button starts 480 further right than the one before it. Button 0 spans 360 to 735
        // and button 1 spans 840 to 1215, which leaves a gap of 105 between neighbours.
        placeTwips(button, 360 + 480 * i, 2040, 375, 495);
        setFaceColour(button, circleColour(i));
    }

    // makeRunButtons creates Start, Results and Exit in one step. Only the exit button's name is
    // given here.
    const RunButtons run = makeRunButtons(client, QStringLiteral("cmdEndSR"), 3360, 720);
    cmdStart = run.start;
    cmdResults = run.results;
    cmdEndSR = run.exit;

    // The stimulus panel lies beneath the cross, the circle and Label5.
    Shape2 = makePanel(client, QStringLiteral("Shape2"), 2400, 240, 5895, 4455, classicColour(QPalette::Base));
    // Both lines cross at (5280, 1920). Line1 runs 120 to either side across, and Line2 runs 120
    // above and below.
    Line1 = makeLine(client, QStringLiteral("Line1"), QLineF(5160, 1920, 5400, 1920), QColor(0, 0, 0));
    Line2 = makeLine(client, QStringLiteral("Line2"), QLineF(5280, 1800, 5280, 2040), QColor(0, 0, 0));
    Shape1 = makeControl<SrtStimulusCircle>(client, QStringLiteral("Shape1"));
    // The circle's box spans 4680 to 5895 across and 1440 to 2415 down. Its centre, about (5288,
    // 1928), lies on the cross.
    placeTwips(Shape1, 4680, 1440, 1215, 975);
    // Colour 0 is the default, which matches the first colour button. The circle stays hidden
    // until a trial's wait ends.
    Shape1->setFillColour(circleColour(0));
    Shape1->hide();
    Label5 = makeCompletedLabel(client, 3120, 2760, 4215, 735);

    Command1 = makeTextControl<QPushButton>(client, QStringLiteral("Command1"),
                                            QStringLiteral("Response Button"), 4080, 3960, 2415, 495);
    // The two instruction lines are Label1 entries 0 and 1, stacked 360 apart below the stimulus
    // panel.
    makeInstruction(Label1.add(client, 0), QStringLiteral("Press any key for the RESPONSE"), 2400, 4560, 5895,
                    375, QColor(0, 0, 128), large);
    makeInstruction(Label1.add(client, 1), QStringLiteral("OR click \"Response Button\" below the Circle"),
                    2400, 4920, 5895, 375, QColor(0, 0, 128), large);
}
