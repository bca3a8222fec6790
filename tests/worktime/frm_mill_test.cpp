// The milling window: its fresh state, the chain from cutter speed to
// standard time, and the number of teeth from the chip thickness.
#include <QLabel>

#include "standard_data_fixture.h"

namespace {

// The window's object name. Every helper uses it to find the window and its controls.
const QString Mill = QStringLiteral("frmMill");

// Opens the milling window afresh before each test, after StandardDataTest's setup. enter and text
// are bound to this window.
class MillWindow : public StandardDataTest {
protected:
    void SetUp() override
    {
        StandardDataTest::SetUp();
        open(Mill);
    }
    static void enter(const QString &box, const QString &typed) { StandardDataTest::enter(Mill, box, typed); }
    static QString text(const QString &control) { return ui::text(Mill, control); }
    // Nr, teeth, Fm, T and ST as shown.
    static QStringList results()
    {
        // The order matches the results column of each EntryStep below: Nr, teeth, Fm, T, ST.
        return {text("txtMilling(2)"), text("txtMilling(4)"), text("txtMilling(6)"), text("txtMilling(7)"),
                text("Label1")};
    }
};

TEST_F(MillWindow, OpensWithEmptyBoxes)
{
    EXPECT_EQ(ui::window(Mill)->windowTitle(), "Standard Data [Milling Work]");
    const std::pair<QString, QString> shown[] = {
        {"txtMilling(0)", ""},
        {"txtMilling(7)", ""},
        {"txtMilling(8)", "0"},
        {"txtChip", "0"},
        {"Label1", ""},
        {"LblMilling(2)", "Cutter Speed in RPM (     )"},
        {"LblUnits(2)", "revolution/min (RPM)"},
        {"LblMilling(4)", "Number of Cutter Teeth (     )"},
        {"Label2(4)", "n<sub>t</sub>"},
        {"LblMilling(6)", "Feed of Work into the Cutter (      )"},
        {"LblMilling(9)", "Chip Thickness (    )"},
        {"Label2(9)", "F<sub>t</sub>"},
        {"LblUnits(9)", "inches"},
        {"LblMilling(10)", "Standard Time for Milling Work "},
    };
    for (const auto &[control, expected] : shown) EXPECT_EQ(text(control), expected) << control.toStdString();
    EXPECT_EQ(ui::control<QLineEdit>(Mill, "txtChip")->toolTip(), "for calculating number of cutter teeth");
    // The teeth box has no unit label, so looking one up yields null.
    EXPECT_EQ(ui::control<QLabel>(Mill, "LblUnits(4)"), nullptr);
}

TEST_F(MillWindow, EachBoxLeftComputesTheNextGroupOnly)
{
    // Each step types into one box and leaves it, and only the group that box feeds is recomputed.
    // Fm = .005 x 6 x 95.5 = 2.865, T = 3 / 2.865 = 1.047, and with a 10% allowance ST = 1.152. A
    // typed T of 2 gives 2.2.
    const EntryStep steps[] = {
        // results: Nr, n, Fm, T, ST
        {"txtMilling(3)", "", {"", "", "0", "", ""}},
        {"txtMilling(0)", "4", {"", "", "0", "", ""}},
        {"txtMilling(1)", "100", {" 95.5", "", "0", "", ""}},
        {"txtMilling(3)", ".005", {" 95.5", "", "0", "", ""}},
        {"txtMilling(4)", "6", {" 95.5", "6", " 2.865", "", ""}},
        {"txtMilling(5)", "3", {" 95.5", "6", " 2.865", " 1.047", " 1.047"}},
        {"txtMilling(8)", "10", {" 95.5", "6", " 2.865", " 1.047", " 1.152"}},
        // The length box gives the standard time with the allowance.
        {"txtMilling(5)", "3", {" 95.5", "6", " 2.865", " 1.047", " 1.152"}},
        {"txtMilling(7)", "2", {" 95.5", "6", " 2.865", "2", " 2.2"}},
        {"txtMilling(5)", "0", {" 95.5", "6", " 2.865", "2", ""}},
        {"txtMilling(0)", "", {"", "6", " 2.865", "2", ""}},
    };
    for (const EntryStep &s : steps) {
        SCOPED_TRACE((s.box + " '" + s.typed + "'").toStdString());
        enter(s.box, s.typed);
        EXPECT_EQ(results(), s.results);
    }
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(MillWindow, ChipThicknessGivesTheTeethOrAWarning)
{
    // Teeth = Fm / (Nr x Ft) = 10.5 / (200 x .01) = 5.25, which shows as 6.
    enter("txtMilling(2)", "200");
    enter("txtMilling(6)", "10.5");
    enter("txtChip", ".01");
    EXPECT_EQ(text("txtMilling(4)"), " 6");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // A zero, empty or negative chip thickness gives one warning with an OK button and leaves the
    // teeth box at 6.
    const QString cases[] = {"0", "", "-.01"};
    for (const QString &chip : cases) {
        SCOPED_TRACE(chip.toStdString());
        fakeMessages().shown.clear();
        enter("txtChip", chip);
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        EXPECT_EQ(fakeMessages().shown[0].text,
                  "If you want to calculate Number of cutter teeth, Ft, Fm, and Nr should be known !!!");
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(text("txtMilling(4)"), " 6");
    }

    fakeMessages().shown.clear();
    // 1e300 / (1e-300 x 1e-300) is beyond double range, so the too-large message shows and the
    // teeth box keeps 6.
    enter("txtMilling(2)", "1e-300");
    enter("txtMilling(6)", "1e300");
    enter("txtChip", "1e-300");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "The values are too large to calculate !!!");
    EXPECT_EQ(text("txtMilling(4)"), " 6");
}

}  // namespace
