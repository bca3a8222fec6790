// The choice reaction time window's controls, placed as the window is
// designed: alternatives, trials and buttons on the left, the digit panel
// with its fixation cross, digit buttons and instructions on the right.
#include "experiments/frm_crt_exp.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/line_control.h"
#include "experiments/rt_window_parts.h"
#include "experiments/trials_bar.h"

void frmCRTExp::buildLayout(QWidget *client)
{
    const QFont small = namedFont(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont large = namedFont(QStringLiteral("MS Sans Serif"), 12);
    const QColor darkBlue(0, 0, 128);

    // A frame with a red edge behind the caption and the alternatives' option buttons.
    Shape4 = makePanel(client, QStringLiteral("Shape4"), 120, 240, 2175, 1575, QColor(), QColor(255, 0, 0));
    Label3 = makeCentredLabel(client, QStringLiteral("Label3"), QStringLiteral("No. of  Alternatives"), 120,
                              360, 2175, 495);
    // Option buttons are stacked 360 twips apart: option 0 at 720, option 1 at 1080, option 2 at
    // 1440.
    for (int option = 0; option < choiceReaction::AlternativeChoices; ++option) {
        QRadioButton *button = optNoAlt.add(client, option);
        button->setText(choiceReaction::alternativesCaption(option));
        button->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        placeTwips(button, 360, 720 + 360 * option, 1815, 315);
    }

    // The trials frame, caption, bar, count and trials-done label are built together; their parts
    // are then copied to this window's fields, where the rest of the window reaches them by name.
    const TrialsPanel trials =
        makeTrialsPanel(client, {1920, 1335, 2880, 300, QStringLiteral("Label4"), QString(), 3360, 615, {}});
    Shape3 = trials.shape;
    Label2 = trials.caption;
    HSBNTrials = trials.bar;
    lblNTrials = trials.count;
    Label4 = trials.trialsLabel;
    const RunButtons run = makeRunButtons(client, QStringLiteral("cmdEndSR"), 4200, 600);
    cmdStart = run.start;
    cmdResults = run.results;
    cmdEndSR = run.exit;

    // The display panel lies beneath everything in it; the shown digit
    // covers the fixation cross.
    Shape2 = makePanel(client, QStringLiteral("Shape2"), 2400, 240, 5895, 4095, classicColour(QPalette::Base));
    // The two red lines cross at (5280, 1860). lblDisplay's centre is at (4680 + 1215/2, 1680 +
    // 375/2) = (5287.5, 1867.5), so a shown digit sits over the cross.
    Line1 = makeLine(client, QStringLiteral("Line1"), QLineF(5100, 1860, 5520, 1860), QColor(192, 0, 0));
    Line2 = makeLine(client, QStringLiteral("Line2"), QLineF(5280, 1680, 5280, 2040), QColor(192, 0, 0));
    lblDisplay = makeCentredLabel(client, QStringLiteral("lblDisplay"), QString(), 4680, 1680, 1215, 375,
                                  namedFont(QStringLiteral("MS Sans Serif"), 13.5));
    setFaceColour(lblDisplay, QColor(255, 255, 255));
    // The digit stays hidden until a trial's wait ends.
    lblDisplay->hide();
    Label5 = makeCompletedLabel(client, 3240, 2520, 4215, 735);

    // Button i sits at 3000 + 600·i twips and answers digit i + 1. The "&" makes its digit an Alt
    // mnemonic in Qt.
    for (int i = 0; i < choiceReaction::DigitButtons; ++i) {
        QPushButton *button = cmdCRExp.add(client, i);
        button->setText(QStringLiteral("&") + QString::number(i + 1));
        placeTwips(button, 3000 + 600 * i, 3240, 495, 495);
    }
    makeInstruction(Label1.add(client, 0), QStringLiteral("Use number keys (1-8) when responding"), 2400,
                    4320, 5895, 495, darkBlue, large);
    makeInstruction(Label1.add(client, 1),
                    QStringLiteral("Use index fingers for the two alternative experiment"), 2400, 4800, 5895,
                    375, darkBlue, small);
    makeInstruction(Label1.add(client, 2),
                    QStringLiteral("Use index and middle fingers for the four alternative exp."), 2400, 5160,
                    5895, 375, darkBlue, small);
    makeInstruction(Label1.add(client, 3),
                    QStringLiteral("Use all fingers except thumbs for the eight alternative exp."), 2400,
                    5520, 5895, 375, darkBlue, small);
}
