// Work-sampling planning: the z table, sample sizes, limits of error and
// the number of observations to schedule.
#include "worktime/core/sample_size.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

using sampleSize::CountRefusal;
using sampleSize::Refusal;

// Each position from 0 to 5 in the level list has the z at the same position, shown through zText.
// Positions outside that range give no z, and no z shows as an empty text.
TEST(SampleSize, EachConfidenceLevelHasItsZ)
{
    const QStringList levels = {"0.90", "0.95", "0.975", "0.99", "0.995", "0.999"};
    const QStringList zTexts = {"1.645", "1.96", "2.326", "2.576", "3.09", "3.291"};
    EXPECT_EQ(sampleSize::confidenceLevels(), levels);
    for (int position = 0; position < 6; ++position)
        EXPECT_EQ(sampleSize::zText(sampleSize::zValue(position)), zTexts[position]) << position;
    EXPECT_EQ(sampleSize::zValue(-1), std::nullopt);
    EXPECT_EQ(sampleSize::zValue(6), std::nullopt);
    EXPECT_EQ(sampleSize::zText(std::nullopt), "");
}

// One row serves both sampleSize and limitOfError: x is the limit of error for the first and the
// number of observations for the second, and value is the answer's text, empty when refused.
struct Case {
    std::optional<double> z;
    double p;
    double x;
    Refusal refusal;
    QString value;
};

TEST(SampleSize, NumberOfObservationsRoundsUpUnlessTheFractionIsTiny)
{
    // With n = z² p (1 - p) / x², the first row gives 3.8416 × 0.16 / 0.0025 = 245.8624, raised to
    // 246. A fraction of 0.0005 over 100 is dropped, and 99.99999999999999 is raised to 100.
    // Without a z the answer is "0", not a refusal. p must lie strictly between 0 and 1 once held
    // in single precision, and any x whose square or quotient leaves the double range counts as
    // missing.
    const Case cases[] = {
        {1.96, 0.2, 0.05, Refusal::None, "246"},  // 245.8624
        {std::nullopt, 0.2, 0.05, Refusal::None, "0"},
        {2, 0.5, std::sqrt(1 / 100.0005), Refusal::None, "100"},
        {2, 0.5, 0.1, Refusal::None, "100"},  // 99.99999999999999
        {3.291, 0.5, 0.01, Refusal::None, "27077"},
        {1.96, 1, 0.05, Refusal::ProbabilityOutOfRange, ""},
        {1.96, 0, 0.05, Refusal::ProbabilityOutOfRange, ""},
        {1.96, -0.2, 0.05, Refusal::ProbabilityOutOfRange, ""},
        {1.96, 0.999999999, 0.05, Refusal::ProbabilityOutOfRange, ""},  // 1 in single precision
        {1.96, 1e40, 0.05, Refusal::ProbabilityOutOfRange, ""},         // beyond the single range
        {1.96, 0.5, 0, Refusal::InformationMissing, ""},
        {1.96, 0.5, -0.05, Refusal::InformationMissing, ""},
        {1.96, 0.5, 1e-200, Refusal::InformationMissing, ""},  // its square is 0
        {1.96, 0.5, 1e-160, Refusal::InformationMissing, ""},  // n beyond the double range
        {1.96, 0.5, 1e200, Refusal::InformationMissing, ""},   // its square is beyond the range
        {1.96, 0.5, DBL_MAX, Refusal::InformationMissing, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.x);
        const sampleSize::Answer a = sampleSize::sampleSize(c.z, c.p, c.x);
        EXPECT_EQ(a.refusal, c.refusal);
        EXPECT_EQ(a.value, c.value);
    }
}

TEST(SampleSize, LimitOfErrorRoundsToThreeDecimals)
{
    // With l = z √(p (1 - p) / n), 1.96 × √(0.16 / 246) is about 0.049986, shown as "0.05" with
    // the trailing zero dropped. 1.645 × √(0.09 / 1e9) is about 0.0000156, which rounds to "0".
    const Case cases[] = {
        {1.96, 0.2, 246, Refusal::None, "0.05"},  // 0.04999...
        {1.96, 0.5, 100, Refusal::None, "0.098"},
        {std::nullopt, 0.2, 246, Refusal::None, "0"},
        {1.645, 0.1, 1e9, Refusal::None, "0"},
        {1.96, 1, 246, Refusal::ProbabilityOutOfRange, ""},
        {1.96, 0.5, 0, Refusal::InformationMissing, ""},
        {1.96, 0.5, -10, Refusal::InformationMissing, ""},
        {1.96, 0.5, 1e-320, Refusal::InformationMissing, ""},  // l beyond the double range
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.x);
        const sampleSize::Answer a = sampleSize::limitOfError(c.z, c.p, c.x);
        EXPECT_EQ(a.refusal, c.refusal);
        EXPECT_EQ(a.value, c.value);
    }
}

TEST(SampleSize, ObservationsToScheduleAreOneTo399)
{
    // Each row holds the typed value, its count and the refusal. The count is the typed value
    // rounded down, so 399.9 gives 399 and -3.5 gives -4. Only counts from 1 to 399 pass, and 0.5
    // is refused because it rounds down to 0.
    const std::tuple<double, double, CountRefusal> cases[] = {
        {399.9, 399, CountRefusal::None},      {1, 1, CountRefusal::None},
        {246, 246, CountRefusal::None},        {400, 400, CountRefusal::TooMany},
        {1e300, 1e300, CountRefusal::TooMany}, {0.5, 0, CountRefusal::NotAboveZero},
        {0, 0, CountRefusal::NotAboveZero},    {-3.5, -4, CountRefusal::NotAboveZero},
    };
    for (const auto &[typed, count, refusal] : cases) {
        SCOPED_TRACE(typed);
        const sampleSize::ObservationCount c = sampleSize::observationCount(typed);
        EXPECT_EQ(c.count, count);
        EXPECT_EQ(c.refusal, refusal);
    }
}

}  // namespace
