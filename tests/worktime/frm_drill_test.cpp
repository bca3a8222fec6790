// The drill press window: its fresh state, the chain from feed to standard
// time, the lead of a drill drilling through, refusals and its help.
#include <QFrame>
#include <QLabel>

#include "standard_data_fixture.h"
#include "support/fit_check.h"

namespace {

const QString Drill = QStringLiteral("frmDrill");

class DrillWindow : public StandardDataTest {
protected:
    void SetUp() override
    {
        StandardDataTest::SetUp();
        open(Drill);
    }
    static void enter(const QString &box, const QString &typed)
    {
        StandardDataTest::enter(Drill, box, typed);
    }
    static QString text(const QString &control) { return ui::text(Drill, control); }
    static bool leadShown() { return ui::control<QFrame>(Drill, "FraLead")->isVisible(); }
    static bool isChecked(const QString &option)
    {
        return ui::control<QRadioButton>(Drill, option)->isChecked();
    }
    // Feed per minute, cutting time and standard time as shown.
    static QStringList results() { return {text("txtDrill(3)"), text("txtDrill(5)"), text("Label1")}; }
};

TEST_F(DrillWindow, OpensWithEmptyBoxesAndBlindHoles)
{
    EXPECT_EQ(ui::window(Drill)->windowTitle(), "Standard Data [Drill Press Work]");
    const std::pair<QString, QString> shown[] = {
        {"txtDrill(0)", ""},
        {"txtDrill(5)", ""},
        {"txtDrill(6)", "0"},
        {"Label1", ""},
        {"txtLead", ""},
        {"LblDrill(0)", "Diameter of Drill (   )"},
        {"Label2(0)", "d"},
        {"LblUnits(0)", "inches"},
        {"LblDrill(3)", "Feed in inches per minute (      )"},
        {"Label2(3)", "Fm"},
        {"LblUnits(3)", "inches/min"},
        {"LblDrill(6)", "Total Allowance (optional)"},
        {"LblUnits(6)", "%"},
        {"LblDrill(7)", "Standard Time for Drilling Work "},
        {"LblUnits(7)", "minutes"},
        {"LblDrill(8)", "Lead of Drill (  )"},
        {"Label2(8)", "l"},
        {"optOType(0)", "Drilling Blind Holes"},
        {"optOType(1)", "Penetration (Drilling through)"},
    };
    for (const auto &[control, expected] : shown) EXPECT_EQ(text(control), expected) << control.toStdString();
    EXPECT_TRUE(isChecked("optOType(0)"));
    EXPECT_FALSE(leadShown());
}

TEST_F(DrillWindow, EachBoxLeftComputesTheNextGroupOnly)
{
    const EntryStep steps[] = {
        // results: Fm, T, ST
        {"txtDrill(0)", "1", {"", "", ""}},
        {"txtDrill(1)", ".01", {"", "", ""}},
        {"txtDrill(2)", "100", {" 3.82", "", ""}},
        {"txtDrill(4)", "2", {" 3.82", " .524", " .524"}},
        {"txtDrill(6)", "15", {" 3.82", " .524", " .603"}},
        // Computed boxes may be overtyped.
        {"txtDrill(3)", "4", {"4", " .5", " .575"}},
        {"txtDrill(5)", "1", {"4", "1", " 1.15"}},
        // A new diameter gives a new feed; the time waits for its own boxes.
        {"txtDrill(0)", "2", {" 1.91", "1", " 1.15"}},
        {"txtDrill(4)", "0", {" 1.91", "0", ""}},
        {"txtDrill(1)", "abc", {"", "0", ""}},
        {"txtDrill(1)", ".01x", {" 1.91", "0", ""}},
    };
    for (const EntryStep &s : steps) {
        SCOPED_TRACE((s.box + " " + s.typed).toStdString());
        enter(s.box, s.typed);
        EXPECT_EQ(results(), s.results);
    }
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(DrillWindow, TheLeadCountsOnlyWhileDrillingThrough)
{
    enter("txtDrill(0)", "1");
    enter("txtDrill(1)", ".01");
    enter("txtDrill(2)", "100");
    enter("txtDrill(4)", "2");
    ui::click(Drill, "optOType(1)");
    EXPECT_TRUE(leadShown());
    enter("txtLead", ".5");
    EXPECT_EQ(text("txtDrill(5)"), " .524");  // the lead's box computes nothing
    passThrough(Drill, "txtDrill(4)");
    EXPECT_EQ(text("txtDrill(5)"), " .654");  // from 2.5 inches

    ui::click(Drill, "optOType(0)");
    EXPECT_FALSE(leadShown());
    EXPECT_EQ(text("txtLead"), ".5");
    passThrough(Drill, "txtDrill(4)");
    EXPECT_EQ(text("txtDrill(5)"), " .524");

    // Drilling through again, the lead its box shows counts at once.
    ui::click(Drill, "optOType(1)");
    passThrough(Drill, "txtDrill(4)");
    EXPECT_EQ(text("txtDrill(5)"), " .654");
}

TEST_F(DrillWindow, AnOverflowIsRefusedAndChangesNothing)
{
    enter("txtDrill(0)", "1e-300");
    enter("txtDrill(1)", ".01");
    enter("txtDrill(2)", "100");
    EXPECT_EQ(text("txtDrill(3)"), " 3.82E+300");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    enter("txtDrill(1)", "1e300");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "The values are too large to calculate !!!");
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(text("txtDrill(3)"), " 3.82E+300");

    // A number beyond any range counts as the largest there is.
    fakeMessages().shown.clear();
    enter("txtDrill(6)", "1e999");
    enter("txtDrill(5)", "1");
    EXPECT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(text("Label1"), "");
}

// A standard time of thirteen digits takes the room between the result's
// caption and its unit and shows whole.
TEST_F(DrillWindow, AHugeStandardTimeShowsWhole)
{
    enter("txtDrill(5)", "12345678");
    enter("txtDrill(6)", "12345678");
    auto *result = ui::control<QLabel>(Drill, QStringLiteral("Label1"));
    EXPECT_EQ(result->text(), " 1524169998474.84");
    EXPECT_EQ(result->toolTip(), "");
    auto *unit = ui::control<QLabel>(Drill, QStringLiteral("LblUnits(7)"));
    EXPECT_LT(result->geometry().right(), unit->geometry().left());
    expectFits(ui::window(Drill));
}

TEST_F(DrillWindow, HelpShowsTheStandardDataHelp)
{
    ui::choose(Drill, "mnuHlp");
    EXPECT_EQ(ui::menuItem(Drill, "mnuHlp")->text(), "&Help");
    EXPECT_TRUE(ui::isShown("frmhlpStdd"));
    EXPECT_TRUE(ui::isShown(Drill));
}

}  // namespace
