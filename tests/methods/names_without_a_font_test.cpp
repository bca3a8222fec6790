// A name with characters no installed font has (these machines have no
// Devanagari face; U+10FFFD no font covers) shows as the toolkit's empty
// boxes in the Pareto chart's title and table and beside a Gantt bar: the
// window draws and prints, and the name fits its room whole or ends in "…".
#include <gtest/gtest.h>

#include <QLabel>

#include "frm_gantt_test.h"
#include "frm_pareto_window.h"
#include "support/fit_check.h"
#include "support/whole_texts.h"

namespace {

const QString DevanagariTitle = QString::fromUtf8("Ligne AAA, e xxxxx xxxx उत्पादन");
const QString DevanagariItem = QString::fromUtf8("उत्पादन लाइन");
const QString UncoveredItem = QStringLiteral("Press ") + QString::fromUcs4(U"\U0010FFFD");

using ParetoNamesWithoutAFont = ParetoWindowTest;

TEST_F(ParetoNamesWithoutAFont, DrawAndPrintShowTheTitleAndItems)
{
    openTool();
    ui::choose(Pareto, "mnuNew");
    type("Text1", DevanagariTitle);
    type("txtNoItem", "2");
    typeRows({{"30", DevanagariItem}, {"20", UncoveredItem}});
    click("cmdDrawChart");
    ASSERT_TRUE(visible("Frame1")) << messages().join(" | ").toStdString();
    expectWholeOrElided(ui::control<QLabel>(Pareto, "Label5"), DevanagariTitle);
    expectWholeOrElided(ui::control<QLabel>(Pareto, "lblResItem(0)"), " 1. " + DevanagariItem);
    expectWholeOrElided(ui::control<QLabel>(Pareto, "lblResItem(1)"), " 2. " + UncoveredItem);
    expectFits(ui::window(Pareto));
    click("cmdPrint");
    EXPECT_EQ(fakePrinter().images.size(), 1);
}

using GanttNamesWithoutAFont = GanttWindow;

TEST_F(GanttNamesWithoutAFont, ShowResultsShowsTheActivities)
{
    enterProject("2", "12", "5", DevanagariTitle);
    choose("mnuAct");
    enterActivity(0, {DevanagariTitle, "1", "4", "50"});
    enterActivity(1, {UncoveredItem, "2", "4", "50"});
    choose("mnuRes");
    ASSERT_EQ(face(), "Frame2") << messages().join(" | ").toStdString();
    expectWholeOrElided(ui::control<QLabel>(Gantt, "LblAct(0)"), DevanagariTitle);
    expectWholeOrElided(ui::control<QLabel>(Gantt, "LblAct(1)"), UncoveredItem);
    expectFits(ui::window(Gantt));
    choose("mnuPrint");
    EXPECT_EQ(fakePrinter().images.size(), 1);
}

}  // namespace
