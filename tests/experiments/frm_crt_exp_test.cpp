// The choice reaction time window: its opening state, the digit buttons of
// the chosen range, answers by key and button with their words, a timed run
// with its report, the rejected answers and the way back to the hub.
#include "frm_rt_exp_driver.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "experiments/frm_crt_exp.h"

namespace {

// Name of the choice window, used for bar settings, clicks, typed keys and label reads.
const QString CrtTool = QStringLiteral("frmCRTExp");

// Builds on the reaction-time driver's setup, then registers and shows the choice window. Every
// test therefore starts with the window open and idle.
class ChoiceReactionWindow : public RtExperimentTest {
protected:
    void SetUp() override
    {
        RtExperimentTest::SetUp();
        forms::registerForm<frmCRTExp>();
        forms::show(CrtTool);
    }
    // Looks the window up on every call instead of keeping a pointer.
    static frmCRTExp *window() { return forms::find<frmCRTExp>(); }

    // Starts a run; the digits are drawn from `draws`.
    static void startRun(int trials, const QList<float> &draws)
    {
        // The order matters: the trial count is set and the fixed draws are installed before
        // Start, so the digits drawn once the run begins come from `draws`.
        setBar(CrtTool, "HSBNTrials", trials);
        programRandom::setFixedSequence(draws);
        ui::click(CrtTool, "cmdStart");
    }
    // Index i of cmdCRExp is the button for digit i + 1; index 7 carries the caption "&8".
    static QList<int> enabledDigitButtons()
    {
        QList<int> enabled;
        for (int i = 0; i < 8; ++i)
            if (window()->cmdCRExp[i]->isEnabled()) enabled << i;
        return enabled;
    }
    // Presses Results, then reads back the text that the choice reaction results window holds.
    static QString report()
    {
        ui::click(CrtTool, "cmdResults");
        return resultsText(Experiment::ChoiceReaction);
    }
};

TEST_F(ChoiceReactionWindow, OpensIdleWithTwoAlternatives)
{
    frmCRTExp *w = window();
    EXPECT_EQ(w->windowTitle(), "Choice Reaction Time Experiment");
    EXPECT_EQ(ui::text(CrtTool, "Label4"), "Number of Trials Left:  10");
    EXPECT_EQ(ui::text(CrtTool, "Label3"), "No. of  Alternatives");
    EXPECT_TRUE(w->optNoAlt[0]->isChecked());
    EXPECT_EQ(w->optNoAlt[2]->text(), "Eight (1 to 8)");
    EXPECT_TRUE(enabledDigitButtons().isEmpty());
    EXPECT_EQ(w->cmdCRExp[7]->text(), "&8");
    EXPECT_FALSE(w->cmdResults->isEnabled());
    EXPECT_FALSE(w->lblDisplay->isVisibleTo(w));
    EXPECT_FALSE(w->Label5->isVisibleTo(w));
    EXPECT_FALSE(w->keyPreview());
    expectFits(w);
    expectLegibleOnLightAndDark(w);
    // After the bar moves, the label has one space before the count, unlike the two spaces in the
    // opening text.
    setBar(CrtTool, "HSBNTrials", 20);
    EXPECT_EQ(ui::text(CrtTool, "Label4"), "Number of Trials Left: 20");
}

TEST_F(ChoiceReactionWindow, OnlyTheRangesDigitButtonsAnswerDuringARun)
{
    struct Case {
        int option;
        QList<int> buttons;
    };
    // The expected indices are the digit ranges 4–5, 3–6 and 1–8, each shifted down by one.
    const Case cases[] = {{0, {3, 4}}, {1, {2, 3, 4, 5}}, {2, {0, 1, 2, 3, 4, 5, 6, 7}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        ui::click(window()->optNoAlt[c.option]);
        // All-zero draws give every trial the range's lowest digit, which the first enabled button
        // answers correctly.
        startRun(2, QList<float>(8, 0.0f));
        EXPECT_EQ(enabledDigitButtons(), c.buttons);
        // While a run is going, the options are locked and key preview is on, so typed digits
        // reach the window.
        for (int option = 0; option < 3; ++option) EXPECT_FALSE(window()->optNoAlt[option]->isEnabled());
        EXPECT_TRUE(window()->keyPreview());
        for (int trial = 0; trial < 2; ++trial) {
            // The wait ends, then half a second passes before the answer, which gives a valid
            // reaction time.
            endWait(3.0);
            elapse(0.5);
            ui::click(window()->cmdCRExp[c.buttons.first()]);
        }
        EXPECT_TRUE(enabledDigitButtons().isEmpty());
        // Once the last trial is answered, the digit buttons, options and key preview all return
        // to their idle state.
        for (int option = 0; option < 3; ++option) EXPECT_TRUE(window()->optNoAlt[option]->isEnabled());
        EXPECT_FALSE(window()->keyPreview());
        EXPECT_TRUE(window()->Label5->isVisible());
    }
}

TEST_F(ChoiceReactionWindow, DigitShowsAtOnsetAndHidesOnTheAnswer)
{
    startRun(2, {0.5f, 0.0f});
    EXPECT_FALSE(window()->lblDisplay->isVisible());
    elapse(3.0);
    // Three seconds and one fired timer still leave the digit hidden; it appears only once endWait
    // ends the wait.
    fakeTimers().fireNext();
    EXPECT_FALSE(window()->lblDisplay->isVisible());
    endWait(0);
    EXPECT_TRUE(window()->lblDisplay->isVisible());
    EXPECT_EQ(ui::text(CrtTool, "lblDisplay"), " 5");
    elapse(0.4);
    type(CrtTool, "5");
    EXPECT_FALSE(window()->lblDisplay->isVisible());
    // After the first accepted answer, the label switches from trials left to trials done.
    EXPECT_EQ(ui::text(CrtTool, "Label4"), "Number of Trials Done:  1");
}

TEST_F(ChoiceReactionWindow, FourTrialRunGivesItsReportByteForByte)
{
    // Digits 5, 4, 5, 5: answered by the 5 key, the "&4" button, a letter
    // and the 4 key, out of the enabled range's buttons and keys alike.
    startRun(4, {0.5f, 0.0f, 0.5f, 0.5f});
    // Each pair is the reaction time in seconds, followed by the action that answers.
    const QList<std::pair<double, std::function<void()>>> answers = {
        {0.25, [] { type(CrtTool, "5"); }},
        {0.5, [] { ui::click(window()->cmdCRExp[3]); }},
        {0.375, [] { type(CrtTool, "a"); }},
        {0.125, [] { type(CrtTool, "4"); }},
    };
    for (const auto &[time, act] : answers) {
        endWait(3.0);
        elapse(time);
        act();
    }
    // No message was shown, so nothing was rejected. The typed letter counts as a wrong answer,
    // because it names digit 0, which never matches a shown digit.
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    expectFits(window());
    expectLegibleOnLightAndDark(window());
    // The expected report is read as Latin-1 from the test data and compared whole, line endings
    // included.
    QFile expected(QStringLiteral(KV_TEST_DATA "/experiments/crt_four_trials.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(expected.readAll());
    EXPECT_EQ(report(), text);
    // Pressing Results again must leave the stored results unchanged.
    EXPECT_EQ(report(), text);  // pressed twice, the same text
}

TEST_F(ChoiceReactionWindow, RejectedAnswersRepeatTheTrialWithANewDigit)
{
    struct Case {
        double time;  // negative: a key during the wait
        QString title;
        QString text;
    };
    // The first case is a key pressed before the digit, giving a zero time. The second is a time
    // just past 10 seconds.
    const Case cases[] = {
        {-1, "TOO FAST", "Reaction Time is ZERO.Please Try Again.Press <Space>."},
        {10.000001, "TOO SLOW", "Reaction Time is greater than 10 seconds.Please Try Again.Press <Space>."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        fakeMessages().shown.clear();
        // Digit 5 for the rejected trial, 4 when it is repeated.
        startRun(2, {0.5f, 0.0f, 0.5f});
        if (c.time < 0) {
            type(CrtTool, "5");
            type(CrtTool, "5");  // held too, and dropped with the rejection
            endWait(3.0);
        } else {
            endWait(3.0);
            elapse(c.time);
            type(CrtTool, "5");
        }
        // Exactly one critical message appears, and the trial count stays at 0, so the rejected
        // trial is not recorded.
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        EXPECT_EQ(fakeMessages().shown.first().title, c.title);
        EXPECT_EQ(fakeMessages().shown.first().text, c.text);
        EXPECT_EQ(fakeMessages().shown.first().icon, MsgIcon::Critical);
        EXPECT_EQ(ui::text(CrtTool, "Label4"), "Number of Trials Done:  0");
        // The repeated trial uses the next draw, 0.0, which shows 4. The second trial then takes
        // the last draw, 0.5, which shows 5.
        endWait(3.0);
        EXPECT_EQ(ui::text(CrtTool, "lblDisplay"), " 4");
        EXPECT_EQ(ui::text(CrtTool, "Label4"), "Number of Trials Done:  0");
        elapse(0.5);
        type(CrtTool, "4");
        endWait(3.0);
        elapse(0.5);
        type(CrtTool, "5");
        const QString text = report();
        // Only the two accepted trials appear in the report, both at 0.5 seconds and correct.
        EXPECT_TRUE(
            text.contains("      1       0.5000       Correct\r\n      2       0.5000       Correct\r\n"))
            << text.toStdString();
        // The count is still one, so no new rejection happened after the repeat.
        EXPECT_EQ(fakeMessages().shown.size(), 1);
    }
}

}  // namespace
