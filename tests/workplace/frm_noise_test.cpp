// The noise window: opening from the main menu, the two calculations as a
// user types and clicks them, and the way back.
#include <QGroupBox>
#include <QLineEdit>

#include "environment_windows.h"
#include "support/fit_check.h"

namespace {

class NoiseWindow : public EnvironmentWindow {
protected:
    static inline const QString Tool = QStringLiteral("frmNoise");
    // The panel shows this text before any calculation and again after a reopen.
    static inline const QString StartText = QStringLiteral(
        "Enter noise exposure data before calculating the OSHA noise dose or TWA sound level.");

    // Types level and time of the rows from the first on.
    static void typeRows(const QList<QPair<QString, QString>> &rows)
    {
        // Row r fills txtSLevel(r) and txtDuration(r). Rows past the list stay as the window left
        // them, which is blank on a fresh open.
        for (int r = 0; r < rows.size(); ++r) {
            ui::typeInto(Tool, QStringLiteral("txtSLevel(%1)").arg(r), rows[r].first);
            ui::typeInto(Tool, QStringLiteral("txtDuration(%1)").arg(r), rows[r].second);
        }
    }
    static QString panel() { return ui::text(Tool, "lblMsgPanel"); }
};

TEST_F(NoiseWindow, OpensWithEmptyRowsAndTheMainMenuHiddenButEnabled)
{
    open(Tool);
    ASSERT_TRUE(ui::isShown(Tool));
    EXPECT_EQ(ui::window(Tool)->windowTitle(), "Noise Dose Calculation");
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));
    EXPECT_EQ(control<QGroupBox>(Tool, "fraNoiseLevel")->title(), "Noise Exposure Data (up to 8) ");
    // Rows are numbered 1 to 8 in their labels. The missing txtSLevel(8) checked after the loop
    // marks the upper bound of eight rows.
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(ui::text(Tool, QStringLiteral("Label1(%1)").arg(r)), QString::number(r + 1));
        EXPECT_EQ(ui::text(Tool, QStringLiteral("txtSLevel(%1)").arg(r)), "");
        EXPECT_EQ(ui::text(Tool, QStringLiteral("txtDuration(%1)").arg(r)), "");
    }
    EXPECT_EQ(ui::window(Tool)->findChild<QLineEdit *>("txtSLevel(8)"), nullptr);
    EXPECT_EQ(panel(), StartText);
    // Plain black is the panel's colour before any result; results turn it green or red.
    EXPECT_EQ(colourOf(Tool, "lblMsgPanel"), QColor(0, 0, 0));
    EXPECT_EQ(ui::text(Tool, "cmdNoiseDose"), "Calculate OSHA Noise Dose");
    EXPECT_EQ(ui::text(Tool, "Command1"), "Calculate TWA Sound Level");
    EXPECT_EQ(ui::text(Tool, "cmdExit"), "Go Back to Main");
}

TEST_F(NoiseWindow, ButtonsJudgeTheTypedDay)
{
    struct Case {
        QList<QPair<QString, QString>> rows;
        QString button;
        QString text;
        QColor colour;
    };
    // 95 dB allows 4 hours, so 4 hours is exactly 100.0. That dose still counts as green, while
    // its TWA of 90.0 dB is red, as only below 90 passes. 100 dB for 2 h plus 90 dB for 4 h is 2/2
    // + 4/8 = 150 %. A blank first row gives the dose no data, a negative time gives the TWA none,
    // and 1e6 dB is out of range.
    const Case cases[] = {
        {{{"95", "4"}},
         "cmdNoiseDose",
         "The total OSHA noise dose level is 100.0\r\n\r\nThe current OSHA noise dose level is below 100.",
         Green},
        {{{"95", "4"}},
         "Command1",
         "The converted noise dose to TWA sound level is 90.0 dB.\r\n\r\nReduce the current noise level to "
         "below "
         "90 dB.",
         Red},
        {{{"100", "2"}, {"90", "4"}},
         "cmdNoiseDose",
         "The total OSHA noise dose level is 150.0\r\n\r\nReduce the OSHA noise dose level to below 100.",
         Red},
        {{{"85", "8"}},
         "Command1",
         "The converted noise dose to TWA sound level is 85.0 dB.\r\n\r\nThe current TWA level is below 90 "
         "dB.",
         Green},
        {{{"", ""}, {"95", "4"}}, "cmdNoiseDose", "No Data Entry Found!\r\nCheck Your Data!", Red},
        {{{"95", "-2"}}, "Command1", "No Data Entry Found!\r\nCheck Your Data!", Red},
        {{{"1e6", "1"}}, "cmdNoiseDose", "The noise data are out of range!\r\nCheck Your Data!", Red},
    };
    // Each case opens and unloads its own window, and none may raise a message box.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        open(Tool);
        typeRows(c.rows);
        ui::click(Tool, c.button);
        EXPECT_EQ(panel(), c.text);
        EXPECT_EQ(colourOf(Tool, "lblMsgPanel"), c.colour);
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        forms::unload(Tool);
    }
}

// A dose shows whole in the panel, its figure on a line of its own where it
// must; from 10^15 % on, a double no longer writes the figure exactly and the
// panel says the data are out of range instead.
TEST_F(NoiseWindow, ADoseShowsWholeOrAsOutOfRange)
{
    const QString OutOfRange = QStringLiteral("The noise data are out of range!\r\nCheck Your Data!");
    const struct {
        const char *level;
        const char *hours;
        QString text;
    } cases[] = {
        {"200", "8",
         "The total OSHA noise dose level is 419430400.0\r\n\r\nReduce the OSHA noise dose level to below 100."},
        {"90", "79999999999992",
         "The total OSHA noise dose level is 999999999999900.0\r\n\r\nReduce the OSHA noise dose level to below "
         "100."},
        {"90", "80000000000000", OutOfRange},
        {"1000", "0.5", OutOfRange},
        {"5000", "1", OutOfRange},
    };
    // At 90 dB 8 hours are allowed. So 79999999999992 hours is 9999999999999 times that,
    // 999999999999900 %. 80000000000000 hours is exactly 10^15 % and is refused, as are the far
    // larger doses of 1000 dB and 5000 dB.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.level) + " dB for " + c.hours + " hours");
        open(Tool);
        typeRows({{c.level, c.hours}});
        ui::click(Tool, "cmdNoiseDose");
        EXPECT_EQ(panel().toStdString(), c.text.toStdString());
        EXPECT_EQ(colourOf(Tool, "lblMsgPanel"), Red);
        // Even the longest figure must leave fitProblems nothing to report for the window.
        EXPECT_EQ(fitProblems(ui::window(Tool)), QStringList{});
        forms::unload(Tool);
    }
}

// Data the dose refuses, the TWA button refuses with the same message;
// the largest dose the panel writes whole still has its TWA level.
TEST_F(NoiseWindow, TheTwaRefusesWhatTheDoseRefuses)
{
    const QString OutOfRange = QStringLiteral("The noise data are out of range!\r\nCheck Your Data!");
    const struct {
        const char *level;
        const char *hours;
        QString text;
    } cases[] = {
        {"90", "79999999999992",
         "The converted noise dose to TWA sound level is 305.9 dB.\r\n\r\nReduce the current noise level to "
         "below 90 dB."},
        {"90", "80000000000000", OutOfRange},
        {"1000", "0.5", OutOfRange},
        {"5000", "1", OutOfRange},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.level) + " dB for " + c.hours + " hours");
        open(Tool);
        // The 305.9 dB belongs to the 999999999999900 % dose, so the TWA button answers exactly
        // where the dose button does.
        typeRows({{c.level, c.hours}});
        ui::click(Tool, "Command1");
        EXPECT_EQ(panel().toStdString(), c.text.toStdString());
        EXPECT_EQ(colourOf(Tool, "lblMsgPanel"), Red);
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        forms::unload(Tool);
    }
}

TEST_F(NoiseWindow, EachCalculationStartsAfreshAndKeepsTheRows)
{
    open(Tool);
    typeRows({{"100", "2"}, {"90", "4"}});
    // A second click must show 92.9 again rather than anything built on the first run.
    ui::click(Tool, "Command1");
    ui::click(Tool, "Command1");
    EXPECT_TRUE(panel().contains(" 92.9 dB.")) << panel().toStdString();
    // With row 1's time cleared, the dose button reports no data, since only row 1 decides that.
    // The TWA button still weighs row 2: 90 dB for 4 hours is 50 %, giving 85.0 dB in green.
    ui::typeInto(Tool, "txtDuration(0)", "");
    ui::click(Tool, "cmdNoiseDose");
    EXPECT_EQ(panel(), "No Data Entry Found!\r\nCheck Your Data!");
    ui::click(Tool, "Command1");
    EXPECT_TRUE(panel().contains(" 85.0 dB.")) << panel().toStdString();
    EXPECT_EQ(colourOf(Tool, "lblMsgPanel"), Green);
    // Calculating leaves the typed boxes as they were.
    EXPECT_EQ(ui::text(Tool, "txtSLevel(0)"), "100");
}

TEST_F(NoiseWindow, GoingBackShowsTheMainMenuWithoutEnablingIt)
{
    // Both ways back must behave alike.
    for (const char *way : {"button", "close box"}) {
        SCOPED_TRACE(way);
        open(Tool);
        typeRows({{"95", "4"}});
        ui::click(Tool, "cmdNoiseDose");
        // The main menu's enabled state is the main menu's own business.
        forms::setEnabled(Main, false);
        if (QString(way) == "button")
            ui::click(Tool, "cmdExit");
        else
            ui::window(Tool)->close();
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(Tool));
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_FALSE(ui::isEnabled(Main));
        // Restores the enabled main menu the next pass starts from.
        forms::setEnabled(Main, true);

        open(Tool);
        // After going back, a reopen shows empty rows and the starting panel text.
        EXPECT_EQ(ui::text(Tool, "txtSLevel(0)"), "");
        EXPECT_EQ(panel(), StartText);
        forms::unload(Tool);
    }
}

}  // namespace
