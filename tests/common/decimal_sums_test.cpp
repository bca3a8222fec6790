// Sums and differences of typed decimals come out as on paper.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/core/decimal_sums.h"
#include "common/core/number_text.h"

using namespace numtext;

TEST(DecimalSums, PlacesAreTheFractionDigitsOfTheDecimalForm)
{
    // Places count the fraction digits of the value as written: 1e-05 is 0.00001, five places, and
    // 1.5e20 has none; infinity and NaN give 0.
    const std::pair<double, int> cases[] = {
        {99999.99, 2},     {15, 0},     {0.01, 2}, {-0.125, 3},
        {1e-05, 5},        {1.5e20, 0}, {0, 0},    {std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 0},
    };
    for (const auto &[value, places] : cases) EXPECT_EQ(decimalPlaces(value), places) << value;
    // A float is read by its own short form: 0.01f widened to double is about 0.0099999998, yet it
    // counts 2 places.
    EXPECT_EQ(decimalPlacesSingle(0.01f), 2);
    EXPECT_EQ(decimalPlacesSingle(490.1f), 1);
}

TEST(DecimalSums, ARunOfTypedValuesAddsUpAsOnPaper)
{
    struct Case {
        int count;
        double value;
        const char *total;
    };
    // Each value is added count times, once as a double and once as a float, and both totals must
    // print as the exact decimal result, e.g. 90 x 1.1 as 99 and 90 x 0.01 as 0.9.
    const Case cases[] = {
        {75, 0.01, "0.75"}, {90, 0.01, "0.9"}, {90, 0.1, "9"}, {90, 1.1, "99"}, {3, -0.1, "-0.3"}};
    for (const Case &c : cases) {
        DecimalSum sum;
        DecimalSum singles;
        for (int i = 0; i < c.count; ++i) {
            sum.add(c.value);
            singles.addSingle(float(c.value));
        }
        EXPECT_EQ(plainDouble(sum.value()), c.total) << c.count << " x " << c.value;
        EXPECT_EQ(plainSingle(float(singles.value())), c.total) << c.count << " x " << c.value << "f";
    }
    DecimalSum mixed;
    for (double v : {0.1, 0.25, 1234.5}) mixed.add(v);
    // Values with different places mix: 0.1 + 0.25 + 1234.5 must equal the literal 1234.85
    // exactly.
    EXPECT_EQ(mixed.value(), 1234.85);
    EXPECT_EQ(DecimalSum().value(), 0.0);
}

// Totals with more digits than a single holds: a sum kept in single
// precision reads 12345.68 for the first and 9000000 for the last.
TEST(DecimalSums, TotalsKeepEveryDigitOfTheirValues)
{
    struct Case {
        std::vector<double> values;
        const char *total;
    };
    const Case cases[] = {
        {{12345.67, 0.01234}, "12345.68234"},
        {{9999.999, 0.01234}, "10000.01134"},
        {{1.142857, 1.142857, 12345.67}, "12347.955714"},
        {{99999.99, -0.01234}, "99999.97766"},
        {std::vector<double>(90, 99999.99), "8999999.1"},
        {std::vector<double>(90, 1.142857), "102.85713"},
    };
    for (const Case &c : cases) {
        DecimalSum sum;
        DecimalSum singles;
        for (double v : c.values) {
            sum.add(v);
            singles.addSingle(float(v));
        }
        EXPECT_EQ(plainDouble(sum.value()), c.total) << c.values.size() << " values";
        // The single-precision sum is printed as a double, so addSingle must keep every digit,
        // e.g. 12345.67 + 0.01234 = 12345.68234, ten significant digits.
        EXPECT_EQ(plainDouble(singles.value()), c.total) << c.values.size() << " singles";
    }
}

TEST(DecimalSums, ASingleIsKeptAsItsDecimalFormReadsBack)
{
    const std::pair<float, float> cases[] = {
        {1234.51234f, 1234.512f}, {0.01234f, 0.01234f}, {12345.67f, 12345.67f}, {-9999.9994f, -9999.999f}};
    // Each kept float has at most seven significant digits: 1234.51234f is kept as 1234.512f.
    for (const auto &[value, kept] : cases) EXPECT_EQ(singleAsShown(value), kept) << value;
    EXPECT_TRUE(std::isinf(singleAsShown(std::numeric_limits<float>::infinity())));
}

TEST(DecimalSums, ADifferenceKeepsTheReadingsDecimals)
{
    // 0.1 + 0.2 is 0.30000000000000004 in doubles, so a plain subtraction from 0.3 would not print
    // 0.
    const std::tuple<double, double, const char *> cases[] = {
        {99999.99, 98765.43, "1234.56"}, {1234.56, 1234.55, "0.01"}, {100.3, 100.1, "0.2"},
        {0.3, 0.1 + 0.2, "0"},           {20, 12.5, "7.5"},          {2.5, 0.0004, "2.4996"},
    };
    for (const auto &[a, b, difference] : cases)
        EXPECT_EQ(plainDouble(decimalDifference(a, b)), difference) << a << " - " << b;
}

TEST(DecimalSums, TotalsBeyondTheRangeStayInfinite)
{
    DecimalSum sum;
    // Two 1e308s together exceed the largest double, about 1.8e308, and the total must stay
    // infinite.
    sum.add(1e308);
    sum.add(1e308);
    EXPECT_TRUE(std::isinf(sum.value()));
    DecimalSum singles;
    singles.addSingle(std::numeric_limits<float>::infinity());
    // Opposite infinities give NaN, and the single sum passes that through.
    singles.addSingle(-std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(singles.value()));
}
