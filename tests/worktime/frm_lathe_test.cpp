// The lathe window: its fresh state and the chain from feed to standard time.
#include <QLabel>

#include "standard_data_fixture.h"

namespace {

const QString Lathe = QStringLiteral("frmLathe");

class LatheWindow : public StandardDataTest {
protected:
    void SetUp() override
    {
        StandardDataTest::SetUp();
        open(Lathe);
    }
    static void enter(const QString &box, const QString &typed)
    {
        StandardDataTest::enter(Lathe, box, typed);
    }
    static QString text(const QString &control) { return ui::text(Lathe, control); }
    static QStringList results() { return {text("txtLathe(3)"), text("txtLathe(5)"), text("Label1")}; }
};

TEST_F(LatheWindow, OpensWithEmptyBoxes)
{
    EXPECT_EQ(ui::window(Lathe)->windowTitle(), "Standard Data [Lathe Work]");
    const std::pair<QString, QString> shown[] = {
        {"txtLathe(0)", ""},
        {"txtLathe(5)", ""},
        {"txtLathe(6)", "0"},
        {"Label1", ""},
        {"LblLathe(0)", "Diameter of Work (   )"},
        {"LblLathe(2)", "Speed (     )"},
        {"Label2(2)", "Sf"},
        {"LblUnits(2)", "ft/min"},
        {"LblLathe(4)", "Total Length of cut (   )"},
        {"LblLathe(7)", "Standard Time for Lathe Work"},
        {"LblUnits(7)", "minutes"},
    };
    for (const auto &[control, expected] : shown) EXPECT_EQ(text(control), expected) << control.toStdString();
}

TEST_F(LatheWindow, EachBoxLeftComputesTheNextGroupOnly)
{
    const EntryStep steps[] = {
        // results: Fm, T, ST
        // With every box empty, leaving the diameter or the length shows nothing.
        {"txtLathe(0)", "", {"", "", ""}},
        {"txtLathe(4)", "", {"", "0", ""}},
        {"txtLathe(0)", "1", {"", "0", ""}},
        {"txtLathe(1)", ".01", {"", "0", ""}},
        {"txtLathe(2)", "100", {" 3.82", "0", ""}},
        {"txtLathe(4)", "2", {" 3.82", " .524", " .524"}},
        {"txtLathe(6)", "15", {" 3.82", " .524", " .603"}},
        // The same standard time from the length box.
        {"txtLathe(4)", "2", {" 3.82", " .524", " .603"}},
        // An overtyped time gives its standard time at once.
        {"txtLathe(5)", "2", {" 3.82", "2", " 2.3"}},
        {"txtLathe(3)", "0", {"0", "0", ""}},
        {"txtLathe(6)", "10", {"0", "0", ""}},
    };
    for (const EntryStep &s : steps) {
        SCOPED_TRACE((s.box + " '" + s.typed + "'").toStdString());
        enter(s.box, s.typed);
        EXPECT_EQ(results(), s.results);
    }
}

}  // namespace
