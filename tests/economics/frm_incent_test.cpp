// The incentives window: opening it, the base rate and plan boxes, the
// refusals of Show Graph, switching between the plan-input and graph views,
// and leaving it.
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>

#include "common/controls.h"
#include "frm_incent_test.h"

namespace {

using IncentWindow = IncentWindowTest;

// openTool hands the window over in the show-disable-hide order, so the main menu ends up both
// hidden and disabled. The tool itself starts on Daywork with the participation frame hidden, an
// empty base rate and participations of "0".
TEST_F(IncentWindow, OpensInThePlanInputViewWithTheMainMenuHiddenAndDisabled)
{
    openTool();
    ASSERT_TRUE(ui::isShown(Tool));
    EXPECT_EQ(ui::window(Tool)->windowTitle(), " Incentives");
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));

    // False because nothing is typed yet, so the Show Graph button starts hidden.
    expectPlanInputView(false);
    EXPECT_TRUE(control<QRadioButton>("optPlan(0)")->isChecked());
    EXPECT_FALSE(visible("Frame2"));
    EXPECT_EQ(window()->inputs().plan, incentive::Daywork);
    EXPECT_EQ(text("txtBWage"), "");
    EXPECT_EQ(text("txtPlan(0)"), "");
    EXPECT_EQ(text("txtPlan(2)"), "0");
    EXPECT_EQ(text("txtPlan(3)"), "0");
    EXPECT_EQ(control<QGroupBox>("fraDay")->title(), "SELECT Wage Plan");
    EXPECT_EQ(text("optPlan(2)"), "Incentive with Variable Participation");
    EXPECT_EQ(text("Command1"), "GO Back to Main");
    EXPECT_EQ(control("txtBWage")->geometry(), twipsRect(2040, 240, 1215, 285));
    EXPECT_EQ(control("cmdShowGr")->geometry(), twipsRect(7080, 2640, 1575, 375));

    const std::pair<const char *, const char *> items[] = {{"mnuwge", "Wage &Plan"},
                                                           {"mnuGrp", "Show &Graph"},
                                                           {"mnuPrint", "&Print Graph"},
                                                           {"mnuGB", "Go &Back to Main"}};
    // The ampersand in each caption marks the item's access key, as in any Qt menu text.
    for (auto [name, caption] : items) EXPECT_EQ(ui::menuItem(Tool, name)->text(), caption);
    EXPECT_TRUE(itemEnabled("mnuwge"));
    EXPECT_TRUE(itemEnabled("mnuGrp"));
}

TEST_F(IncentWindow, ShowGraphButtonAppearsForABaseRateAboveZero)
{
    // Per the table, "7x" and the out-of-range "1e400" count as above zero and show the button,
    // while empty, non-numeric, negative and zero text hide it.
    const std::pair<QString, bool> cases[] = {{"10", true},  {"0.01", true}, {"", false},  {"abc", false},
                                              {"-5", false}, {"0", false},   {"7x", true}, {"1e400", true}};
    openTool();
    // One window serves every case; each typeInto replaces the box's text, so a case sees only its
    // own entry.
    for (const auto &[typed, shown] : cases) {
        SCOPED_TRACE(typed.toStdString());
        ui::typeInto(Tool, "txtBWage", typed);
        EXPECT_EQ(visible("cmdShowGr"), shown);
    }
}

// Picking plan 2 writes the base rate, with a leading space, into both plan rate boxes. A
// participation typed before switching away survives, but picking plan 2 again rewrites Plan 2's
// rate from the base rate.
TEST_F(IncentWindow, ChoosingVariableParticipationStartsBothPlansFromTheBaseRate)
{
    openTool();
    enterPlan("12.5", 2);
    EXPECT_TRUE(visible("Frame2"));
    EXPECT_EQ(text("txtPlan(0)"), " 12.5");
    EXPECT_EQ(text("txtPlan(1)"), " 12.5");
    EXPECT_EQ(window()->inputs().B1(), 12.5);
    EXPECT_EQ(window()->inputs().B2(), 12.5);

    ui::typeInto(Tool, "txtPlan(1)", "15");
    ui::typeInto(Tool, "txtPlan(2)", "30");
    ui::click(Tool, "optPlan(1)");
    EXPECT_FALSE(visible("Frame2"));
    EXPECT_EQ(window()->inputs().plan, incentive::StandardHour);
    EXPECT_EQ(window()->inputs().P1(), 30);  // kept while another plan is chosen

    ui::click(Tool, "optPlan(2)");
    EXPECT_EQ(text("txtPlan(1)"), " 12.5");  // chosen again: the base rate again
    EXPECT_EQ(text("txtPlan(2)"), "30");
    EXPECT_EQ(window()->inputs().B2(), 12.5);
}

// Each case reopens the window, and a refusal comes as a question-icon box titled Error that
// leaves every box as typed. The last two rows fix the order of checks: participations come before
// Plan 1's rate, and under plan 2 it is Plan 1's rate box, not txtBWage, that must exceed zero.
TEST_F(IncentWindow, RefusedInputsShowTheirMessageInThePlanInputView)
{
    struct Case {
        QString baseRate;
        int plan;
        QStringList plans;
        QString message;
    };
    const Case cases[] = {
        {"", 0, {}, BaseRateMessage},
        {"abc", 1, {}, BaseRateMessage},
        {"10", 2, {" 10", " 12", "-0.1", "50"}, ParticipationMessage},
        {"10", 2, {" 10", " 12", "100.1", "50"}, ParticipationMessage},
        {"10", 2, {" 10", " 12", "50", "-0.1"}, ParticipationMessage},
        {"10", 2, {" 10", " 12", "50", "100.1"}, ParticipationMessage},
        {"10", 2, {"-1", " 12", "500", "50"}, ParticipationMessage},  // participations first
        {"10", 2, {"0", " 12", "50", "50"}, BaseRateMessage},         // Plan 1's rate is tested
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.baseRate.toStdString() << " plan " << c.plan << " "
                                        << c.plans.join(',').toStdString());
        openTool();
        enterPlan(c.baseRate, c.plan, c.plans);
        // Cleared so the single message counted is the refusal of Show Graph, not anything typing
        // raised.
        fakeMessages().shown.clear();
        ui::choose(Tool, "mnuGrp");
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        const MessageRequest &m = fakeMessages().shown.first();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, MsgIcon::Question);
        // The button's state depends on the typed base rate, so it is read from the window and
        // only the rest of the view is checked.
        expectPlanInputView(visible("cmdShowGr"));
        EXPECT_TRUE(itemEnabled("mnuGrp"));
        EXPECT_EQ(text("txtBWage"), c.baseRate);
        for (int i = 0; i < c.plans.size(); ++i)
            EXPECT_EQ(text(QStringLiteral("txtPlan(%1)").arg(i)), c.plans[i]);
        // Unloading and settling lets the next openTool build a fresh window.
        forms::unload(Tool);
        ui::settle();
    }
}

// Plan 1's rate of -3 is refused yet still copied into inputs().baseRate, while txtBWage keeps its
// 10.
TEST_F(IncentWindow, RefusedPlan1RateStillBecomesTheBaseRate)
{
    openTool();
    enterPlan("10", 2, {"-3"});
    ui::click(Tool, "cmdShowGr");
    EXPECT_EQ(fakeMessages().lastText(), BaseRateMessage);
    EXPECT_EQ(window()->inputs().baseRate, -3);
    EXPECT_EQ(text("txtBWage"), "10");
}

TEST_F(IncentWindow, ParticipationGraphIsScaledToPlan1sRate)
{
    openTool();
    enterPlan("10", 2, {"12"});
    ui::click(Tool, "cmdShowGr");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    expectGraphView();
    EXPECT_EQ(text("LblY(2)"), " 12");
    EXPECT_EQ(text("LblYwVal(0)"), " 12");
    EXPECT_EQ(text("txtBWage"), "10");
    EXPECT_EQ(window()->inputs().baseRate, 12);
}

TEST_F(IncentWindow, EditPlansAndWagePlanGoBackToTheInputs)
{
    // cmdShowWg and the mnuwge item must each restore the same input view, with the participation
    // frame open again and Plan 2's typed rate kept as typed.
    for (const char *command : {"cmdShowWg", "mnuwge"}) {
        SCOPED_TRACE(command);
        openTool();
        enterPlan("10", 2, {" 10", "12", "50", "20"});
        ui::choose(Tool, "mnuGrp");
        expectGraphView();
        // Names starting with "mnu" are menu items and are chosen; the rest are buttons and are
        // clicked.
        if (QString(command).startsWith("mnu"))
            ui::choose(Tool, command);
        else
            ui::click(Tool, command);
        expectPlanInputView(true);
        EXPECT_TRUE(itemEnabled("mnuGrp"));
        EXPECT_FALSE(itemEnabled("mnuwge"));
        EXPECT_TRUE(visible("Frame2"));
        EXPECT_EQ(text("txtPlan(1)"), "12");
        // The white page goes with what was drawn on it.
        EXPECT_FALSE(window()->drawing->isVisible());
        // The cost formulas are back at their design places.
        EXPECT_EQ(control("Label4(8)")->pos(), twipsRect(2160, 1680, 0, 0).topLeft());
        EXPECT_EQ(control("LblYwVal(1)")->pos(), twipsRect(3780, 1200, 0, 0).topLeft());
        // Label10 shares Label8's left edge again, as in the design.
        EXPECT_EQ(control("Label10")->x(), control("Label8")->x());

        ui::click(Tool, "cmdShowGr");  // and the graph comes back the same
        expectGraphView();
        EXPECT_TRUE(visible("Label9"));
        forms::unload(Tool);
        ui::settle();
    }
}

// Going to Wage Plan while already at the inputs shows Show Graph even with no base rate, and
// clicking it is then refused.
TEST_F(IncentWindow, WagePlanAtTheInputsShowsTheShowGraphButtonWhateverTheRate)
{
    openTool();
    ui::choose(Tool, "mnuwge");
    expectPlanInputView(true);
    EXPECT_FALSE(itemEnabled("mnuwge"));
    ui::click(Tool, "cmdShowGr");
    EXPECT_EQ(fakeMessages().lastText(), BaseRateMessage);
}

TEST_F(IncentWindow, LeavingUnloadsAndTheNextOpeningStartsAfresh)
{
    // Each of the three ways out must unload the window and give the main menu back shown and
    // enabled.
    for (const char *how : {"Command1", "mnuGB", "close"}) {
        SCOPED_TRACE(how);
        QPointer<frmIncent> tool = openTool();
        enterPlan("10", 2, {"11"});
        // Main is disabled right before leaving, so the enabled state checked below comes from the
        // leaving itself.
        forms::setEnabled(Main, false);
        if (QString(how) == "Command1")
            ui::click(Tool, how);
        else if (QString(how) == "mnuGB")
            ui::choose(Tool, how);
        else
            tool->close();
        // Pending events run first, so whatever the leaving queued has taken effect before the
        // QPointer is read; the pointer turns null once the window object is destroyed.
        ui::settle();
        EXPECT_TRUE(tool.isNull());
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));
    }
    // A reopening after all three exits starts empty on Daywork with B1 at zero, so no typed input
    // outlives the window.
    openTool();
    EXPECT_EQ(text("txtBWage"), "");
    EXPECT_TRUE(control<QRadioButton>("optPlan(0)")->isChecked());
    EXPECT_EQ(window()->inputs().B1(), 0);
}

}  // namespace
