// The noise dose and TWA level: worked examples, the no-data texts and the
// exposures too extreme to weigh.
#include <gtest/gtest.h>

#include "workplace/core/noise_dose.h"

namespace {

using noiseDose::Exposures;

// The blank line between the figure and the advice.
const QString Break = QStringLiteral("\r\n\r\n");

// over chooses the reduce advice; otherwise the below-100 line follows the figure.
QString doseText(const QString &value, bool over)
{
    return "The total OSHA noise dose level is " + value + Break +
           (over ? "Reduce the OSHA noise dose level to below 100."
                 : "The current OSHA noise dose level is below 100.");
}

QString twaText(const QString &value, bool over)
{
    return "The converted noise dose to TWA sound level is " + value + " dB." + Break +
           (over ? "Reduce the current noise level to below 90 dB."
                 : "The current TWA level is below 90 dB.");
}

// Fills rows from the first; rows not given keep what a default Exposures holds, which the cases
// treat as blank.
Exposures rows(std::initializer_list<noiseDose::Exposure> given)
{
    Exposures all;
    int r = 0;
    for (const noiseDose::Exposure &e : given) all[r++] = e;
    return all;
}

const EnvironmentMessage NoData{"No Data Entry Found!\r\nCheck Your Data!", MessageTone::Red};
const EnvironmentMessage OutOfRange{"The noise data are out of range!\r\nCheck Your Data!", MessageTone::Red};

TEST(NoiseDose, JudgesTheDoseAndTheTwaLevelOfADay)
{
    struct Case {
        const char *name;
        Exposures rows;
        EnvironmentMessage dose, twa;
    };
    // 85 dB is allowed 16 hours, so 8 hours is 50 % and a TWA of 85.0. Seven 90 dB hours plus 1.5
    // more are 8.5/8 = 106.25 %, written 106.3, with a TWA of 90.4. " 92.5 dB" and "3.5 hrs" are
    // read as 92.5 and 3.5, which is 3.5 of about 5.66 allowed hours, 61.9 %. Rows with a blank,
    // zero or negative time add nothing.
    const Case cases[] = {
        {"95 dB for 4 hours is the limit dose but too loud on average",
         rows({{"95", "4"}}),
         {doseText("100.0", false), MessageTone::Green},
         {twaText("90.0", true), MessageTone::Red}},
        {"85 dB for 8 hours",
         rows({{"85", "8"}}),
         {doseText("50.0", false), MessageTone::Green},
         {twaText("85.0", false), MessageTone::Green}},
        {"100 dB for 2 hours and 90 dB for 4 hours",
         rows({{"100", "2"}, {"90", "4"}}),
         {doseText("150.0", true), MessageTone::Red},
         {twaText("92.9", true), MessageTone::Red}},
        {"only row 1 is asked for by the dose",
         rows({{"", ""}, {"95", "4"}}),
         NoData,
         {twaText("90.0", true), MessageTone::Red}},
        {"a negative first time gives a zero dose but no TWA",
         rows({{"95", "-2"}}),
         {doseText("0.0", false), MessageTone::Green},
         NoData},
        {"a level without a time is ignored",
         rows({{"85", "8"}, {"120", ""}, {"130", "0"}, {"140", "-1"}}),
         {doseText("50.0", false), MessageTone::Green},
         {twaText("85.0", false), MessageTone::Green}},
        {"text that is not a number counts as 0", rows({{"abc", "xyz"}}), NoData, NoData},
        {"all eight rows count",
         rows({{"90", "1"},
               {"90", "1"},
               {"90", "1"},
               {"90", "1"},
               {"90", "1"},
               {"90", "1"},
               {"90", "1"},
               {"90", "1.5"}}),
         {doseText("106.3", true), MessageTone::Red},
         {twaText("90.4", true), MessageTone::Red}},
        {"the largest dose written whole has its TWA too",
         rows({{"90", "79999999999992"}}),
         {doseText("999999999999900.0", true), MessageTone::Red},
         {twaText("305.9", true), MessageTone::Red}},
        {"levels and times as typed, blanks and all",
         rows({{" 92.5 dB", "3.5 hrs"}}),
         {doseText("61.9", false), MessageTone::Green},
         {twaText("86.5", false), MessageTone::Green}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(noiseDose::doseMessage(c.rows), c.dose);
        EXPECT_EQ(noiseDose::twaMessage(c.rows), c.twa);
    }
}

TEST(NoiseDose, RefusesExposuresTooExtremeToWeigh)
{
    const Exposures cases[] = {
        rows({{"1e6", "1"}}),                        // no allowed time left
        rows({{"-1e6", "1"}}),                       // an allowed time beyond any number
        rows({{"-5000", "1e-20"}}),                  // a share too small to count
        rows({{"150", "1e308"}, {"150", "1e308"}}),  // a dose beyond any number
        rows({{"90", "80000000000000"}}),            // a dose of 10^15 %
        rows({{"1000", "0.5"}}),                     // finite, but far past 10^15 %
        rows({{"5000", "1"}}),
    };
    // doseSum must fail for each case, and both messages must then give the same out-of-range
    // text, so neither button reports a figure.
    for (const Exposures &c : cases) {
        SCOPED_TRACE(c[0].level.toStdString());
        EXPECT_FALSE(noiseDose::doseSum(c).has_value());
        EXPECT_EQ(noiseDose::doseMessage(c), OutOfRange);
        EXPECT_EQ(noiseDose::twaMessage(c), OutOfRange);
    }
}

TEST(NoiseDose, TwaLevelNeedsAPositiveDose)
{
    // twaLevel takes the dose as a fraction of the limit. 1.0, that is 100 %, gives 90 dB, and a
    // doubling to 2.0 adds 5 dB.
    EXPECT_FLOAT_EQ(*noiseDose::twaLevel(1.0), 90.0f);
    EXPECT_NEAR(*noiseDose::twaLevel(2.0), 95.0f, 0.001f);
    // Zero and negative doses have no logarithm and so no level.
    EXPECT_FALSE(noiseDose::twaLevel(0.0).has_value());
    EXPECT_FALSE(noiseDose::twaLevel(-1.0).has_value());
    // The smallest doses still give a level a single holds.
    EXPECT_TRUE(noiseDose::twaLevel(1e-300).has_value());
}

}  // namespace
