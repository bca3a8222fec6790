// The heat-stress window: opening, the WBGT buttons, the recommendation in
// the unit in effect, "Clear" and the way back.
#include <QGroupBox>
#include <QLineEdit>

#include "common/controls.h"
#include "environment_windows.h"

namespace {

// Drives the heat-stress window through its temperature boxes, its two unit lists and its buttons,
// reading the result from the recommendation label.
class HeatStressWindow : public EnvironmentWindow {
protected:
    static inline const QString Tool = QStringLiteral("frmHeatStress");
    // After loading and after Clear, the message names Fahrenheit, the unit that holds while no
    // unit is picked.
    static inline const QString Cleared = QStringLiteral(
        "Temperature unit is Fahrenheit.\r\nAcronym definitions will appear as you move mouse over labels.");

    // The three readings are typed in the order natural wet bulb, globe, dry bulb.
    static void readings(const QString &nwb, const QString &gt, const QString &db)
    {
        ui::typeInto(Tool, "txtNWB", nwb);
        ui::typeInto(Tool, "txtGT", gt);
        ui::typeInto(Tool, "txtDB", db);
    }
    // A rateUnit of -1 leaves the rate's unit list as it is, which lets a test leave it unpicked.
    static void recommend(const QString &rate, int rateUnit)
    {
        ui::typeInto(Tool, "txtMetabolic", rate);
        if (rateUnit >= 0) pick(Tool, "cmbUnit", rateUnit);
        ui::click(Tool, "cmdShowRec");
    }
    static QString message() { return ui::text(Tool, "lblRecomHeat"); }
    // In the load state every box and the WBGT label are blank and the message is black. Both unit
    // lists have no pick and show the "unit" placeholder.
    static void expectLoadState()
    {
        EXPECT_EQ(message(), Cleared);
        EXPECT_EQ(colourOf(Tool, "lblRecomHeat"), Black);
        for (const char *box : {"txtNWB", "txtGT", "txtDB", "lblWBGT", "txtMetabolic"})
            EXPECT_EQ(ui::text(Tool, box), "") << box;
        for (const char *list : {"Combo1", "cmbUnit"}) {
            EXPECT_EQ(control<QComboBox>(Tool, list)->currentIndex(), -1) << list;
            EXPECT_EQ(control<QComboBox>(Tool, list)->placeholderText(), "unit") << list;
        }
    }
};

TEST_F(HeatStressWindow, OpensInTheLoadState)
{
    open(Tool);
    ASSERT_TRUE(ui::isShown(Tool));
    EXPECT_EQ(ui::window(Tool)->windowTitle(), "Environmental Design - Heat Stress");
    EXPECT_FALSE(ui::isShown(Main));
    // Opening this window hides the main menu but leaves it enabled.
    EXPECT_TRUE(ui::isEnabled(Main));
    expectLoadState();
    EXPECT_EQ(control<QGroupBox>(Tool, "fraWBGT")->title(), "WBGT Calculation");
    EXPECT_EQ(entries(Tool, "Combo1"), (QStringList{"°F", "°C"}));
    EXPECT_EQ(entries(Tool, "cmbUnit"), (QStringList{"kcal/h", "Btu/h", "Watts"}));
    EXPECT_EQ(ui::text(Tool, "lblMeta"), "Metabolic Heat  is");
    EXPECT_EQ(control(Tool, "txtNWB")->toolTip(), "Natural Wet Bulb Temperature");
    EXPECT_EQ(control(Tool, "lblWBGT")->toolTip(), "Wet Bulb Globe Temperature");
    EXPECT_EQ(control(Tool, "lblMeta")->toolTip(), "1-hour time-weighted average");
    // The rate box and its unit follow the label's text.
    QWidget *label = control(Tool, "lblMeta");
    QWidget *rate = control(Tool, "txtMetabolic");
    // The rate box and its unit list are placed after the label's width, each 150 twips from the
    // control before it.
    EXPECT_EQ(rate->x(), label->x() + label->width() + twips(150));
    EXPECT_EQ(control(Tool, "cmbUnit")->x(), rate->x() + rate->width() + twips(150));
    EXPECT_EQ(ui::text(Tool, "cmdIndoor"), "Indoors or Outdoors with No Solar Load");
    EXPECT_EQ(ui::text(Tool, "cmdOutdoors"), "Outdoors with Solar Load");
    EXPECT_EQ(ui::text(Tool, "cmdShowRec"), "Recommended Heat Stress Levels");
    EXPECT_EQ(ui::text(Tool, "cmdExit"), "Exit");
}

TEST_F(HeatStressWindow, WbgtButtonsUseTheirFormulaAndTheUnitInEffect)
{
    struct Case {
        QString nwb, gt, db;
        int unit;  // -1: none picked
        QString button;
        QString wbgt;
    };
    // Indoors is 0.7 × NWB + 0.3 × GT: 56 + 27 = 83. Outdoors is 0.7 × NWB + 0.2 × GT + 0.1 × DB:
    // 56 + 20 + 9 = 85. The same readings indoors give 56 + 30 = 86. In Celsius, 19.6 + 10.401
    // gives 30.0. Blank readings give 0.0.
    const Case cases[] = {
        {"80", "90", "", -1, "cmdIndoor", "83.0 °F"},   {"80", "100", "90", -1, "cmdOutdoors", "85.0 °F"},
        {"80", "100", "90", 0, "cmdIndoor", "86.0 °F"}, {"28", "34.67", "", 1, "cmdIndoor", "30.0 °C"},
        {"", "", "", 1, "cmdOutdoors", "0.0 °C"},
    };
    open(Tool);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wbgt.toStdString());
        // Clear before each case brings back Fahrenheit, so a case with no pick reads °F.
        ui::click(Tool, "cmdClear");
        readings(c.nwb, c.gt, c.db);
        if (c.unit >= 0) pick(Tool, "Combo1", c.unit);
        ui::click(Tool, c.button);
        EXPECT_EQ(ui::text(Tool, "lblWBGT"), c.wbgt);
        // Computing the WBGT leaves the message at its cleared text.
        EXPECT_EQ(message(), Cleared);
    }
}

TEST_F(HeatStressWindow, RecommendationFromTheWbgtAndTheRate)
{
    open(Tool);
    readings("85", "85", "");
    ui::click(Tool, "cmdIndoor");
    ASSERT_EQ(ui::text(Tool, "lblWBGT"), "85.0 °F");

    recommend("300", 0);
    EXPECT_EQ(
        message(),
        "The recommended allowance is  263%. Recommended Work-Rest cycle for unacclimatized workers under "
        "the current heat stress level is  16 -  44 minutes.");
    EXPECT_EQ(colourOf(Tool, "lblRecomHeat"), Blue);

    // 1200 Btu/h is about 302 kcal/h, close to 300, so the work-rest range matches the kcal/h
    // case.
    recommend("1200", 1);
    EXPECT_TRUE(message().endsWith(" 16 -  44 minutes.")) << message().toStdString();

    recommend("50", 0);
    EXPECT_EQ(message(), "No break required under the current heat stress level");
    EXPECT_EQ(colourOf(Tool, "lblRecomHeat"), Green);

    // A blank rate gives a red message and no message box. The WBGT already shown stays.
    recommend("", 0);
    EXPECT_EQ(
        message(),
        "Metabolic expenditure level is not entered.\r\nEnter the Metabolic Heat Level and select the unit.");
    EXPECT_EQ(colourOf(Tool, "lblRecomHeat"), Red);
    EXPECT_EQ(ui::text(Tool, "lblWBGT"), "85.0 °F");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(HeatStressWindow, CelsiusCountsWhenTheRecommendationIsAskedFor)
{
    open(Tool);
    pick(Tool, "Combo1", 1);
    readings("28", "34.67", "");
    ui::click(Tool, "cmdIndoor");
    ASSERT_EQ(ui::text(Tool, "lblWBGT"), "30.0 °C");
    recommend("300", 0);
    // 30 °C is 86 °F, one degree above the 85 °F case, and it raises the allowance from 263% to
    // 433%.
    EXPECT_TRUE(message().startsWith("The recommended allowance is  433%.")) << message().toStdString();

    // The label keeps "°C", but Fahrenheit is in effect now: 30 °F.
    pick(Tool, "Combo1", 0);
    // The recommendation reads the number in the WBGT label with the unit now picked, so 30 counts
    // as 30 °F.
    ui::click(Tool, "cmdShowRec");
    EXPECT_EQ(message(), "No break required under the current heat stress level");
    EXPECT_EQ(ui::text(Tool, "lblWBGT"), "30.0 °C");
}

TEST_F(HeatStressWindow, AsksForTheWbgtAndTheUnitFirst)
{
    open(Tool);
    // With no WBGT in either unit, the red request appears and the typed rate is kept.
    for (int unit : {0, 1}) {
        pick(Tool, "Combo1", unit);
        recommend("300", 0);
        EXPECT_EQ(message(), "WBGT is not calculated.\r\nCalculate WBGT first!");
        EXPECT_EQ(colourOf(Tool, "lblRecomHeat"), Red);
        EXPECT_EQ(ui::text(Tool, "txtMetabolic"), "300");
    }

    ui::click(Tool, "cmdClear");
    readings("80", "90", "");
    ui::click(Tool, "cmdIndoor");
    // With the rate's unit left unpicked, the message asks for the unit.
    recommend("300", -1);
    EXPECT_EQ(message(),
              "Metabolic heat unit is not selected.\r\nEnter the Metabolic Heat Level and select the unit.");
    EXPECT_EQ(colourOf(Tool, "lblRecomHeat"), Red);
}

TEST_F(HeatStressWindow, ReadingsBeyondAnyTemperatureChangeNothing)
{
    open(Tool);
    readings("80", "90", "");
    ui::click(Tool, "cmdIndoor");
    // A reading out of range leaves the last WBGT and shows a red message. An out-of-range dry
    // bulb outdoors likewise changes nothing.
    ui::typeInto(Tool, "txtNWB", "1e39");
    ui::click(Tool, "cmdIndoor");
    EXPECT_EQ(ui::text(Tool, "lblWBGT"), "83.0 °F");
    EXPECT_EQ(message(), "WBGT cannot be calculated from these readings.\r\nCheck the temperatures!");
    EXPECT_EQ(colourOf(Tool, "lblRecomHeat"), Red);
    ui::typeInto(Tool, "txtDB", "-1e300");
    ui::click(Tool, "cmdOutdoors");
    EXPECT_EQ(ui::text(Tool, "lblWBGT"), "83.0 °F");
}

TEST_F(HeatStressWindow, ClearReturnsToTheLoadStateAndFahrenheit)
{
    open(Tool);
    pick(Tool, "Combo1", 1);
    readings("28", "34.67", "1");
    ui::click(Tool, "cmdIndoor");
    // Unit 2 picks Watts, so Clear must also reset the rate's unit list.
    recommend("300", 2);
    ui::click(Tool, "cmdClear");
    expectLoadState();
    readings("80", "90", "");
    ui::click(Tool, "cmdIndoor");
    // After Clear the same readings give °F, even though Celsius was picked before.
    EXPECT_EQ(ui::text(Tool, "lblWBGT"), "83.0 °F");
}

TEST_F(HeatStressWindow, ExitShowsTheMainMenuWithoutEnablingIt)
{
    for (const char *way : {"button", "close box"}) {
        SCOPED_TRACE(way);
        open(Tool);
        readings("80", "90", "");
        ui::click(Tool, "cmdIndoor");
        // The main menu is disabled first, to show that leaving this window does not enable it.
        forms::setEnabled(Main, false);
        if (QString(way) == "button")
            ui::click(Tool, "cmdExit");
        else
            ui::window(Tool)->close();
        ui::settle();
        // Both ways unload the window rather than only hide it.
        EXPECT_FALSE(forms::isLoaded(Tool));
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_FALSE(ui::isEnabled(Main));
        forms::setEnabled(Main, true);

        // Reopening starts from the load state, and the window is unloaded again for the next
        // pass.
        open(Tool);
        expectLoadState();
        forms::unload(Tool);
    }
}

}  // namespace
