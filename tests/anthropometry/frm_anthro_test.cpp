// The anthropometry window as a user sees it: its state after load, the
// lookups of every tab in both units, the heavy-work message, unit round
// trips, stature mode, tab changes and the about box.
#include "frm_anthro_fixture.h"

#include "common/line_control.h"

namespace {

TEST_F(AnthroWindowTest, OpensOnNorthAmericaInInchesForStandingHeavyWorkAndTheSmallFemale)
{
    EXPECT_EQ(w->windowTitle(), "Pellorine");
    EXPECT_EQ(text("lblpopulation"), "Selected Population: North America");
    EXPECT_EQ(text("lblstature"), " 68 inches");
    // ASSERT rather than EXPECT, because a shorter list would make names[3] read past its end and
    // abort the run instead of failing it.
    ASSERT_EQ(w->lstpopulation->count(), 24);
    QStringList names;
    for (int i = 0; i < w->lstpopulation->count(); ++i) names << w->lstpopulation->item(i)->text();
    EXPECT_EQ(names.first(), "North America");
    EXPECT_EQ(names[3], "Latin America (European)");
    EXPECT_EQ(names.last(), "Australia (European)");
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(w->SSTab1->tabText(0), "Heights");
    // All four options stay checked at once, so they sit in separate exclusive groups: posture,
    // task, percentile and reach frequency.
    for (const char *option : {"optstanding", "optheavy", "opt5th", "optinfrequent"})
        EXPECT_TRUE(checked(option));
    EXPECT_EQ(text("lblheight"), " 29.8 inches");
    EXPECT_EQ(text("lblrecheights"), " 29.8 inches");
    // With standing heavy work, the work-surface line is the one drawn. The monitoring lines, the
    // stature frame and the seated picture wait for their own modes.
    EXPECT_TRUE(shown("lineheight1"));
    EXPECT_FALSE(shown("linemon1"));
    EXPECT_FALSE(shown("framestature"));
    EXPECT_FALSE(shown("pctseated"));
    EXPECT_EQ(text("lblinfrequent"), " 28.3 inches");
    EXPECT_EQ(text("lblspan"), " 3 inches");
    EXPECT_EQ(text("lblliftstature"), " 61.6");
    EXPECT_EQ(text("lblunit"), "inches");
    EXPECT_EQ(text("lblpounds"), "pounds");
    EXPECT_TRUE(ui::menuItem(frmanthro::name(), "mnuenglish")->isChecked());
    EXPECT_FALSE(ui::menuItem(frmanthro::name(), "mnuworkstation")->isEnabled());
    // The busy cursor must not stay on once the window has loaded.
    EXPECT_FALSE(fakeDesktop().hourglass);
}

// A lookup example. The label names the instance through the name generator below, the steps go
// through step() in order, and texts maps a label's object name to its expected text. Only the
// labels listed are checked.
struct LookupCase {
    const char *label;
    QStringList steps;
    QMap<QString, QString> texts;
};
// gtest prints a parameter with this instead of its raw bytes, so a failing case reads as its
// label.
void PrintTo(const LookupCase &c, std::ostream *os)
{
    *os << c.label;
}

class AnthroLookups : public AnthroWindowTest, public ::testing::WithParamInterface<LookupCase> {};

// The steps run on the fresh window from SetUp: North America, inches, standing, heavy work, 5th
// percentile. Each case therefore changes only what it names. Each mismatch also streams the
// label's name.
TEST_P(AnthroLookups, ShowTheTableValuesInTheirLabels)
{
    steps(GetParam().steps);
    for (auto it = GetParam().texts.begin(); it != GetParam().texts.end(); ++it)
        EXPECT_EQ(text(it.key()), it.value()) << it.key().toStdString();
}

using Texts = QMap<QString, QString>;

// Population steps are zero-based list rows: pop:3 is "Latin America (European)" and pop:22 is
// "Japan", as other tests here check. "SeatedOddPairShownAsStored" expects " 582 - 563
// millimeters", so a range is written in its stored order even when the first value is the larger.
INSTANTIATE_TEST_SUITE_P(
    Examples, AnthroLookups,
    ::testing::Values(
        LookupCase{"StandingHeavyFifthMetric",
                   {"mnumetric"},
                   Texts{{"lblheight", " 757 millimeters"}, {"lblrecheights", " 757 millimeters"}}},
        LookupCase{"StandingHeavyNinetyFifthMetric",
                   {"mnumetric", "opt95th"},
                   Texts{{"lblheight", " 1062 millimeters"}}},
        LookupCase{
            "StandingHeavyRangeMetric",
            {"mnumetric", "opt95pop"},
            Texts{{"lblheight", " 757 - 1062 millimeters"}, {"lblrecheights", " 757 - 1062 millimeters"}}},
        LookupCase{"StandingHeavyNinetyFifthEnglish", {"opt95th"}, Texts{{"lblheight", " 41.8 inches"}}},
        LookupCase{
            "StandingHeavyRangeEnglish", {"opt95pop"}, Texts{{"lblrecheights", " 29.8 - 41.8 inches"}}},
        LookupCase{"StandingMonitoringRangeEnglish",
                   {"optmonitor", "opt95pop"},
                   Texts{{"lblheight", " 57 - 71.9 inches"}}},
        LookupCase{"NorthAfricaHeavyEnglish", {"pop:12"}, Texts{{"lblheight", " 30 inches"}}},
        LookupCase{
            "WestAfricaHeavyMetric", {"pop:13", "mnumetric"}, Texts{{"lblheight", " 725 millimeters"}}},
        LookupCase{"SeatedModerateEnglish",
                   {"optmoderate", "optseated"},
                   Texts{{"lblheights", " 23.3 inches"}, {"lblrecheights", " 23.3 inches"}}},
        LookupCase{
            "SeatedModerateRangeMetric",
            {"optmoderate", "optseated", "mnumetric", "opt95pop"},
            Texts{{"lblheights", " 591 - 730 millimeters"}, {"lblrecheights", " 591 - 730 millimeters"}}},
        LookupCase{"JapanSeatedMonitoringEnglish",
                   {"optmonitor", "optseated", "pop:22", "opt95th"},
                   Texts{{"lblheights", " 50 inches"}}},
        LookupCase{"SeatedOddPairShownAsStored",
                   {"optprecision", "optseated", "pop:3", "mnumetric", "opt95pop"},
                   Texts{{"lblheights", " 582 - 563 millimeters"}}},
        LookupCase{"HandToolsMetric",
                   {"tab:2", "mnumetric"},
                   Texts{{"lblspan", " 75 millimeters"},
                         {"lbllength", " 108 millimeters"},
                         {"lbldiameter", " 43 millimeters"}}},
        LookupCase{
            "HandToolsEnglish",
            {"tab:2"},
            Texts{{"lblspan", " 3 inches"}, {"lbllength", " 4.3 inches"}, {"lbldiameter", " 1.7 inches"}}},
        LookupCase{"HandToolsWholeInches", {"tab:2", "pop:21"}, Texts{{"lbllength", " 4 inches"}}},
        LookupCase{"ReachFifthMetric",
                   {"tab:1", "mnumetric"},
                   Texts{{"lblinfrequent", " 720 millimeters"}, {"lblrecreach", " 720 millimeters"}}},
        LookupCase{"ReachRangeMetric",
                   {"tab:1", "mnumetric", "opt95pop"},
                   Texts{{"lblrecreach", " 720 millimeters"}}},
        LookupCase{"ReachNinetyFifthMetric",
                   {"tab:1", "mnumetric", "opt95th"},
                   Texts{{"lblinfrequent", " 900 millimeters"}}},
        LookupCase{"ReachNinetyFifthEnglish", {"tab:1", "opt95th"}, Texts{{"lblrecreach", " 35.4 inches"}}},
        LookupCase{"ReachWholeInches", {"tab:1", "pop:2"}, Texts{{"lblrecreach", " 26 inches"}}},
        LookupCase{"ReachFrequent",
                   {"tab:1", "pop:11", "optfrequent", "opt95th"},
                   Texts{{"lblfrequent", " 15.9 inches"},
                         {"lblrecreach", " 15.9 inches"},
                         {"lblinfrequent", " 28.7 inches"}}},
        LookupCase{"LiftingFifthMetric",
                   {"tab:3", "mnumetric"},
                   Texts{{"lblliftstature", " 1565"},
                         {"lblshoulder", " 1272"},
                         {"lblliftelbow", " 957"},
                         {"lblknuckle", " 716"},
                         {"lblknee", " 255"},
                         {"lblreachshort", " 295"},
                         {"lblreachlong", " 730"},
                         {"lblunit", "millimeters"},
                         {"lblpounds", "kilograms"},
                         {"lbl1", "(1)  6.7"},
                         {"lbl4", "(4)  16.8"}}},
        LookupCase{"LiftingFifthEnglish",
                   {"tab:3"},
                   Texts{{"lblliftstature", " 61.6"},
                         {"lblshoulder", " 50.1"},
                         {"lblliftelbow", " 37.7"},
                         {"lblknuckle", " 28.2"},
                         {"lblknee", " 10"},
                         {"lblreachshort", " 11.6"},
                         {"lblreachlong", " 28.7"},
                         {"lbl1", "(1)  14.7"},
                         {"lbl2", "(2)  29.5"},
                         {"lbl4", "(4)  37"},
                         {"lbl5", "(5)  19.1"},
                         {"lbl8", "(8)  14.7"}}},
        LookupCase{"LiftingRange",
                   {"tab:3", "opt95pop"},
                   Texts{{"lblliftstature", " 61.6"},
                         {"lblknuckle", " 33"},
                         {"lblknee", " 12.8"},
                         {"lblreachshort", " 9.1"}}}),
    [](const auto &info) { return std::string(info.param.label); });

// Going seated while heavy work is checked gives exactly one warning. It also unchecks every task,
// blanks the height labels and disables heavy work.
TEST_F(AnthroWindowTest, SeatedWithHeavyWorkWarnsAndLeavesNoTaskUntilOneIsChosen)
{
    step("optseated");
    // ASSERT, so that shown[0] below is only read when the message exists.
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Heavy work is recommended for standing workstations only");
    EXPECT_EQ(fakeMessages().shown[0].title, "Task Selection Error");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
    for (const char *task : {"optheavy", "optmoderate", "optprecision", "optmonitor"})
        EXPECT_FALSE(checked(task));
    for (const char *label : {"lblheights", "lblrecheights", "lblheight"})
        EXPECT_EQ(text(label), "") << label;
    EXPECT_FALSE(enabled("optheavy"));
    EXPECT_TRUE(shown("pctseated"));
    EXPECT_FALSE(shown("pctstandheight"));
    // Nothing is written until a task is chosen, in either unit.
    step("mnumetric");
    EXPECT_EQ(text("lblrecheights"), "");
    step("optmonitor");
    // Choosing a task writes the seated height at once, in the unit now in force.
    EXPECT_EQ(text("lblheights"), " 1024 millimeters");
    // Seated monitoring draws linemon3 and linemon4; seated precision swaps them for lineheight2.
    EXPECT_TRUE(shown("linemon3"));
    EXPECT_TRUE(shown("linemon4"));
    EXPECT_FALSE(shown("lineheight2"));
    step("optprecision");
    EXPECT_FALSE(shown("linemon3"));
    EXPECT_TRUE(shown("lineheight2"));
    // Back to standing: heavy work can be chosen again but is not chosen.
    step("optstanding");
    EXPECT_TRUE(enabled("optheavy"));
    EXPECT_FALSE(checked("optheavy"));
    // Back to standing, the standing height is written again even though heavy work stays
    // unchecked.
    EXPECT_EQ(text("lblheight"), " 1054 millimeters");
    // Still one message, so only the seated-with-heavy-work combination warns.
    EXPECT_EQ(fakeMessages().shown.size(), 1);
}

TEST_F(AnthroWindowTest, StandingMonitoringShowsTheMonitoringLinesAndModerateTheWorkSurfaceLine)
{
    step("optmonitor");
    EXPECT_TRUE(shown("linemon1"));
    EXPECT_TRUE(shown("linemon2"));
    EXPECT_FALSE(shown("lineheight1"));
    step("optmoderate");
    EXPECT_FALSE(shown("linemon1"));
    EXPECT_FALSE(shown("linemon2"));
    EXPECT_TRUE(shown("lineheight1"));
    // The lines stand where the tables put them on the standing picture.
    EXPECT_EQ(w->linemon2->points(), QLineF(600, 240, 2760, 240));
    EXPECT_EQ(w->linemon4->points(), QLineF(2400, 650, 2400, 1400));
}

// Each choice starts from a fresh window. All named labels are snapshotted in English, switched to
// metric, then switched back.
TEST_F(AnthroWindowTest, EnglishToMetricAndBackShowsTheSameLabelsOnEveryTab)
{
    const QStringList choices[] = {
        {}, {"opt95pop"}, {"optseated", "optprecision", "opt95th"}, {"optheight", "bar:60"}};
    for (const QStringList &choice : choices) {
        open();
        steps(choice);
        const QMap<QString, QString> english = labelTexts();
        step("mnumetric");
        // Without this check, a unit switch that did nothing would pass the equality below
        // trivially.
        EXPECT_NE(labelTexts(), english);
        step("mnuenglish");
        EXPECT_EQ(labelTexts(), english) << choice.join(",").toStdString();
    }
}

// Each case opens a fresh window. The bar's range is 1372 to 1905 in metric, that is 54 to 75
// inches.
TEST_F(AnthroWindowTest, StatureBarConvertsItsPositionOnceEachWay)
{
    const struct {
        QStringList steps;
        int position;
        const char *label;
    } cases[] = {
        {{"mnumetric"}, 1727, " 1727 millimeters"},
        {{"mnumetric", "mnuenglish"}, 68, " 68 inches"},
        {{"mnumetric", "bar:1380", "mnuenglish"}, 54, " 54 inches"},
        {{"mnumetric", "bar:1380", "mnuenglish", "mnumetric"}, 1372, " 1372 millimeters"},
        {{"bar:75", "mnumetric"}, 1905, " 1905 millimeters"},
    };
    // Worked cases: 68 in × 25.4 = 1727.2, giving 1727. Then 1380 mm / 25.4 = 54.3, giving 54
    // inches. Going back, 54 × 25.4 = 1371.6, giving 1372, not 1380. Finally 75 × 25.4 = 1905.
    for (const auto &c : cases) {
        open();
        steps(c.steps);
        EXPECT_EQ(w->vsbstature->value(), c.position);
        EXPECT_EQ(text("lblstature"), c.label);
    }
    open();
    step("mnumetric");
    EXPECT_EQ(text("lblupper"), "1905 millimeters");
    EXPECT_EQ(text("lbllower"), "1372 millimeters");
    EXPECT_EQ(w->vsbstature->minimum(), 1372);
    EXPECT_EQ(w->vsbstature->maximum(), 1905);
    EXPECT_TRUE(ui::menuItem(frmanthro::name(), "mnumetric")->isChecked());
    EXPECT_FALSE(ui::menuItem(frmanthro::name(), "mnuenglish")->isChecked());
    // Choosing the unit in force leaves the bar alone and still recomputes.
    step("bar:1500");
    // Clearing the label makes the check below prove that choosing metric again rewrites the
    // labels; otherwise the old text would still match.
    w->lblspan->clear();
    step("mnumetric");
    EXPECT_EQ(w->vsbstature->value(), 1500);
    EXPECT_EQ(text("lblspan"), " 75 millimeters");
}

// Each switch starts again from the bar's position and the tables'
// millimetres: however often the user switches, each unit shows the same
// values it showed the first time.
TEST_F(AnthroWindowTest, SwitchingUnitsBackAndForthShowsTheSameValuesEveryTime)
{
    const struct {
        const char *label;
        QStringList setUp;
        int englishBar, metricBar;
        const char *englishStature, *metricStature;
        const char *englishHeight, *metricHeight;
    } cases[] = {
        {"tabled height",
         {},
         68,
         1727,
         " 68 inches",
         " 1727 millimeters",
         " 29.8 inches",
         " 757 millimeters"},
        {"stature mode",
         {"optheight"},
         68,
         1727,
         " 68 inches",
         " 1727 millimeters",
         " 36.8 inches",
         " 935 millimeters"},
        {"stature mode from 1380 millimetres",
         {"optheight", "mnumetric", "bar:1380", "mnuenglish"},
         54,
         1372,
         " 54 inches",
         " 1372 millimeters",
         " 26.4 inches",
         " 671 millimeters"},
    };
    // Three rounds on one window. Equal results each round show that no rounding builds up. In the
    // third case, 1380 becomes 1372 on the first return, and from then on the values repeat
    // exactly.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        open();
        steps(c.setUp);
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            step("mnumetric");
            EXPECT_EQ(w->vsbstature->value(), c.metricBar);
            EXPECT_EQ(text("lblstature"), c.metricStature);
            EXPECT_EQ(text("lblheight"), c.metricHeight);
            EXPECT_EQ(text("lblrecheights"), c.metricHeight);
            step("mnuenglish");
            EXPECT_EQ(w->vsbstature->value(), c.englishBar);
            EXPECT_EQ(text("lblstature"), c.englishStature);
            EXPECT_EQ(text("lblheight"), c.englishHeight);
            EXPECT_EQ(text("lblrecheights"), c.englishHeight);
        }
    }
}

// Stature mode shows the stature frame in place of the population list and disables monitoring.
// The height then follows the bar, not the table.
TEST_F(AnthroWindowTest, StatureModeComputesTheHeightFromTheBar)
{
    step("optheight");
    EXPECT_TRUE(shown("framestature"));
    EXPECT_FALSE(shown("lstpopulation"));
    EXPECT_FALSE(shown("lblpopulation"));
    EXPECT_FALSE(enabled("optmonitor"));
    EXPECT_EQ(text("lblheight"), " 36.8 inches");
    EXPECT_EQ(text("lblrecheights"), " 36.8 inches");
    // 75 inches of stature gives 42 inches of height, and metric then shows 1067 mm, since 42 ×
    // 25.4 = 1066.8.
    step("bar:75");
    EXPECT_EQ(text("lblstature"), " 75 inches");
    EXPECT_EQ(text("lblheight"), " 42 inches");
    step("mnumetric");
    EXPECT_EQ(text("lblheight"), " 1067 millimeters");
    // Heavy work is still the task, so going seated blanks the seated height until precision is
    // chosen.
    step("optseated");
    EXPECT_EQ(text("lblheights"), "");
    step("optprecision");
    EXPECT_EQ(text("lblheights"), " 859 millimeters");
    // The bar moves in millimetres now, and the recommended height follows at once.
    step("bar:1447");
    EXPECT_EQ(text("lblrecheights"), " 532 millimeters");
    // A percentile choice ends stature mode and brings the list back.
    step("opt95th");
    EXPECT_FALSE(shown("framestature"));
    EXPECT_TRUE(shown("lstpopulation"));
    EXPECT_TRUE(enabled("optmonitor"));
    EXPECT_EQ(text("lblheights"), " 855 millimeters");
}

// Monitoring is already checked when stature mode starts, and it stays checked. Bar moves and a
// metric round trip leave the 57-inch labels as they were.
TEST_F(AnthroWindowTest, MonitoringChosenBeforeStatureModeKeepsTheLabelsAsTheyAre)
{
    steps({"optmonitor", "optheight"});
    EXPECT_TRUE(checked("optmonitor"));
    EXPECT_EQ(text("lblheight"), " 57 inches");
    steps({"bar:54", "mnumetric", "mnuenglish"});
    EXPECT_EQ(text("lblheight"), " 57 inches");
    EXPECT_EQ(text("lblrecheights"), " 57 inches");
}

// The hand-tools tab unchecks and disables every percentile choice and stature mode. The
// population list stays available.
TEST_F(AnthroWindowTest, HandToolsTabLocksThePercentileChoiceOut)
{
    step("tab:2");
    for (const char *option : {"opt5th", "opt95th", "opt95pop", "optheight"}) {
        EXPECT_FALSE(checked(option)) << option;
        EXPECT_FALSE(enabled(option)) << option;
    }
    EXPECT_TRUE(shown("lstpopulation"));
    // The population list still works there; the other tabs' labels wait.
    const QString reach = text("lblrecreach");
    step("pop:22");
    EXPECT_EQ(text("lblspan"), " 2.6 inches");
    EXPECT_EQ(text("lblpopulation"), "Selected Population: Japan");
    EXPECT_EQ(text("lblrecreach"), reach);
    step("mnumetric");
    EXPECT_EQ(text("lbl1"), "(1)  6.7");
    // On the lifting tab the 5th percentile comes back and the range choice is enabled again.
    // Stature mode stays disabled. The reach label now shows Japan's value in millimetres.
    step("tab:3");
    EXPECT_TRUE(checked("opt5th"));
    EXPECT_TRUE(enabled("opt95pop"));
    EXPECT_FALSE(enabled("optheight"));
    EXPECT_EQ(text("lblliftstature"), " 1535");
    EXPECT_EQ(text("lblrecreach"), " 740 millimeters");
}

// Leaving the heights tab in stature mode and coming back restores the 5th percentile, the list
// and the tabled 29.8 inches.
TEST_F(AnthroWindowTest, LeavingHeightsEndsStatureMode)
{
    steps({"optheight", "tab:1", "tab:0"});
    EXPECT_TRUE(checked("opt5th"));
    EXPECT_TRUE(enabled("optheight"));
    EXPECT_TRUE(shown("lstpopulation"));
    EXPECT_FALSE(shown("framestature"));
    EXPECT_EQ(text("lblheight"), " 29.8 inches");
}

// Each frequency shows its own set of dimension lines and its own label and hides the other's. The
// recommended reach follows the frequency chosen.
TEST_F(AnthroWindowTest, ReachFrequencySwitchesTheDimensionLines)
{
    steps({"tab:1", "optfrequent"});
    for (LineControl *l : w->linefrequent) EXPECT_TRUE(l->isVisibleTo(w));
    for (LineControl *l : w->lineinfrequent) EXPECT_FALSE(l->isVisibleTo(w));
    EXPECT_TRUE(shown("lblfrequent"));
    EXPECT_FALSE(shown("lblinfrequent"));
    EXPECT_EQ(text("lblfrequent"), " 11.6 inches");
    step("optinfrequent");
    EXPECT_TRUE(shown("lineinfrequent2"));
    EXPECT_FALSE(shown("linefrequent2"));
    // 28.3 inches is the infrequent reach for North America at the 5th percentile, which matches
    // the value shown after load.
    EXPECT_EQ(text("lblrecreach"), " 28.3 inches");
}

// The hand-over to the calculator is tested with the program's own windows
// where both tools are built.
TEST_F(AnthroWindowTest, AboutOpensTheAboutBoxAndPellorineCannotBeChosen)
{
    // The about box is registered as a plain window, so that the menu item has a window to load.
    ui::registerPlainWindow("frmERAbout");
    ui::choose(frmanthro::name(), "mnuabout");
    EXPECT_TRUE(forms::isLoaded("frmERAbout"));
    // Opening the about box leaves the workstation item disabled.
    EXPECT_FALSE(ui::menuItem(frmanthro::name(), "mnuworkstation")->isEnabled());
}

}  // namespace
