// The Stroop test window driven as a user would: conditions, a run by
// buttons and keys, responses before the word shows, the report.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "experiments/frm_stroop.h"
#include "experiments/results_windows.h"
#include "stroop_span_fitts_fixture.h"
#include "support/desktop_look.h"
#include "support/text_colour.h"

namespace {

// The timed experiment fixture's control(), text() and click() helpers act on the window named in
// setWindow.
class StroopWindow : public TimedExperimentTest {
protected:
    void SetUp() override
    {
        TimedExperimentTest::SetUp();
        setWindow(frmStroop::name());
    }

    // The window is activated after it is shown so that typed keys go to it.
    frmStroop *open()
    {
        forms::show(frmStroop::name());
        auto *window = forms::find<frmStroop>();
        ui::activate(window);
        return window;
    }

    // Sets the trials bar as a user would drag it.
    void setTrials(int value) { control<QScrollBar>("HSBNTrials")->setValue(value); }

    // Lets the 2-second wait pass, then waits `seconds` more and answers.
    void answerAfter(double seconds, const QString &key)
    {
        // The wait before each word is 2 s; the assertion stops the test if that wait does not
        // pass.
        ASSERT_TRUE(passSeconds(2.0));
        // The added seconds become the trial's time in the report: 0.25 gives a row ending in
        // 0.2500.
        fakeClock().nanoseconds += qint64(seconds * 1e9);
        // Key_unknown with a text makes the answer come from the character alone, as "v" answering
        // BLUE in the run test shows.
        typeKey(Qt::Key_unknown, key);
    }

    QString report() const
    {
        // Empty until a results window has been opened.
        auto *results = forms::find<ResultTextWindow>(resultsWindowName(Experiment::Stroop));
        return results ? results->text() : QString();
    }
};

// The inks of RED, AQUA, GREEN and BLUE.
const QColor Inks[] = {QColor(255, 0, 0), QColor(0, 255, 255), QColor(0, 255, 0), QColor(0, 0, 255)};

}  // namespace

TEST_F(StroopWindow, OpensWholeWithItsControlsAndExamples)
{
    frmStroop *window = open();
    expectWholeAndReadable();
    EXPECT_EQ(window->windowTitle(), "Stroop Test");
    // The expected size is given in twips and converted by the fixture's twips().
    EXPECT_EQ(window->size(), QSize(twips(8595), twips(5445)));
    EXPECT_TRUE(control<QRadioButton>("optCond(0)")->isChecked());
    EXPECT_EQ(control<QRadioButton>("optCond(3)")->text(), "Color-Nonwords, Interference");
    EXPECT_EQ(text("lblNTrials"), "40");
    EXPECT_EQ(text("lblMsgPanel"), "  Click Start");
    EXPECT_FALSE(control("cmdResults")->isEnabled());
    // All four response buttons stay disabled until a word shows.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(control(QStringLiteral("cmdResp(%1)").arg(i))->isEnabled());
    EXPECT_EQ(control<QPushButton>("cmdResp(2)")->text(), "<&C>");
    // The example row of condition 1: "BLUE" in red ink.
    EXPECT_EQ(text("lblRed(1)"), "BLUE");
    EXPECT_EQ(text("lblPurple(3)"), "DER");
    EXPECT_TRUE(window->keyPreview());
    setTrials(70);
    EXPECT_EQ(text("lblNTrials"), "70");
}

TEST_F(StroopWindow, ARunOfTenPresentsTenWordsAndReportsEveryTrial)
{
    frmStroop *window = open();
    setTrials(10);
    ui::click(control("optCond(1)"));
    // The run is done twice in one window; the second Start must again give ten words and a full
    // report.
    for (int run = 0; run < 2; ++run) {
        click("cmdStart");
        EXPECT_EQ(text("lblMsgPanel"),
                  "There is a 2-second interval between your response and the next stimulus.");
        EXPECT_FALSE(control("fraCondition")->isEnabled());
        EXPECT_FALSE(control("cmdStart")->isEnabled());
        for (int trial = 1; trial <= 10; ++trial) {
            ASSERT_TRUE(passSeconds(2.0));
            EXPECT_EQ(window->currentTrial(), trial);
            EXPECT_TRUE(control("lblStimulus")->isVisible());
            EXPECT_TRUE(control("cmdResp(0)")->isEnabled());
            EXPECT_EQ(text("lblMsgPanel"),
                      "Click or Press a key with the same color that the written word indicates.");
            // Interference: the ink is never the colour the word names.
            const int colour = window->run().stimuli[trial];
            ASSERT_GE(colour, 0);
            ASSERT_LT(colour, 4);
            EXPECT_NE(window->stimulusInk(), Inks[colour]);
            // Half a second per answer, so every report row ends in 0.5000.
            fakeClock().nanoseconds += 500'000'000;
            if (trial % 2)
                typeKey(Qt::Key_unknown, "v");
            else
                ui::click(control(QStringLiteral("cmdResp(%1)").arg(colour)));
        }
        EXPECT_EQ(text("lblMsgPanel"), "Task Complete!!");
        EXPECT_TRUE(control("cmdResults")->isEnabled());
        EXPECT_FALSE(control("cmdResp(1)")->isEnabled());
        EXPECT_TRUE(fakeMessages().shown.isEmpty());

        click("cmdResults");
        // Ten trials split on CRLF give 27 pieces, with trials 1 to 10 in rows 3 to 12.
        const QStringList lines = report().split("\r\n");
        ASSERT_EQ(lines.size(), 27) << report().toStdString();
        EXPECT_EQ(lines[0], "Condition: Color-Words, Interference");
        EXPECT_TRUE(lines[3].startsWith("    1        "));
        EXPECT_TRUE(lines[12].startsWith("   10        "));
        for (int row = 3; row <= 12; ++row)
            EXPECT_TRUE(lines[row].endsWith("0.5000")) << lines[row].toStdString();
        // Odd trials answered BLUE by key, even trials the right button.
        EXPECT_EQ(lines[4].mid(50, 1), "N");
        EXPECT_EQ(lines[3].mid(29, 4), "BLUE");
    }
}

TEST_F(StroopWindow, AKeyDuringTheWaitIsAnErrorAndTheTrialIsRepeatedWithANewWord)
{
    frmStroop *window = open();
    setTrials(10);
    click("cmdStart");
    for (int trial = 1; trial <= 10; ++trial) {
        // The last trial also gets an early key, so the repeat holds at the very end of a run too.
        if (trial == 3 || trial == 10) {
            // Typed during the wait: held, handled at onset with a time of 0.
            typeKey(Qt::Key_C, "c");
            // Earlier boxes are cleared so the check below sees only the early-key error.
            fakeMessages().shown.clear();
            ASSERT_TRUE(passSeconds(2.0));
            expectMessage("You responded before the stimulus showed. Please try again", MsgIcon::None,
                          "Error");
            // The trial number stays and the word stays hidden: the same trial waits again, and
            // the next answerAfter lets that wait pass.
            EXPECT_EQ(window->currentTrial(), trial);
            EXPECT_FALSE(control("lblStimulus")->isVisible());
            fakeMessages().shown.clear();
        }
        answerAfter(0.25, "z");
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
    }
    EXPECT_EQ(text("lblMsgPanel"), "Task Complete!!");
    click("cmdResults");
    const QStringList lines = report().split("\r\n");
    ASSERT_EQ(lines.size(), 27);
    // Every row ends in 0.2500 and there are still ten rows, so the early keys left none.
    for (int row = 3; row <= 12; ++row)
        EXPECT_TRUE(lines[row].endsWith("0.2500")) << lines[row].toStdString();
}

// Keys before Start and after the tenth answer change neither the trial count nor the timers, and
// show no box.
TEST_F(StroopWindow, KeysBeforeStartAndAfterTheRunAreNoResponses)
{
    frmStroop *window = open();
    typeKey(Qt::Key_Z, "z");
    EXPECT_EQ(window->currentTrial(), 0);
    setTrials(10);
    click("cmdStart");
    for (int trial = 1; trial <= 10; ++trial) answerAfter(1.0, "x");
    typeKey(Qt::Key_Z, "z");
    EXPECT_FALSE(fakeTimers().fireNext());
    EXPECT_EQ(window->currentTrial(), 10);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

// Only the first line names the condition at report time; every other line is kept from the run.
TEST_F(StroopWindow, ChangingTheConditionAfterARunChangesOnlyTheConditionLine)
{
    open();
    setTrials(10);
    click("cmdStart");
    for (int trial = 1; trial <= 10; ++trial) answerAfter(1.0, "z");
    click("cmdResults");
    const QString first = report();
    // The condition is switched after the run, with no new Start, before the report is asked for
    // again.
    ui::click(control("optCond(2)"));
    click("cmdResults");
    const QString second = report();
    EXPECT_TRUE(first.startsWith("Condition: Color-Words, No Interference\r\n"));
    EXPECT_TRUE(second.startsWith("Condition: Color-Nonwords, No Interference\r\n"));
    EXPECT_EQ(first.section("\r\n", 1), second.section("\r\n", 1));
    // The rows both keep: words drawn after the window's reseed, each answered RED.
    EXPECT_EQ(second.section("\r\n", 3, 4),
              "    1        RED             RED                  N            1.0000\r\n"
              "    2        AQUA            RED                  Y            1.0000");
}

// Escape during a run unloads the window, shows the hub and leaves no timer to fire.
TEST_F(StroopWindow, EscapeClosesTheWindowAndShowsTheHub)
{
    open();
    setTrials(10);
    click("cmdStart");
    typeKey(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(forms::isLoaded(frmStroop::name()));
    EXPECT_TRUE(ui::isShown(handOff::ExperimentHub));
    EXPECT_FALSE(fakeTimers().fireNext());
}

// Before Start the response buttons cannot be used, and look it: their
// captions are greyed on their inks, on a light and a dark desktop alike;
// once a word shows, they are black.
TEST_F(StroopWindow, ResponseButtonsAreGreyedUntilAWordShows)
{
    // Each scheme opens a new window and every window is discarded at the end of the pass, so the
    // next scheme starts afresh.
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        const DesktopPalette desktop(scheme.palette());
        open();
        // Pending events run before the caption colours are read.
        ui::settle();
        const auto expectCaptions = [&](const char *colour) {
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(shownTextColour(control(QStringLiteral("cmdResp(%1)").arg(i))).name().toStdString(),
                          colour)
                    << i;
        };
        // Greyed captions before Start; black once the first word shows and the buttons are
        // enabled.
        expectCaptions("#6d6d6d");
        click("cmdStart");
        ASSERT_TRUE(passSeconds(2.0));
        ASSERT_TRUE(control("cmdResp(0)")->isEnabled());
        ui::settle();
        expectCaptions("#000000");
        forms::discardAll();
        ui::settle();
    }
}
