// Heat stress: the WBGT of the two formulas, the allowance and work-rest
// cycle across the formulas' ranges, and the texts that ask for input.
#include <gtest/gtest.h>

#include "workplace/core/heat_stress_allowance.h"

namespace {

// Builds the blue cycle text. Each figure is passed with the leading blank the window writes
// numbers with, as in " 16".
EnvironmentMessage cycle(const char *allowance, const char *work, const char *rest)
{
    return {
        QStringLiteral("The recommended allowance is ") + allowance +
            "%. Recommended Work-Rest cycle for unacclimatized workers under the current heat stress level "
            "is " +
            work + " - " + rest + " minutes.",
        MessageTone::Blue};
}

// The fixed answers for no cycle or missing input, each with its tone.
const EnvironmentMessage NoBreak{"No break required under the current heat stress level", MessageTone::Green};
const EnvironmentMessage Excessive{
    "The current heat stress level is excessive. One can only work for a few minutes per hour.",
    MessageTone::Red};
const EnvironmentMessage NoWbgt{"WBGT is not calculated.\r\nCalculate WBGT first!", MessageTone::Red};
const EnvironmentMessage NoRate{
    "Metabolic expenditure level is not entered.\r\nEnter the Metabolic Heat Level and select the unit.",
    MessageTone::Red};
const EnvironmentMessage NoRateUnit{
    "Metabolic heat unit is not selected.\r\nEnter the Metabolic Heat Level and select the unit.",
    MessageTone::Red};

TEST(HeatStressAllowance, WbgtIndoorsAndOutdoors)
{
    // Indoors 0.7 × 80 + 0.3 × 90 = 83.0. Outdoors 0.7 × 80 + 0.2 × 100 + 0.1 × 90 = 85.0. 28 and
    // 34.67 in Celsius give 19.6 + 10.4 = 30.0. Empty or non-numeric text weighs as 0.
    EXPECT_EQ(heatStress::wbgtText(*heatStress::indoorWbgt("80", "90"), heatStress::Fahrenheit), "83.0 °F");
    EXPECT_EQ(heatStress::wbgtText(*heatStress::outdoorWbgt("80", "100", "90"), heatStress::Fahrenheit),
              "85.0 °F");
    EXPECT_EQ(heatStress::wbgtText(*heatStress::indoorWbgt("28", "34.67"), heatStress::Celsius), "30.0 °C");
    EXPECT_EQ(heatStress::wbgtText(*heatStress::indoorWbgt("", "abc"), heatStress::Fahrenheit), "0.0 °F");
    EXPECT_EQ(heatStress::wbgtText(*heatStress::indoorWbgt("-10", "-10"), heatStress::Celsius), "-10.0 °C");
    // Beyond the single range the WBGT has no value.
    EXPECT_FALSE(heatStress::indoorWbgt("1e39", "0").has_value());
    EXPECT_FALSE(heatStress::outdoorWbgt("0", "0", "1e300").has_value());
    // A unit index the list does not hold (the list's "nothing chosen" -1,
    // or one past its end) is never looked up: it reads as Fahrenheit.
    for (int unit : {-1, 2, 1000}) EXPECT_EQ(heatStress::wbgtText(83.0f, unit), "83.0 °F") << unit;
}

TEST(HeatStressAllowance, RecommendsAWorkRestCycle)
{
    struct Case {
        const char *name;
        QString wbgt;
        int temperatureUnit;
        QString rate;
        int rateUnit;
        EnvironmentMessage expected;
    };
    // Rate units index kcal/h, Btu/h and watts, so 1200 Btu/h and 348 W both act as 300 kcal/h and
    // give 263 %. Temperature index 1 turns 30 °C into 86 °F, while index 0 reads the same 30 as
    // °F and needs no break. A 0 rate counts as missing and is reported before a missing unit.
    // Overflowing rates end as excessive, and a far-below WBGT ends as no break.
    const Case cases[] = {
        {"85 °F, 300 kcal/h", "85.0 °F", 0, "300", 0, cycle(" 263", " 16", " 44")},
        {"80 °F, 300 kcal/h", "80.0 °F", 0, "300", 0, cycle(" 21", " 49", " 11")},
        {"1200 Btu/h is 300 kcal/h", "85.0 °F", 0, "1200", 1, cycle(" 263", " 16", " 44")},
        {"348 watts is 300 kcal/h", "85.0 °F", 0, "348", 2, cycle(" 263", " 16", " 44")},
        {"the high-rate formula above 400 kcal/h", "80.0 °F", 0, "450", 0, cycle(" 106", " 29", " 31")},
        {"a low level needs no break", "78.0 °F", 0, "200", 0, NoBreak},
        {"an excessive level", "88.0 °F", 0, "350", 0, Excessive},
        {"30 °C is taken as 86 °F", "30.0 °C", 1, "300", 0, cycle(" 433", " 11", " 49")},
        {"the unit in effect decides, not the label's", "30.0 °C", 0, "300", 0, NoBreak},
        {"no WBGT in Fahrenheit", "", 0, "300", 0, NoWbgt},
        {"no WBGT in Celsius", "", 1, "300", 0, NoWbgt},
        {"no rate", "85.0 °F", 0, "", 0, NoRate},
        {"the rate is asked for before its unit", "85.0 °F", 0, "0", -1, NoRate},
        {"a rate without a unit", "85.0 °F", 0, "300", -1, NoRateUnit},
        {"the high-rate formula past its range", "90.0 °F", 0, "1000", 0, Excessive},
        {"a rate too high for the exponential", "85.0 °F", 0, "1e300", 1, Excessive},
        {"the high-rate formula far below its range", "-1e30 °F", 0, "500", 0, NoBreak},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(heatStress::recommendation(c.wbgt, c.temperatureUnit, c.rate, c.rateUnit), c.expected);
    }
}

TEST(HeatStressAllowance, ClearedTextNamesFahrenheit)
{
    // The cleared text names Fahrenheit and is black.
    const EnvironmentMessage cleared = heatStress::clearedMessage();
    EXPECT_EQ(
        cleared.text,
        "Temperature unit is Fahrenheit.\r\nAcronym definitions will appear as you move mouse over labels.");
    EXPECT_EQ(cleared.tone, MessageTone::Black);
}

}  // namespace
