// The line-length judgment window's controls, placed as the window is
// designed: difference, trials and buttons on the left, the two line frames,
// the feedback word, the answer buttons and the instruction on the right.
#include "experiments/frm_psycho_exp.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/line_control.h"
#include "experiments/rt_window_parts.h"
#include "experiments/trials_bar.h"

namespace {

// Builds one of the two line frames. Left edge and width are fixed in twips; only top and height
// vary.
QFrame *makeLineFrame(ControlArray<QFrame> &frames, QWidget *parent, int index, int top, int height)
{
    QFrame *frame = frames.add(parent, index);
    placeTwips(frame, 2400, top, 5895, height);
    setSystemFace(frame, QPalette::HighlightedText);
    return frame;
}

}  // namespace

void frmPsychoExp::buildLayout(QWidget *client)
{
    const QFont large = namedFont(QStringLiteral("MS Sans Serif"), 12);

    Shape4 = makePanel(client, QStringLiteral("Shape4"), 120, 120, 2175, 1575, QColor(), QColor(255, 0, 0));
    Label3 = makeCentredLabel(client, QStringLiteral("Label3"), QStringLiteral("% Difference "), 120, 240,
                              2175, 495);
    HSBPercent = makeSettingBar(client, QStringLiteral("HSBPercent"), {0, 50, 10, 10}, 600);
    lblPercent = makeCentredLabel(client, QStringLiteral("lblPercent"), QStringLiteral("10 %"), 600, 1200,
                                  1215, 300, large);
    setTextColourOnClassicFace(lblPercent, QColor(0, 0, 192));

    // The trials panel is built from one description, and its parts are copied into the public
    // members.
    const TrialsPanel trials =
        makeTrialsPanel(client, {2040, 1335, 3000, 300, QStringLiteral("Label4"), QString(), 3600, 615, {}});
    Shape3 = trials.shape;
    Label2 = trials.caption;
    HSBNTrials = trials.bar;
    lblNTrials = trials.count;
    Label4 = trials.trialsLabel;
    const RunButtons run = makeRunButtons(client, QStringLiteral("cmdEndPP"), 4560, 600);
    cmdStart = run.start;
    cmdResults = run.results;
    cmdEndPP = run.exit;

    // The starting pair gives each line's initial x ends. lineY is in each frame's own
    // coordinates, because every line is a child of its frame.
    const lineLength::LinePair start = lineLength::startingPair();
    const int lineY[2] = {840, 960};
    QFrame *frames[2] = {makeLineFrame(fraLine, client, 0, 120, 1815),
                         makeLineFrame(fraLine, client, 1, 1920, 1935)};
    for (int i = 0; i < 2; ++i) {
        LineControl *line = StimulusLine.add(frames[i], i);
        line->setPen(QColor(0, 0, 0));
        line->setPoints(start.lines[i].x1, lineY[i], start.lines[i].x2, lineY[i]);
    }
    // The completed label is placed inside the lower frame.
    Label5 = makeCompletedLabel(frames[1], 960, 240, 4215, 735);

    // Feedback word shown after each answer. presentTrial empties it at the next onset.
    lblRespMsg = makeCentredLabel(client, QStringLiteral("lblRespMsg"), QString(), 2400, 3840, 5895, 375,
                                  namedFont(QStringLiteral("MS Sans Serif"), 13.5));
    setTextColour(lblRespMsg, QColor(255, 0, 0));
    setSystemFace(lblRespMsg, QPalette::HighlightedText);

    // The ampersands make U and B the buttons' Alt shortcuts.
    const QString answers[2] = {QStringLiteral("&Upper Line"), QStringLiteral("&Bottom Line")};
    for (int i = 0; i < 2; ++i) {
        QPushButton *button = cmdPsycho.add(client, i);
        button->setText(answers[i]);
        // The two answer buttons stack 600 twips apart.
        placeTwips(button, 4080, 4560 + 600 * i, 2055, 375);
    }
    // The instruction label names the U and B keys that typed answers use.
    makeInstruction(Label1.add(client, 0), QStringLiteral("Use U (upper) or B (Bottom) which is longer."),
                    2400, 5760, 5895, 495, QColor(0, 0, 128), large);
}
