// The Pareto window's refusals: a count of items it cannot take, a page
// turned without more items or with a negative last row, a chart drawn
// without a positive total.
#include <gtest/gtest.h>

#include <QAction>

#include "frm_pareto_window.h"

namespace {

using ParetoWindow = ParetoWindowTest;

// Each case fills the first page and turns it with Next; the window must refuse, show the case's
// message, and stay on the same page (its first row still numbered " 1") with the last row's text
// untouched.
TEST_F(ParetoWindow, NextRefusesWithoutMoreItemsOrWithANegativeLastRow)
{
    struct Case {
        QString count;
        QString lastRow;
        QString message;
    };
    // A count of 10 or 7 leaves no items beyond the ten typed rows, so Next is refused. A count of
    // 20 has a second page, but a -1 in the last row is refused as empty.
    const Case cases[] = {
        {"10", "3", "Change the Number of Items !!"},
        {"7", "3", "Change the Number of Items !!"},
        {"20", "-1", "Some Cells are EMPTY !!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        openTool();
        type("txtNoItem", c.count);
        for (int i = 0; i < 9; ++i) type(row("Text2", i), "1");
        type("Text2(9)", c.lastRow);
        // Next is enabled by hand so that the click reaches its handler whatever state the typed
        // rows left the button in; the refusal must come from the handler itself.
        ui::control<QPushButton>(Pareto, "cmdNext")->setEnabled(true);
        fakeMessages().shown.clear();
        click("cmdNext");
        expectMessage(c.message, MsgIcon::Exclamation);
        EXPECT_EQ(text("Label10(0)"), " 1");
        EXPECT_EQ(text("Text2(9)"), c.lastRow);
        // Leaving the window unloads it, so the next case starts from a fresh window; settle lets
        // the pending events run first.
        ui::choose(Pareto, "mnuGoBack");
        ui::settle();
    }
}

TEST_F(ParetoWindow, TheCountBoxWarnsAtOnce)
{
    // An empty, zero or negative count asks for a count first, with an exclamation icon. A count
    // too large, even one that overflows ordinary sizes such as 1e308, gets the question-icon
    // message.
    const std::tuple<QString, QString, MsgIcon> cases[] = {
        {"", "Input Number of Items FIRST!!", MsgIcon::Exclamation},
        {"0", "Input Number of Items FIRST!!", MsgIcon::Exclamation},
        {"-3", "Input Number of Items FIRST!!", MsgIcon::Exclamation},
        {"99999", "Please Input the Total number CORRECTLY!!!", MsgIcon::Question},
        {"1e308", "Please Input the Total number CORRECTLY!!!", MsgIcon::Question},
    };
    openTool();
    for (const auto &[typed, message, icon] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // A valid count is typed before each case so that each case starts from an accepted box,
        // and its warnings are collected only after that.
        type("txtNoItem", "12");
        fakeMessages().shown.clear();
        type("txtNoItem", typed);
        // Each key may warn on the way: "-" alone is no number yet.
        ASSERT_FALSE(fakeMessages().shown.isEmpty());
        // Every warning raised along the way must match, not only the last one: each keystroke can
        // warn before the whole text is typed.
        for (const MessageRequest &m : fakeMessages().shown) {
            EXPECT_EQ(m.text, message);
            EXPECT_EQ(m.title, "ERROR");
            EXPECT_EQ(m.icon, icon);
            EXPECT_EQ(m.buttons, MsgButtons::Ok);
        }
    }
}

TEST_F(ParetoWindow, DataInputAndDrawRefuseABadCount)
{
    const QString wrong = "Please Input the Total number CORRECTLY!!!";
    // Data Input refuses a count of zero or less and one of 40000. Drawing refuses a count over
    // 100, such as 101, and 40000 as well.
    const std::pair<QString, const char *> cases[] = {
        {"0", "mnuDatIn"},  {"-4", "mnuDatIn"},   {"40000", "mnuDatIn"},
        {"101", "mnuDraw"}, {"40000", "mnuDraw"},
    };
    openTool();
    typeRows({{"5", "Kept"}});
    for (const auto &[count, command] : cases) {
        SCOPED_TRACE(count.toStdString() + " " + command);
        type("txtNoItem", count);
        fakeMessages().shown.clear();
        // The menu action is triggered directly, so the refusal is tested without going through a
        // menu.
        ui::window(Pareto)->findChild<QAction *>(command)->trigger();
        ASSERT_FALSE(fakeMessages().shown.isEmpty());
        EXPECT_EQ(fakeMessages().shown.last().text, wrong);
        EXPECT_EQ(fakeMessages().shown.last().icon, MsgIcon::Question);
        // After a refusal the window stays on data entry, and the typed row survives unchanged.
        EXPECT_TRUE(visible("fraInData"));
        EXPECT_EQ(text("Text2(0)"), "5");
        EXPECT_EQ(text("Text3(0)"), "Kept");
    }
}

TEST_F(ParetoWindow, DrawRefusesWithoutAPositiveTotal)
{
    // The cases are all-zero frequencies, frequencies whose names are all empty, a lone total of
    // 0.4, and two frequencies whose sum is refused as too large.
    const QList<QList<std::pair<QString, QString>>> cases = {
        {{"0", "a"}, {"0", "b"}},
        {{"4", ""}, {"3", ""}},
        {{"0.4", "a"}},
        {{"99999999999", "a"}, {"99999999999", "b"}},
    };
    // The messages run parallel to the cases by index: the first three cases are refused as not
    // above zero, and the last one as too large.
    const QString messagesFor[] = {
        "Total number of frequency should be greater than ZERO!!!",
        "Total number of frequency should be greater than ZERO!!!",
        "Total number of frequency should be greater than ZERO!!!",
        "Total number of frequency is too LARGE!!!",
    };
    for (int c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        openTool();
        typeRows(cases[c]);
        fakeMessages().shown.clear();
        click("cmdDrawChart");
        expectMessage(messagesFor[c], MsgIcon::Question);
        EXPECT_TRUE(visible("fraInData"));
        // A refused draw shows no chart and leaves printing disabled.
        EXPECT_FALSE(visible("Frame1"));
        EXPECT_FALSE(itemEnabled("mnuPrint"));
        ui::choose(Pareto, "mnuGoBack");
        ui::settle();
    }
}

}  // namespace
