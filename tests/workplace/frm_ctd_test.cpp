// The CTD checklist window: opening from the main menu, the sections, the
// answers, the frequency and force entries, the risk index and the way back.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "common/controls.h"
#include "frm_ctd_fixture.h"

namespace {

// openTool opens the window in the main menu's ShowDisableHide order, so the main menu must end
// both hidden and disabled. A fresh window shows no section frame and leaves all six section
// buttons enabled.
TEST_F(CtdWindow, OpensWithNoSectionShownAndTheMainMenuHiddenAndDisabled)
{
    openTool();
    ASSERT_TRUE(ui::isShown(Tool));
    EXPECT_EQ(ui::window(Tool)->windowTitle(), "CTD Checklist");
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));
    // The captions keep their inner runs of spaces, so each must match exactly, spaces included.
    const QStringList buttons = {"TASK INFORMATION",  "FREQUENCY FACTORS",     "POSTURE FACTORS",
                                 "FORCE     FACTORS", "MISCELLANEOUS FACTORS", "CALCULATE     CTD INDEX"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(visible(QStringLiteral("fraCTD(%1)").arg(i))) << i;
        EXPECT_TRUE(control(QStringLiteral("cmdCTD(%1)").arg(i))->isEnabled()) << i;
        EXPECT_EQ(ui::text(Tool, QStringLiteral("cmdCTD(%1)").arg(i)), buttons[i]);
    }
    EXPECT_EQ(ui::text(Tool, "cmdPrint"), "PRINT");
    EXPECT_EQ(ui::text(Tool, "cmdCancel"), "Go Back To Main");
    // Only the frequency and miscellaneous frames carry scale notes in their titles.
    EXPECT_EQ(control<QGroupBox>("fraCTD(1)")->title(), "(scale by 10,000)");
    EXPECT_EQ(control<QGroupBox>("fraCTD(4)")->title(), "(scale by 3)");
    // Working hours alone start filled, with 8; every other entry and result label starts blank.
    EXPECT_EQ(ui::text(Tool, "txtFreq(1)"), "8");
    for (const char *box : {"txtFreq(0)", "txtFreq(2)", "txtFreq(3)", "txtFreq(4)", "txtFor(0)", "txtFor(1)",
                            "txtGen(0)", "txtGen(4)"})
        EXPECT_EQ(ui::text(Tool, box), "") << box;
    for (const char *label : {"LblFreAns(0)", "LblFreAns(1)", "LblTT(0)", "LblTT(1)"})
        EXPECT_EQ(ui::text(Tool, label), "") << label;
    EXPECT_EQ(ui::text(Tool, "LblGen(2)"), "Job Description");
    EXPECT_EQ(ui::text(Tool, "LblFF(1)"), "Max Grip or Pinch Force");
    EXPECT_EQ(ui::text(Tool, "LblPost(17)"), "Balance");
    EXPECT_EQ(ui::text(Tool, "LblMF(3)"), "Type of Action");
    EXPECT_EQ(ui::text(Tool, "LblTA(1)"), "Intermittent");
    EXPECT_EQ(ui::text(Tool, "Label4(3)"), "- at threshold if the CTD INDEX is 1");
    // Before any answer is chosen, each answer label has the button face.
    for (const char *choice : {"LblWP(0)", "LblSA(3)", "LblBL(1)", "LblTA(2)"})
        EXPECT_EQ(background(choice), buttonFace()) << choice;
    // The client area is compared by size only, against the design size converted from twips.
    EXPECT_EQ(ui::window(Tool)->centralWidget()->size(), twipsRect(0, 0, 9060, 6540).size());
    // The printed checklist is made only when something is copied into it.
    EXPECT_EQ(forms::find(Page), nullptr);
}

TEST_F(CtdWindow, SectionButtonShowsItsFrameAndIsTheOnlyDisabledOne)
{
    openTool();
    // The order revisits section 2 last, so a frame hidden by another section must come back. On
    // each click exactly one frame shows, and its own button is the only disabled one.
    for (int shown : {2, 0, 4, 1, 3, 2}) {
        ui::click(Tool, QStringLiteral("cmdCTD(%1)").arg(shown));
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(visible(QStringLiteral("fraCTD(%1)").arg(i)), i == shown) << shown << " " << i;
            EXPECT_EQ(control(QStringLiteral("cmdCTD(%1)").arg(i))->isEnabled(), i != shown)
                << shown << " " << i;
        }
    }
    // Switching sections never raises a message box.
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(CtdWindow, ChoosingAnAnswerMarksItHereAndShadesItOnThePage)
{
    openTool();
    ui::click(Tool, "cmdCTD(2)");
    const QColor white(255, 255, 255);
    // Picking LblSA 2 and then 0 moves the choice. LblWP 1 clicked twice shows that a second click
    // keeps the answer chosen and does not clear it.
    const std::pair<QString, int> clicks[] = {{"LblSA", 2}, {"LblSA", 0}, {"LblWP", 1}, {"LblWP", 1}};
    for (const auto &[array, chosen] : clicks) {
        SCOPED_TRACE(array.toStdString() + " " + std::to_string(chosen));
        ui::click(Tool, arrayName(array, chosen));
        // LblSA has four answers and LblWP two, so every label of the array is checked after each
        // click.
        const int count = array == "LblSA" ? 4 : 2;
        for (int c = 0; c < count; ++c) {
            // In this window the chosen answer is white and the rest have the button face. On the
            // page it is the reverse: the chosen one has the face and the rest stay white.
            EXPECT_EQ(background(arrayName(array, c)), c == chosen ? highlightText() : buttonFace()) << c;
            EXPECT_EQ(background(arrayName(array, c), Page), c == chosen ? buttonFace() : highlightText())
                << c;
        }
    }
    // Other arrays stay as they were, here and on the page.
    EXPECT_EQ(background("LblBA(0)"), buttonFace());
    // LblBA was never clicked, so it keeps its face here and stays white on the page.
    EXPECT_EQ(background("LblBA(0)", Page), white);
    // The page takes the shading while it stays hidden.
    EXPECT_FALSE(ui::isShown(Page));
}

TEST_F(CtdWindow, FrequencyEntriesGiveCyclesAndMotionsHereAndOnThePage)
{
    struct Case {
        QStringList boxes;
        QString cycles, motions;
    };
    // Case 1: 8 h less 30 min is 27000 s, and 27000 / 20 gives 1350 cycles; times 10 motions that
    // is 13500. Case 2: 28800 / 7 is about 4114.3, and 4115 is expected. Case 3: with no cycle
    // time there are 0 cycles, and 2000 parts × 5 gives 10000 motions. Case 4: the 1350 parts
    // agree with the computed cycles. Each figure is expected with a leading space, except the
    // bare "0".
    const Case cases[] = {
        {{"20", "8", "30", "", "10"}, " 1350", " 13500"},
        {{"7", "8", "", "", ""}, " 4115", ""},
        {{"", "8", "", "2000", "5"}, "0", " 10000"},
        {{"20", "8", "30", "1350", "10"}, " 1350", " 13500"},
        {{"", "8", "", "", "5"}, "0", ""},  // nothing left to count: no motions
    };
    openTool();
    ui::click(Tool, "cmdCTD(1)");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.boxes.join('/').toStdString());
        // Typed key by key, the labels follow every keystroke.
        for (int i = 0; i < c.boxes.size(); ++i)
            ui::typeInto(Tool, QStringLiteral("txtFreq(%1)").arg(i), c.boxes[i]);
        // The page's result labels follow the same keystrokes as the window's own labels.
        EXPECT_EQ(ui::text(Tool, "LblFreAns(0)"), c.cycles);
        EXPECT_EQ(ui::text(Tool, "LblFreAns(1)"), c.motions);
        EXPECT_EQ(ui::text(Page, "LblFreAns(0)"), c.cycles);
        EXPECT_EQ(ui::text(Page, "LblFreAns(1)"), c.motions);
    }
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    // The boxes reach the page only when it is printed.
    EXPECT_EQ(ui::text(Page, "txtFreq(4)"), "");
}

// Task and force texts reach the page key by key, with no checking. The "5x" is copied as typed
// and raises no message.
TEST_F(CtdWindow, TaskAndForceTextsAreCopiedToThePageAsTyped)
{
    openTool();
    ui::click(Tool, "cmdCTD(0)");
    ui::typeInto(Tool, "txtGen(0)", "Press line");
    ui::typeInto(Tool, "txtGen(4)", "J. Ruiz");
    ui::click(Tool, "cmdCTD(3)");
    ui::typeInto(Tool, "txtFor(0)", "15");
    ui::typeInto(Tool, "txtFor(1)", "5x");
    EXPECT_EQ(ui::text(Page, "txtGen(0)"), "Press line");
    EXPECT_EQ(ui::text(Page, "txtGen(4)"), "J. Ruiz");
    EXPECT_EQ(ui::text(Page, "txtFor(0)"), "15");
    EXPECT_EQ(ui::text(Page, "txtFor(1)"), "5x");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_FALSE(ui::isShown(Page));
}

TEST_F(CtdWindow, CalculateShowsTheIndexItsFormulaAndTheMatchingLegendLine)
{
    openTool();
    enterTheWorkedExample();
    calculate();
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_TRUE(visible("fraCTD(5)"));
    EXPECT_FALSE(control("cmdCTD(5)")->isEnabled());
    // 0.3 × (1.35 + .5 + 2) + 0.1 × .666 gives 1.155 + .0666 = 1.2216, and the index is expected
    // as 1.221.
    const QString formula = "CTD Risk Index = 0.3 x (  1.35 +  .5 +  2 ) + 0.1 x  .666";
    EXPECT_EQ(ui::text(Tool, "LblTT(0)"), formula);
    EXPECT_EQ(ui::text(Tool, "LblTT(1)"), " =  1.221");
    EXPECT_EQ(ui::text(Page, "LblTT(0)"), formula);
    EXPECT_EQ(ui::text(Page, "LblTT(1)"), " =  1.221");
    // By the time the index shows, the calculation has copied the forces to the page.
    EXPECT_EQ(ui::text(Page, "txtFor(0)"), "15");
    EXPECT_EQ(ui::text(Page, "txtFor(1)"), "50");

    // The legend follows each new index; its first line keeps its colour.
    const QColor first = textColour("Label4(0)");
    struct Case {
        QString used, cycleTime;
        QString index;
        QColor acceptable, unacceptable, threshold;
    };
    const QColor black(0, 0, 0);
    // Case 2: a used force of 0 makes G 0, so the index is 0.3 × 1.85 + .0666 = .6216. That is
    // below 1, so the acceptable line turns green and the unacceptable line goes back to black.
    const Case cases[] = {
        {"15", "20", " =  1.221", black, QColor(255, 0, 0), black},
        {"0", "20", " =  .621", QColor(0, 255, 0), black, black},
        // F 5360 (.1608), P 5 (.15), G 20 (.6) and M 2 (.066): 0.9768
        {"15", "50.373", " =  .9768", QColor(0, 255, 0), black, black},
    };
    // Each pass changes only the cycle time and the forces and then calculates again. This checks
    // that the legend recolours from the new index alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index.toStdString());
        setText("txtFreq(0)", c.cycleTime);
        enterForces(c.used, "50");
        calculate();
        EXPECT_EQ(ui::text(Tool, "LblTT(1)"), c.index);
        // An index above 1 turns the unacceptable line red, and one below 1 turns the acceptable
        // line green. The other lines stay black.
        EXPECT_EQ(textColour("Label4(1)"), c.acceptable);
        EXPECT_EQ(textColour("Label4(2)"), c.unacceptable);
        EXPECT_EQ(textColour("Label4(3)"), c.threshold);
        EXPECT_EQ(textColour("Label4(0)"), first);
    }
}

TEST_F(CtdWindow, IndexOfExactlyOneIsAtThreshold)
{
    openTool();
    // F 10000 (.3), P 10 (.3), G 10 (.3), M 3 (.1).
    enterFrequency({"", "8", "", "1000", "10"});
    ui::click(Tool, "cmdCTD(2)");
    // These four posture answers together make P 10, which becomes the factor 1.
    for (const char *choice : {"LblSA(3)", "LblSF(3)", "LblBA(3)", "LblWP(1)"}) ui::click(Tool, choice);
    ui::click(Tool, "cmdCTD(4)");
    ui::click(Tool, "LblTA(2)");
    ui::click(Tool, "LblTE(1)");
    // 15 of 100 gives G 10, half of the 20 that 15 of 50 gives, so G follows used ÷ maximum.
    enterForces("15", "100");
    calculate();
    // 0.3 × (1 + 1 + 1) + 0.1 × 1 is exactly 1. Only then does the threshold line turn yellow,
    // with both other lines black.
    EXPECT_EQ(ui::text(Tool, "LblTT(0)"), "CTD Risk Index = 0.3 x (  1 +  1 +  1 ) + 0.1 x  1");
    EXPECT_EQ(ui::text(Tool, "LblTT(1)"), " =  1");
    EXPECT_EQ(textColour("Label4(1)"), QColor(0, 0, 0));
    EXPECT_EQ(textColour("Label4(2)"), QColor(0, 0, 0));
    EXPECT_EQ(textColour("Label4(3)"), QColor(255, 255, 0));
}

TEST_F(CtdWindow, CalculatingWithNothingButForcesCountsOnlyTheForce)
{
    openTool();
    enterForces("50", "50");  // used equal to the maximum is accepted: G 66.666
    calculate();
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    // With no frequency, posture or miscellaneous answers, only G counts: 0.3 × 6.6666 = 1.99998,
    // expected as 1.999.
    EXPECT_EQ(ui::text(Tool, "LblTT(0)"), "CTD Risk Index = 0.3 x (  0 +  0 +  6.6666 ) + 0.1 x  0");
    EXPECT_EQ(ui::text(Tool, "LblTT(1)"), " =  1.999");
}

TEST_F(CtdWindow, RefusedForcesReturnToTheForceSectionAndKeepTheLastIndex)
{
    // The above-maximum check runs before the positive-maximum check. So 5 of 0 and 5 of -2 get
    // the above-maximum text, even though their maximum is not positive. Blank and "abc" count as
    // 0, so -3 of "abc" is not above its maximum and gets the not-positive text.
    const std::pair<QStringList, QString> cases[] = {
        {{"60", "50"}, UsedAboveMaximum}, {{"5", "0"}, UsedAboveMaximum}, {{"5", "-2"}, UsedAboveMaximum},
        {{"0", "0"}, MaximumNotPositive}, {{"", ""}, MaximumNotPositive}, {{"-3", "abc"}, MaximumNotPositive},
    };
    openTool();
    enterTheWorkedExample();
    calculate();
    for (const auto &[forces, message] : cases) {
        SCOPED_TRACE(forces.join(" of ").toStdString());
        // Clearing before each case means only this case's boxes are compared.
        fakeMessages().shown.clear();
        enterForces(forces[0], forces[1]);
        calculate();
        ASSERT_EQ(messages(), message.toStdString());
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        // The refusal uses the Question icon, even though its title is "Error".
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
        // A refusal brings the force section back with its button disabled and hides the result
        // frame. The index from the last good calculation stays.
        EXPECT_TRUE(visible("fraCTD(3)"));
        EXPECT_FALSE(visible("fraCTD(5)"));
        EXPECT_FALSE(control("cmdCTD(3)")->isEnabled());
        EXPECT_TRUE(control("cmdCTD(5)")->isEnabled());
        EXPECT_EQ(ui::text(Tool, "LblTT(1)"), " =  1.221");
        EXPECT_EQ(ui::text(Tool, "txtFor(0)"), forces[0]);
    }
}

TEST_F(CtdWindow, FiguresBeyondTheNumberRangeAreRefusedAndChangeNothing)
{
    openTool();
    enterTheWorkedExample();
    fakeMessages().shown.clear();

    setText("txtFreq(3)", "1e308");  // 1e308 parts of 10 motions
    // The refusal appears as soon as the box changes, without any calculation.
    EXPECT_EQ(messages(), "Error: The Frequency Factors are too large!!");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
    // The refused figure leaves the earlier cycles and motions in place, both here and on the
    // page.
    for (const QString &window : {Tool, Page}) {
        EXPECT_EQ(ui::text(window, "LblFreAns(0)"), " 1350");
        EXPECT_EQ(ui::text(window, "LblFreAns(1)"), " 13500");
    }
    ui::click(Tool, "cmdPrint");  // F is still 13500
    EXPECT_EQ(ui::text(Page, "lblFreqF"), " 1.35");

    fakeMessages().shown.clear();
    // The maximum alone is accepted, since 15 ÷ 1e-300 stays in range. The used force 1e300 then
    // makes a ratio of 1e600, beyond the range of a double.
    setText("txtFor(1)", "1e-300");
    setText("txtFor(0)", "1e300");
    EXPECT_EQ(messages(), "Error: The Grip Forces are too large!!");
    // The refused used force is not copied to the page, while the accepted maximum is.
    EXPECT_EQ(ui::text(Page, "txtFor(0)"), "15");
    EXPECT_EQ(ui::text(Page, "txtFor(1)"), "1e-300");

    fakeMessages().shown.clear();
    // Not above the maximum, but the ratio is out of range: refused as typed
    // and again by the calculation.
    setText("txtFor(0)", "-1e300");
    // The same ratio is refused once when typed and again by the calculation, so two messages
    // show.
    calculate();
    EXPECT_EQ(messages(), "Error: The Grip Forces are too large!!\nError: The Grip Forces are too large!!");
    EXPECT_TRUE(visible("fraCTD(3)"));
    // The index label is blank because no calculation has succeeded in this test.
    EXPECT_EQ(ui::text(Tool, "LblTT(1)"), "");
}

TEST_F(CtdWindow, GoBackAndTheCloseBoxReturnToAFreshStartKeepingThePage)
{
    // Both pass through the same closing path: the Go Back button and the window's close box.
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Go Back To Main");
        openTool();
        enterTheWorkedExample();
        setText("txtGen(0)", "Press line");
        calculate();
        // QPointer becomes null once the window is deleted. That shows the tool was unloaded, not
        // just hidden.
        QPointer<Form> tool = ui::window(Tool);
        if (byCloseBox)
            tool->close();
        else
            ui::click(Tool, "cmdCancel");
        // Settling lets the deferred deletion and the main menu's return take place before the
        // checks.
        ui::settle();
        EXPECT_TRUE(tool.isNull());
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));
        // The page outlives the tool and keeps the texts copied into it.
        ASSERT_NE(forms::find(Page), nullptr);
        EXPECT_EQ(ui::text(Page, "txtGen(0)"), "Press line");

        // Reopening builds a fresh window: no result, default entries and no shading.
        openTool();
        EXPECT_FALSE(visible("fraCTD(5)"));
        EXPECT_EQ(ui::text(Tool, "txtFreq(0)"), "");
        EXPECT_EQ(ui::text(Tool, "txtFreq(1)"), "8");
        EXPECT_EQ(ui::text(Tool, "LblTT(1)"), "");
        EXPECT_EQ(background("LblWP(1)"), buttonFace());
        // The page keeps the earlier checklist's texts and shading.
        EXPECT_EQ(ui::text(Page, "LblTT(1)"), " =  1.221");
        // On the page, the chosen answer keeps the button face from the earlier checklist.
        EXPECT_EQ(background("LblWP(1)", Page), buttonFace());
        // Scores start again from 0.
        enterForces("0", "50");
        calculate();
        // Posture and miscellaneous scores from the earlier pass are not carried over, so 0 of 50
        // gives an index of 0.
        EXPECT_EQ(ui::text(Tool, "LblTT(1)"), " =  0");
        // Unloading the tool lets the next pass open it anew.
        forms::unload(Tool);
        ui::settle();
    }
}

}  // namespace
