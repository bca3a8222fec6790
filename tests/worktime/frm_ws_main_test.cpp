// The work-sampling sample-size window: opening from the main menu, the two
// calculations, GENERATE, help and the way back.
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>

#include "support/fit_check.h"
#include "ws_window.h"

namespace {

using SampleSizeWindow = WorkSamplingWindows;

// Tests the work-sampling sample-size window opened from the main menu, which is hidden and
// disabled while the tool is up. Each of two frames pairs a probability with a confidence level,
// whose z value shows beside it. Frame 0 turns a limit of error into a sample size and copies it
// into Text3, while frame 1 turns a sample size into a limit of error. GENERATE takes the Text3
// count into WSObsCount and opens the schedule window, and Go Back or closing destroys the tool
// and restores the main menu.
TEST_F(SampleSizeWindow, OpensEmptyWithTheMainMenuHiddenAndDisabled)
{
    openTool();
    EXPECT_TRUE(ui::isShown(WSMain));
    EXPECT_EQ(ui::window(WSMain)->windowTitle(), "Work Sampling");
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));
    for (const char *control : {"txtMCP(0)", "Text1(0)", "LblAns(0)", "Lblz1(1)", "Text3"})
        EXPECT_EQ(ui::text(WSMain, control), "") << control;
    auto *levels = ui::control<QComboBox>(WSMain, "Combo1(1)");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->currentIndex(), -1);
    EXPECT_FALSE(levels->isEditable());
    EXPECT_EQ(levels->count(), 6);
    EXPECT_EQ(ui::menuItem(WSMain, "mnuGoBack")->text(), "Go &Back");
    EXPECT_EQ(ui::menuItem(WSMain, "mnuHelp")->text(), "&Help");
    EXPECT_EQ(ui::text(WSMain, "cmdAns(1)"), "CALCULATE");
    EXPECT_EQ(ui::text(WSMain, "Command2"), "GENERATE");
}

TEST_F(SampleSizeWindow, ChoosingALevelShowsItsZInThatFrameOnly)
{
    openTool();
    // The six entries of the level list, in order, give these z values.
    const QStringList zTexts = {"1.645", "1.96", "2.326", "2.576", "3.09", "3.291"};
    for (int position = 0; position < 6; ++position) {
        chooseLevel(0, position);
        EXPECT_EQ(ui::text(WSMain, "Lblz1(0)"), zTexts[position]);
        EXPECT_EQ(ui::text(WSMain, "Lblz1(1)"), "");
    }
}

TEST_F(SampleSizeWindow, CalculateShowsTheAnswerAndFillsTheObservationCount)
{
    openTool();
    type(WSMain, "txtMCP(0)", "0.2");
    chooseLevel(0, 1);
    type(WSMain, "Text1(0)", "0.05");
    ui::click(WSMain, "cmdAns(0)");
    // The expected answers agree with z² × p × (1 − p) / L²: 1.96² × 0.2 × 0.8 / 0.05² = 245.9,
    // shown as 246. Going back, 1.96 × √(0.16 / 246) ≈ 0.04998, which is shown as 0.05.
    EXPECT_EQ(ui::text(WSMain, "LblAns(0)"), "Sample Size = 246");
    EXPECT_EQ(ui::text(WSMain, "Text3"), "246");

    type(WSMain, "txtMCP(1)", "0.2");
    chooseLevel(1, 1);
    type(WSMain, "Text1(1)", "246");
    ui::click(WSMain, "cmdAns(1)");
    EXPECT_EQ(ui::text(WSMain, "LblAns(1)"), "Limit of Error = 0.05");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // An answer stays until the next CALCULATE.
    type(WSMain, "Text1(0)", "0.1");
    EXPECT_EQ(ui::text(WSMain, "LblAns(0)"), "Sample Size = 246");
}

TEST_F(SampleSizeWindow, WithoutALevelZCountsAsZero)
{
    openTool();
    // With no level chosen, z is 0, so both frames give 0 rather than an error.
    for (int frame = 0; frame < 2; ++frame) {
        type(WSMain, QStringLiteral("txtMCP(%1)").arg(frame), "0.5");
        type(WSMain, QStringLiteral("Text1(%1)").arg(frame), "10");
        ui::click(WSMain, QStringLiteral("cmdAns(%1)").arg(frame));
    }
    EXPECT_EQ(ui::text(WSMain, "LblAns(0)"), "Sample Size = 0");
    EXPECT_EQ(ui::text(WSMain, "Text3"), "0");
    EXPECT_EQ(ui::text(WSMain, "LblAns(1)"), "Limit of Error = 0");
}

TEST_F(SampleSizeWindow, BadInputIsRefusedAndLeavesTheEarlierAnswer)
{
    const QString probability = "Probability of M/C being down is greater than 0 and less than 1";
    const QString missing = "The information is incorrect or missing!!\r\nClick Help for further information";
    // The probability must lie strictly between 0 and 1, and an empty box fails that check. The
    // second value is refused as missing when it is empty, zero or negative, or as far out as
    // 1e-200, 1e200 or 1e400.
    const std::tuple<int, QString, QString, QString> cases[] = {
        {0, "1", "0.05", probability}, {0, "0", "0.05", probability}, {1, "-0.2", "100", probability},
        {0, "", "0.05", probability},  {0, "0.5", "0", missing},      {0, "0.5", "", missing},
        {1, "0.5", "-4", missing},     {0, "0.5", "1e-200", missing}, {1, "1e39", "100", probability},
        {0, "0.5", "1e200", missing},  {0, "0.5", "1e400", missing},
    };
    openTool();
    chooseLevel(0, 1);
    chooseLevel(1, 1);
    type(WSMain, "txtMCP(0)", "0.2");
    type(WSMain, "Text1(0)", "0.05");
    ui::click(WSMain, "cmdAns(0)");
    for (const auto &[frame, p, x, message] : cases) {
        SCOPED_TRACE((p + " " + x).toStdString());
        fakeMessages().shown.clear();
        type(WSMain, QStringLiteral("txtMCP(%1)").arg(frame), p);
        type(WSMain, QStringLiteral("Text1(%1)").arg(frame), x);
        ui::click(WSMain, QStringLiteral("cmdAns(%1)").arg(frame));
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        EXPECT_EQ(fakeMessages().shown[0].text, message);
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Critical);
        // A refused input changes no answer: frame 0 keeps its 246 and Text3, and frame 1, never
        // calculated successfully, stays blank.
        EXPECT_EQ(ui::text(WSMain, "LblAns(0)"), "Sample Size = 246");
        EXPECT_EQ(ui::text(WSMain, "Text3"), "246");
        EXPECT_EQ(ui::text(WSMain, "LblAns(1)"), "");
    }
}

TEST_F(SampleSizeWindow, AProbabilityJustUnderOneShowsWholeInItsBox)
{
    openTool();
    for (const char *control : {"txtMCP(0)", "txtMCP(1)", "Text1(0)"}) type(WSMain, control, "0.9999999");
    // The seven-digit fraction must show whole in each box, so no fit problems are expected.
    EXPECT_EQ(fitProblems(ui::window(WSMain)), QStringList());
}

TEST_F(SampleSizeWindow, GenerateOpensTheScheduleForOneTo399Observations)
{
    // Text3 is stored in WSObsCount cut to a whole number, 0.5 as 0 and 399.9 as 399, and it is
    // stored even when it is then refused. Only a count from 1 to 399 opens the schedule.
    const std::tuple<QString, QString, double> cases[] = {
        {"", "Sample Size should be greater than ZERO!!!", 0},
        {"0.5", "Sample Size should be greater than ZERO!!!", 0},
        {"400", "Sample Size should be less than 400!!!", 400},
        {"1e300", "Sample Size should be less than 400!!!", 1e300},
    };
    openTool();
    for (const auto &[typed, message, count] : cases) {
        SCOPED_TRACE(typed.toStdString());
        fakeMessages().shown.clear();
        type(WSMain, "Text3", typed);
        ui::click(WSMain, "Command2");
        EXPECT_EQ(messages(), QStringList{message});
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(workSampling().WSObsCount, count);
        EXPECT_TRUE(ui::isShown(WSMain));
        EXPECT_FALSE(forms::isLoaded(Rnd));
    }
    type(WSMain, "Text3", "399.9");
    ui::click(WSMain, "Command2");
    EXPECT_EQ(workSampling().WSObsCount, 399);
    // On success the schedule is shown, and the tool is hidden but still enabled.
    EXPECT_TRUE(ui::isShown(Rnd));
    EXPECT_FALSE(ui::isShown(WSMain));
    EXPECT_TRUE(ui::isEnabled(WSMain));
}

TEST_F(SampleSizeWindow, HelpOpensTheWorkSamplingHelpAndLeavesTheWindowUp)
{
    openTool();
    ui::choose(WSMain, "mnuHelp");
    EXPECT_TRUE(ui::isShown("frmhlpWS"));
    EXPECT_TRUE(ui::isShown(WSMain));
    EXPECT_TRUE(ui::isEnabled(WSMain));
}

TEST_F(SampleSizeWindow, GoBackAndTheCloseBoxReturnToAnEnabledMainMenu)
{
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        openTool();
        type(WSMain, "Text3", "12");
        // A QPointer becomes null once its object is deleted, which shows that leaving destroys
        // the window rather than hiding it.
        QPointer<Form> tool = ui::window(WSMain);
        if (byCloseBox)
            tool->close();
        else
            ui::choose(WSMain, "mnuGoBack");
        ui::settle();
        EXPECT_TRUE(tool.isNull());
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));
    }
    // The next opening starts empty.
    openTool();
    EXPECT_EQ(ui::text(WSMain, "Text3"), "");
}

}  // namespace
