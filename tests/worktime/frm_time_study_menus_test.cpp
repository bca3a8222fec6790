// The time-study window's menu: the gates to the observation grid, the
// summary and the foreign elements, printing, help, the way back to the
// main menu and the items' names.
#include <gtest/gtest.h>

#include "support/ui.h"
#include "time_study_window.h"

namespace {

// Each step types only what it changes, so the boxes keep the earlier steps' values. Every step
// therefore passes the checks before it and stops at the next one, and the five messages come in
// this order.
TEST_F(TimeStudyWindow, ObservationDataGateChecksInOrderThenOpensTheGrid)
{
    open();
    struct Step {
        std::vector<Box> typed;
        QString message;
    };
    // Traced: a rating of 0 stops step one. With 100 and three elements, the cycle count is still
    // empty. Four cycles from 8:00 to 8:00 give no study time. Finishing at 9:00 with -5 minutes
    // before is a time error. Then 2 before and 58 after make 60 elapsed minutes, the study's
    // whole hour, and are refused.
    const Step steps[] = {
        {{{"Text1", ""}, {"Text6", "0"}}, "Error: Overall Rating is EMPTY!!"},
        {{{"Text6", "100"}, {"Text7", "3"}},
         "Error: No. of Cycles and Elements should be greater than ZERO!!"},
        {{{"Text15", "4"}, {"txtST(0)", "8"}, {"txtST(1)", "0"}, {"txtST(2)", "8"}, {"txtST(3)", "0"}},
         "Error: Please Check Starting and Finishing Time!!"},
        {{{"txtST(2)", "9"}, {"txtTE(0)", "-5"}}, "Error: Time Data Error!!"},
        {{{"txtTE(0)", "2"}, {"txtTE(1)", "58"}}, "STUDY time is less than ELAPSED TIME"},
    };
    for (const Step &step : steps) {
        for (const auto &[box, typed] : step.typed) type(box, typed);
        // Cleared just before the choice, so the count holds this step's messages alone.
        fakeMessages().shown.clear();
        choose("mnuObs");
        // The streamed message names the step whose count went wrong, and the assert ends the loop
        // there.
        ASSERT_EQ(fakeMessages().shown.size(), 1) << step.message.toStdString();
        EXPECT_EQ(fakeMessages().shown[0].text, step.message);
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
        // A refusal leaves the study window enabled; only the grid's opening disables it.
        EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
    }
    // Step one emptied the study number, yet box and record read "Sample" once the checks have
    // run.
    EXPECT_EQ(text("Text1"), "Sample");
    EXPECT_EQ(rec().StudyNo, "Sample");

    type("txtTE(1)", "3");  // 8:00 to 9:00, 2 before and 3 after
    fakeMessages().shown.clear();
    choose("mnuObs");
    // 5 elapsed minutes inside the 60-minute study pass every check, so no message at all is
    // shown.
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_TRUE(ui::isShown("frmTSObsIn"));
    EXPECT_FALSE(ui::isEnabled("frmTimeStudy"));

    // Leaving the grid hands the study window back, enabled.
    forms::unload(QStringLiteral("frmTSObsIn"));
    EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
}

// With individual rating chosen, a rating of 0 passes. The first refusal is then the cycle and
// element check, since Text7 and Text15 are still empty from the load.
TEST_F(TimeStudyWindow, IndividualSpeedRatingNeedsNoOverallRating)
{
    open();
    ui::click("frmTimeStudy", "optRating(1)");
    type("Text6", "0");
    choose("mnuObs");
    ASSERT_FALSE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(fakeMessages().lastText(), "Error: No. of Cycles and Elements should be greater than ZERO!!");
}

TEST_F(TimeStudyWindow, SummaryAndForeignGatesNeedData)
{
    open();
    // Right after the load there is no observation data and no foreign element, so both gates
    // refuse, each with its own title and icon.
    choose("mnuSumm");
    choose("mnuFE");
    ASSERT_EQ(fakeMessages().shown.size(), 2);
    EXPECT_EQ(fakeMessages().shown[0].text, "Sorry, There is no data to be summarized");
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(fakeMessages().shown[1].text, "Sorry, There is no Foreign Element!!!");
    EXPECT_EQ(fakeMessages().shown[1].title, "TIME STUDY");
    EXPECT_EQ(fakeMessages().shown[1].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));

    const std::pair<QString, QString> gates[] = {{"mnuSumm", "frmTSSummary"}, {"mnuFE", "frmTSFore"}};
    for (const auto &[item, window] : gates) {
        // Set again each round, so the gate sees observation data and one foreign element.
        rec().ObsEntered = true;
        rec().NumForeign = 1;
        choose(item);
        EXPECT_TRUE(ui::isShown(window));
        EXPECT_FALSE(ui::isEnabled("frmTimeStudy"));
        forms::unload(window);
        // Both windows hand back to the grid, whose closing enables the study.
        forms::unload(QStringLiteral("frmTSObsIn"));
        EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
    }
}

TEST_F(TimeStudyWindow, PrintSendsTheWindowImageAndReportsAFailure)
{
    open();
    choose("mnuFileItem(5)");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    // The image is the central widget's size, so the menu bar above it stays out of the print.
    EXPECT_EQ(fakePrinter().images[0].size(), study()->centralWidget()->size());
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // The fake printer fails with this code, and the message carries the code after "Error:", with
    // an empty title and only an OK button.
    fakePrinter().failWith = 482;
    choose("mnuFileItem(5)");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:482 Printer error");
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
}

TEST_F(TimeStudyWindow, GoingBackShowsAndEnablesTheMainMenu)
{
    // Both ways back, the menu item and the window's close box, must end the same way.
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        // The main menu is disabled and hidden first, so the asserts prove that the study's
        // unloading restores both.
        forms::setEnabled(QStringLiteral("frmGNMain"), false);
        forms::hide(QStringLiteral("frmGNMain"));
        open();
        if (byCloseBox)
            study()->close();
        else
            choose("mnuFileItem(7)");
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmTimeStudy")));
        EXPECT_TRUE(ui::isShown("frmGNMain"));
        EXPECT_TRUE(ui::isEnabled("frmGNMain"));
        // Lets pending events finish before the next round opens the study again.
        ui::settle();
    }
}

TEST_F(TimeStudyWindow, HelpOpensTheHelpWindowAndStaysEnabled)
{
    ui::registerPlainWindow(QStringLiteral("frmhlpTSDE"));
    open();
    choose("mnuHlp");
    EXPECT_TRUE(ui::isShown("frmhlpTSDE"));
    EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
}

TEST_F(TimeStudyWindow, MenusCarryTheirNames)
{
    open();
    const std::pair<QString, QString> items[] = {{"mnuFileItem(1)", "&New"},
                                                 {"mnuFileItem(2)", "&Open"},
                                                 {"mnuFileItem(3)", "Save &As"},
                                                 {"mnuFileItem(5)", "&Print"},
                                                 {"mnuFileItem(7)", "&Go Back to Main"},
                                                 {"mnuFE", "Foreign &Elements"},
                                                 {"mnuObs", "Observation &Data"},
                                                 {"mnuSumm", "Summary &Table"},
                                                 {"mnuHlp", "&Help"}};
    for (const auto &[name, caption] : items) {
        QAction *item = ui::menuItem("frmTimeStudy", name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), caption);
    }
    // Item 4 is a separator between Save As and Print, which is why the named file items skip that
    // number.
    EXPECT_TRUE(ui::menuItem("frmTimeStudy", "mnuFileItem(4)")->isSeparator());
}

}  // namespace
