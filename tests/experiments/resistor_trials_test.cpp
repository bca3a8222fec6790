// Visual inspection: where the resistor lands, the report, and the run as a
// participant works it with the keys and buttons.
#include "common/core/program_random.h"
#include "common/line_control.h"
#include "common/result_text_window.h"
#include "experiments/core/resistor_trials.h"
#include "experiments/experiment_forms.h"
#include "experiments/frm_visual_insp.h"
#include "support/tool_window_test.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace visualInspection;

namespace {

// One placement: the body width, the five draws in the order placeResistor takes them, and the
// lead sign, level, lead lengths and place they should give.
struct PlacementCase {
    int bodyWidth;
    float r[5];
    int sign, level;
    double left, right, x, y;
};

TEST(ResistorPlacement, LeadsAndPlaceFollowTheFiveDraws)
{
    // The first draw sets the sign: 0.75 gives 1, exactly 0.5 gives 0 and 0.1 gives -1. The second
    // sets the level in 4 % steps, so level 1 gives a factor of 1.04 and level 4 gives 1.16. The
    // third sets the left lead as the body width times one half plus the draw, so 2000 × 1.49 =
    // 2980. The fifth sets the height as 1000 plus the draw times 3000 with the fraction dropped,
    // so 0.9999 gives 3999.
    const PlacementCase cases[] = {
        // 4 % longer right lead, centred.
        {1000, {0.75f, 0.3f, 0.5f, 0.5f, 0.5f}, 1, 1, 1000, double(1.04f) * 1000, 3107, 2500},
        // Exactly one half: no sign, equal leads whatever the level.
        {1500, {0.5f, 0.9f, 0.0f, 0.0f, 0.0f}, 0, 4, 750, 750, 1000, 1000},
        // The largest body with long leads: the free width is negative and
        // the resistor starts left of the margin.
        {2000, {0.75f, 0.9f, 0.99f, 0.5f, 0.9999f}, 1, 4, 2980, double(1.16f) * 2980, 409, 3999},
        // Shorter right lead.
        {1000, {0.1f, 0.5f, 0.25f, 0.0f, 0.25f}, -1, 2, 750, double(0.92f) * 750, 1000, 1750},
    };
    for (const PlacementCase &c : cases) {
        const Resistor r = placeResistor(c.bodyWidth, c.r[0], c.r[1], c.r[2], c.r[3], c.r[4]);
        SCOPED_TRACE(c.bodyWidth);
        EXPECT_EQ(r.leadSign, c.sign);
        EXPECT_EQ(r.differenceLevel, c.level);
        EXPECT_EQ(r.leftLeadLength, c.left);
        // The factor is a float, so its rounding carries into the right lead, and the comparison
        // allows for that.
        EXPECT_DOUBLE_EQ(r.rightLeadLength, c.right);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        // The body overlaps the left lead by 10, the right lead starts 10 inside the body's right
        // edge, and the body's top is 127 above the leads' height.
        EXPECT_EQ(r.bodyLeft(), c.x + c.left - 10);
        EXPECT_EQ(r.bodyTop(), c.y - 127);
        EXPECT_EQ(r.rightLeadStart(), c.x + c.left + c.bodyWidth - 20);
    }
}

TEST(VisualInspectionReport, RowsColumnsAndTailAsPrinted)
{
    RunRecord run;
    run.times[1] = 0.25f;
    run.words[1] = SameWord;
    run.leadDifferences[1] = 0.0f;
    run.times[2] = 0.5f;
    run.words[2] = DifferentWord;
    run.leadDifferences[2] = 0.16f;
    // Trial 3 was never done: its slots hold zeros.
    const QString expected = QStringLiteral(
        "   Trial       RT(sec)        Response     Lead Difference\r\n"
        "\r\n"
        "      1         0.2500        Same              0.0%\r\n"
        "      2         0.5000        Different        16.0%\r\n"
        "      3         0.0000                          0.0%\r\n"
        "\r\n"
        "\r\n"
        "     Average Response Time:    0.2500\r\n"
        "     Standard Deviation:       0.2500\r\n");
    // Trial 3's zero counts toward both figures. The mean is (0.25 + 0.5 + 0) / 3 = 0.25. The
    // deviations 0, 0.25 and -0.25, squared and summed, give 0.125; over n - 1 = 2 that is 0.0625,
    // whose root is the 0.25 shown.
    EXPECT_EQ(report(run, 3), expected);
    // The percentage ends in column 52.
    const QString row = report(run, 3).split("\r\n")[3];
    // Index 3 is trial 2's row, after the heading, the blank line and trial 1.
    EXPECT_EQ(row.size(), 52);
}

class VisualInspectionWindow : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        fakeClock().stepNanoseconds = 1000;  // each reading a microsecond on
        registerExperimentForms();
        setWindow(frmVisualInsp::name());
        window = qobject_cast<frmVisualInsp *>(openTool(handOff::Order::ShowHide));
        ui::activate(window);
    }

    // The trial bar is set before start, since starting disables it; the size button is chosen by
    // its index.
    void chooseSizeAndStart(int size, int trials = 10)
    {
        window->HSBNTrials->setValue(trials);
        click(QStringLiteral("cmdSize(%1)").arg(size));
        click("cmdExperiment");
    }
    // Lets the pause run out: the clock passes its end and the timer fires.
    void endPause(double seconds = 3.001)
    {
        // Moving the clock alone does not end the pause; the timer must also fire. The default of
        // 3.001 s lands just past the 3 s pause.
        fakeClock().nanoseconds += qint64(seconds * 1e9);
        ASSERT_TRUE(fakeTimers().fireNext());
    }
    void key(char c) { QTest::keyClick(window->cmdEXIT, c); }

    frmVisualInsp *window = nullptr;
};

TEST_F(VisualInspectionWindow, OpensWithTheSampleResistorAndResultsDisabled)
{
    EXPECT_EQ(window->windowTitle(), "Visual Inspection - Resister Inspection");
    EXPECT_FALSE(window->cmdRes->isEnabled());
    EXPECT_FALSE(window->cmdEqual->isVisible());
    EXPECT_FALSE(window->Label5->isVisible());
    // Before a run, the two lines show the sample resistor's leads at fixed places.
    EXPECT_EQ(window->Line1->points(), QLineF(360, 1080, 1080, 1080));
    EXPECT_EQ(window->Line2->points(), QLineF(2040, 1080, 2760, 1080));
    EXPECT_EQ(text("lblMsgPanel"), " Select number of trials and resistor length.\r\n Click Start.\r\n"
                                   "Hit 'Z' key for equal length of both leads and '/(slash)' key for unequal length.");
    window->HSBNTrials->setValue(40);
    EXPECT_EQ(text("lblNTrials"), "40");
    expectWholeAndReadable();
}

TEST_F(VisualInspectionWindow, StartWithoutASizeIsRefused)
{
    click("cmdExperiment");
    // A start with no size chosen shows a message and leaves the trial bar usable and the answer
    // button hidden.
    expectMessage(" Resistor type was not selected", MsgIcon::None, QString());
    EXPECT_TRUE(window->HSBNTrials->isEnabled());
    EXPECT_FALSE(window->cmdEqual->isVisible());
}

TEST_F(VisualInspectionWindow, FirstResistorComesAtOnceAfterABeepWhereTheDrawsPlaceIt)
{
    // These are the same draws as the first placement case, so the resistor lands at x 3107, y
    // 2500.
    programRandom::setFixedSequence({0.75f, 0.3f, 0.5f, 0.5f, 0.5f});
    chooseSizeAndStart(0);
    // Once the run starts, only the chosen size stays enabled.
    EXPECT_FALSE(window->cmdSize[1]->isEnabled());
    EXPECT_TRUE(window->cmdSize[0]->isEnabled());
    EXPECT_FALSE(window->HSBNTrials->isEnabled());
    // No pause yet: the wait ends at once, so the main thread is awake for it.
    ASSERT_FALSE(fakeTimers().active().isEmpty());
    EXPECT_EQ(fakeTimers().active()[0]->interval.count(), 0);
    EXPECT_TRUE(window->timing.keepsAwake());
    ASSERT_TRUE(fakeTimers().fireNext());
    EXPECT_EQ(fakeDesktop().beeps, 1);
    EXPECT_TRUE(window->Shape1->isVisible());
    EXPECT_EQ(window->Line1->points(), QLineF(3107, 2500, 4107, 2500));
    // 4097 is 3107 + 1000 - 10 and 2373 is 2500 - 127; Line2 starts at 3107 + 1000 + 1000 - 20 =
    // 5087.
    EXPECT_EQ(window->Shape1->geometry(), twipsRect(4097, 2373, 1000, 255));
    EXPECT_DOUBLE_EQ(window->Line2->points().x1(), 5087);
    EXPECT_DOUBLE_EQ(window->Line2->points().x2(), 5087 + double(1.04f) * 1000);
    EXPECT_EQ(window->Line1->penWidth(), 2);
}

TEST_F(VisualInspectionWindow, KeysAnswerSameOrDifferentAndOthersDoNothing)
{
    chooseSizeAndStart(1, 10);
    ASSERT_TRUE(fakeTimers().fireNext());
    fakeClock().nanoseconds += 400'000'000;
    // x is neither answer key, so the trial stays at 1. Z and z both mean same, and / means
    // different.
    key('x');
    EXPECT_EQ(window->currentTrial(), 1);
    key('Z');
    EXPECT_EQ(window->currentTrial(), 2);
    // Answering hides the resistor until the pause ends.
    EXPECT_FALSE(window->Shape1->isVisible());
    endPause();
    key('z');
    endPause();
    key('/');
    EXPECT_EQ(window->run().words[1], "Same");
    // The time runs from the resistor's appearance; since each clock reading adds a microsecond,
    // it comes out only near 0.4.
    EXPECT_NEAR(window->run().times[1], 0.4f, 1e-4);
    EXPECT_EQ(window->run().words[2], "Same");
    EXPECT_EQ(window->run().words[3], "Different");
    // There is one beep per resistor shown, three here.
    EXPECT_EQ(fakeDesktop().beeps, 3);
}

TEST_F(VisualInspectionWindow, NextPauseCountsFromTheRecordedResponse)
{
    chooseSizeAndStart(0);
    ASSERT_TRUE(fakeTimers().fireNext());
    fakeClock().nanoseconds += 1'000'000'000;
    key('z');
    // Two seconds on, the pause is not over: the timer waits the rest.
    fakeClock().nanoseconds += 2'000'000'000;
    // No new resistor and no beep yet: one more second completes the 3 s counted from the
    // response.
    ASSERT_TRUE(fakeTimers().fireNext());
    EXPECT_FALSE(window->Shape1->isVisible());
    EXPECT_EQ(fakeDesktop().beeps, 1);
    endPause(1.0);
    EXPECT_TRUE(window->Shape1->isVisible());
    EXPECT_EQ(fakeDesktop().beeps, 2);
}

TEST_F(VisualInspectionWindow, KeyDuringThePauseAnswersTheNextResistorWithTimeZero)
{
    chooseSizeAndStart(0);
    ASSERT_TRUE(fakeTimers().fireNext());
    fakeClock().nanoseconds += 500'000'000;
    key('z');
    key('/');  // during the pause: held
    EXPECT_EQ(window->currentTrial(), 2);
    endPause();
    EXPECT_EQ(window->currentTrial(), 3);
    EXPECT_EQ(window->run().words[2], "Different");
    // A held key is recorded as soon as the next resistor appears, with a time of zero.
    EXPECT_EQ(window->run().times[2], 0.0f);
}

TEST_F(VisualInspectionWindow, CompletedRunShowsItsEndAndTheReport)
{
    chooseSizeAndStart(2, 10);
    for (int trial = 1; trial <= 10; ++trial) {
        // Only the first resistor comes on the zero-length timer; each later one waits out a
        // pause.
        if (trial == 1)
            ASSERT_TRUE(fakeTimers().fireNext());
        else
            endPause();
        fakeClock().nanoseconds += 250'000'000;
        key(trial % 2 ? 'z' : '/');
    }
    // After the tenth answer the end label shows, results unlock and the trial bar is usable
    // again.
    EXPECT_TRUE(window->Label5->isVisible());
    EXPECT_TRUE(window->cmdRes->isEnabled());
    EXPECT_TRUE(window->HSBNTrials->isEnabled());
    EXPECT_FALSE(window->cmdEqual->isVisible());
    key('z');  // after the run: ignored
    // The trial stays at 11, one past the last.
    EXPECT_EQ(window->currentTrial(), 11);
    expectWholeAndReadable();
    click("cmdRes");
    ResultTextWindow *results = forms::find<ResultTextWindow>("frmVisualRes");
    ASSERT_NE(results, nullptr);
    const QStringList lines = results->text().split("\r\n");
    EXPECT_EQ(lines[0], "   Trial       RT(sec)        Response     Lead Difference");
    // Odd trials were answered with z and even ones with /, so trial 10 reads Different.
    EXPECT_TRUE(lines[2].startsWith("      1         0.2500        Same ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[11].startsWith("     10         0.2500        Different ")) << lines[11].toStdString();
    EXPECT_EQ(lines[14], "     Average Response Time:    0.2500");
}

TEST_F(VisualInspectionWindow, NewExperimentResetsTheControls)
{
    chooseSizeAndStart(0);
    ASSERT_TRUE(fakeTimers().fireNext());
    click("cmdNew");
    // A new experiment sets the trial back to 1 and re-enables the sizes, but it leaves the
    // current resistor on screen.
    EXPECT_EQ(window->currentTrial(), 1);
    EXPECT_FALSE(window->cmdEqual->isVisible());
    EXPECT_TRUE(window->cmdSize[2]->isEnabled());
    EXPECT_FALSE(window->cmdRes->isEnabled());
    key('z');  // the resistor on screen is answered as trial 1
    EXPECT_EQ(window->run().words[1], "Same");
    EXPECT_EQ(window->currentTrial(), 2);
}

TEST_F(VisualInspectionWindow, ExitGoesBackToTheMainMenuNotTheHub)
{
    // The main menu is hidden first, so its showing again can only come from the exit.
    forms::hide(handOff::MainMenu);
    click("cmdEXIT");
    EXPECT_FALSE(forms::isLoaded(frmVisualInsp::name()));
    EXPECT_TRUE(ui::isShown(handOff::MainMenu));
    EXPECT_FALSE(forms::isLoaded(handOff::ExperimentHub));
}

TEST_F(VisualInspectionWindow, OpeningDoesNotReseedTheProgramRandom)
{
    forms::unload(window);
    // The fixed sequence is set after unloading and before showing, so a reseed on opening would
    // change the next draw.
    programRandom::setFixedSequence({0.125f});
    forms::show(frmVisualInsp::name());
    EXPECT_EQ(programRandom::next(), 0.125f);
}

}  // namespace
