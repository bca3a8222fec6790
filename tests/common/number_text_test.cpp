// Number-to-text conversions, rounding and cutting, the lenient conversion
// and the whole-number and single range checks.
#include "common/core/number_text.h"
#include "common/core/run_time_error.h"
#include "support/error_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace numtext;

TEST(NumberText, SingleKeepsSevenDigitsWithSignPlace)
{
    // strSingle leaves a blank where a minus would go and drops the zero before a point;
    // plainSingle keeps that zero and has no blank. Both use seven significant digits, so 12345678
    // rounds to 1.234568E+07 and 0.1f + 0.2f reads .3. From 1E+07 up, and down at 1.5E-05, the
    // exponent form is used, while .0001 is still written out. Minus zero prints as a plain 0.
    const struct {
        float value;
        const char *signed_;
        const char *plain;
    } cases[] = {
        {52.8f, " 52.8", "52.8"},
        {0.5f, " .5", "0.5"},
        {-0.001f, "-.001", "-0.001"},
        {-0.05f, "-.05", "-0.05"},
        {480.0f, " 480", "480"},
        {0.0f, " 0", "0"},
        {-0.0f, " 0", "0"},
        {12.5f, " 12.5", "12.5"},
        {37.5f, " 37.5", "37.5"},
        {1e7f, " 1E+07", "1E+07"},
        {1234567.0f, " 1234567", "1234567"},
        {12345678.0f, " 1.234568E+07", "1.234568E+07"},
        {0.0001f, " .0001", "0.0001"},
        {1.5e-5f, " 1.5E-05", "1.5E-05"},
        {-2.5e-10f, "-2.5E-10", "-2.5E-10"},
        {0.1f + 0.2f, " .3", "0.3"},
        {1.0f / 3.0f, " .3333333", "0.3333333"},
        {9999999.0f, " 9999999", "9999999"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(strSingle(c.value), QString::fromLatin1(c.signed_)) << c.value;
        EXPECT_EQ(plainSingle(c.value), QString::fromLatin1(c.plain)) << c.value;
    }
}

TEST(NumberText, DoubleKeepsFifteenDigits)
{
    // The same rules hold with fifteen digits. 999999999999999.9 needs sixteen, so it rounds up to
    // 1E+15, and 0.00001 already takes the exponent form.
    const struct {
        double value;
        const char *signed_;
        const char *plain;
    } cases[] = {
        {0.1 + 0.2, " .3", "0.3"},
        {-0.415, "-.415", "-0.415"},
        {1.0 / 3.0, " .333333333333333", "0.333333333333333"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1e15, " 1E+15", "1E+15"},
        {999999999999999.9, " 1E+15", "1E+15"},
        {1e100, " 1E+100", "1E+100"},
        {10.5, " 10.5", "10.5"},
        {-4150.0, "-4150", "-4150"},
        {12.5, " 12.5", "12.5"},
        {25.0 / 3.0, " 8.33333333333333", "8.33333333333333"},
        {0.00001, " 1E-05", "1E-05"},
        {-1.5e-20, "-1.5E-20", "-1.5E-20"},
        {-1e300, "-1E+300", "-1E+300"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(strDouble(c.value), QString::fromLatin1(c.signed_)) << c.value;
        EXPECT_EQ(plainDouble(c.value), QString::fromLatin1(c.plain)) << c.value;
    }
}

TEST(NumberText, WholeNumbersAndOddValues)
{
    EXPECT_EQ(strWhole(5), " 5");
    EXPECT_EQ(strWhole(-3), "-3");
    EXPECT_EQ(strWhole(0), " 0");
    EXPECT_EQ(strWhole(std::numeric_limits<qint64>::min()), "-9223372036854775808");
    // NaN gets the sign blank like a non-negative value, while minus infinity keeps its minus.
    EXPECT_EQ(strDouble(std::nan("")), " NaN");
    EXPECT_EQ(strDouble(-std::numeric_limits<double>::infinity()), "-Inf");
    EXPECT_EQ(plainSingle(std::numeric_limits<float>::infinity()), "Inf");
}

TEST(Rounding, RoundsAndCutsOnTheDecimalForm)
{
    // roundTo takes halves up toward plus infinity, so -2.5 becomes -2 while 2.5 becomes 3. cutTo
    // goes down in every case here, so -62.83 cuts to -63 but 62.83 to 62. A negative place count
    // works left of the point: 1234.5678 at -2 is 1200. 1e-300 at two places is 0.
    const struct {
        double value;
        int places;
        double rounded;
        double cut;
    } cases[] = {
        {-62.83, 0, -63.0, -63.0}, {62.83, 0, 63.0, 62.0},          {0.60599, 3, 0.606, 0.605},
        {0.29, 2, 0.29, 0.29},     {0.285, 2, 0.29, 0.28},  // binary 0.28499999... still rounds up
        {2.5, 0, 3.0, 2.0},        {-2.5, 0, -2.0, -3.0},   // Int(-2.5 + 0.5) = -2
        {-2.51, 0, -3.0, -3.0},    {-4149.87, 0, -4150.0, -4150.0}, {1234.5678, -2, 1200.0, 1200.0},
        {0.0, 3, 0.0, 0.0},        {1e300, 5, 1e300, 1e300},        {1e-300, 2, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(roundTo(c.value, c.places), c.rounded) << c.value << " to " << c.places;
        EXPECT_DOUBLE_EQ(cutTo(c.value, c.places), c.cut) << c.value << " to " << c.places;
    }
}

// Singles are rounded or cut on their seven-digit form. 52.8f is stored as 52.79999..., yet
// cutting it to one place gives 52.8, and a half still goes up toward plus infinity, so -3.25f to
// one place is -3.2.
TEST(Rounding, SinglesUseTheirSevenDigitForm)
{
    EXPECT_DOUBLE_EQ(cutSingleTo(52.8f * 10.0f, 0), 528.0);
    EXPECT_DOUBLE_EQ(cutSingleTo(52.8f, 1), 52.8);
    EXPECT_DOUBLE_EQ(wholePartSingle(static_cast<float>(52.8f * 10.0)), 528.0);
    EXPECT_DOUBLE_EQ(roundSingleTo(0.285f, 2), 0.29);
    EXPECT_DOUBLE_EQ(roundSingleTo(-3.25f, 1), -3.2);
}

TEST(Rounding, WholePartAndCeilish)
{
    // wholePart takes the floor, so -4149.87 goes to -4150.
    EXPECT_DOUBLE_EQ(wholePart(-4149.87), -4150.0);
    EXPECT_DOUBLE_EQ(wholePart(7.999), 7.0);
    EXPECT_DOUBLE_EQ(ceilish(2.0005), 2.0);  // a fraction below a thousandth is dropped
    EXPECT_DOUBLE_EQ(ceilish(2.002), 3.0);
    EXPECT_DOUBLE_EQ(ceilish(3.0), 3.0);
    EXPECT_TRUE(std::isnan(roundTo(std::nan(""), 2)));
    EXPECT_TRUE(std::isinf(cutTo(std::numeric_limits<double>::infinity(), 2)));
    // A place count of int max leaves the value unchanged when rounding, while cutting at int min
    // places drives it to 0.
    EXPECT_DOUBLE_EQ(roundTo(5.5, std::numeric_limits<int>::max()), 5.5);
    EXPECT_DOUBLE_EQ(cutTo(5.5, std::numeric_limits<int>::min()), 0.0);
}

TEST(LenientValue, ReadsTheLeadingNumber)
{
    // The leading number is read and the rest ignored. 1e and 1e+ stop before the incomplete
    // exponent, a comma ends the number, and 0x10 reads only its 0. A sign parted from its digits,
    // as in - 5, gives 0. Leading blanks and tabs are skipped, and 1e-999 underflows to 0.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"12abc", 12.0}, {"abc", 0.0},    {"", 0.0},     {" .5", 0.5},      {"-3", -3.0},
        {"1.5e1", 15.0}, {"1e", 1.0},     {".", 0.0},    {"\t 42 x", 42.0}, {"+7.25", 7.25},
        {"2E-2", 0.02},  {"1e+", 1.0},    {"-.5", -0.5}, {"5.", 5.0},       {"1,5", 1.0},
        {"- 5", 0.0},    {"1e-999", 0.0}, {"1 2", 1.0},  {"0x10", 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(lenientValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(LenientValue, TooLargeNumbers)
{
    // A number too large for a double is clamped to the largest one, with its sign kept; the
    // checked form ends in Overflow instead.
    EXPECT_EQ(lenientValue("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(lenientValue("-1e999"), -std::numeric_limits<double>::max());
    EXPECT_EQ(lenientValue("1e99999999999999999999"), std::numeric_limits<double>::max());
    EXPECT_EQ(errorOf([] { checkedLenientValue("1e999"); }), err::Overflow);
    EXPECT_DOUBLE_EQ(checkedLenientValue(" 2.5 "), 2.5);
}

TEST(LenientValue, WholeTextNumbers)
{
    // The whole text must be one number, with blanks around it allowed. A lone point or empty text
    // is not a number.
    EXPECT_TRUE(isNumberText(" 2.5 "));
    EXPECT_TRUE(isNumberText("-1E+07"));
    EXPECT_FALSE(isNumberText("12abc"));
    EXPECT_FALSE(isNumberText(""));
    EXPECT_FALSE(isNumberText("."));
}

TEST(WholeNumbers, RoundHalfToEvenWithinRange)
{
    // Halves go to the even neighbour: 2.5 to 2, 7.5 to 8, -3.5 to -4. -32768.5 goes to -32768 and
    // so stays in 16-bit range.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2},    {7.5, 8},     {32.5, 32},       {-2.5, -2},         {-3.5, -4}, {2.4999, 2},
        {2.5001, 3}, {480.5, 480}, {32767.4, 32767}, {-32768.5, -32768}, {0.0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toWhole16(c.value), c.expected) << c.value;
        EXPECT_EQ(toWhole32(c.value), c.expected) << c.value;
    }
}

TEST(WholeNumbers, OutOfRangeIsOverflow)
{
    // 32767.5 rounds to the even 32768, one past the 16-bit top, and -32768.6 rounds to -32769, so
    // both overflow, as do NaN and infinity. For these, tryWhole16 gives an empty optional where
    // toWhole16 ends in Overflow.
    const double bad16[] = {32767.5, -32768.6, 40000.0, std::nan(""),
                            std::numeric_limits<double>::infinity()};
    for (double v : bad16) {
        EXPECT_EQ(errorOf([v] { toWhole16(v); }), err::Overflow) << v;
        EXPECT_FALSE(tryWhole16(v).has_value()) << v;
    }
    EXPECT_EQ(toWhole32(40000.0), 40000);
    // 2147483647.5 rounds to the even 2147483648, one past the 32-bit top.
    EXPECT_EQ(errorOf([] { toWhole32(2147483647.5); }), err::Overflow);
    EXPECT_EQ(errorOf([] { toWhole32(-1e300); }), err::Overflow);
    EXPECT_EQ(tryWhole16(-32768.0), std::optional<qint16>(-32768));
}

TEST(WholeNumbers, TruncationTowardZeroIsChecked)
{
    // Truncation goes toward zero, so -4149.87 gives -4149, unlike wholePart's -4150. -2^63 fits
    // exactly, while 2^63 is one past the top.
    EXPECT_EQ(truncWhole64(-4149.87), -4149);
    EXPECT_EQ(truncWhole64(7.99), 7);
    EXPECT_EQ(truncWhole64(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    const double bad[] = {9223372036854775808.0, -1e19, 3.4e38, std::nan(""),
                          -std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        EXPECT_EQ(errorOf([v] { truncWhole64(v); }), err::Overflow) << v;
        EXPECT_FALSE(tryTruncWhole64(v).has_value()) << v;
    }
}

TEST(WholeNumbers, SingleRange)
{
    EXPECT_FLOAT_EQ(toSingle(52.8), 52.8f);
    EXPECT_FLOAT_EQ(toSingle(-3.4e38), -3.4e38f);
    // 1e39 lies past the single range while -3.4e38 lies within it; NaN also counts as overflow.
    EXPECT_EQ(errorOf([] { toSingle(1e39); }), err::Overflow);
    EXPECT_EQ(errorOf([] { toSingle(-1e300); }), err::Overflow);
    EXPECT_EQ(errorOf([] { toSingle(std::nan("")); }), err::Overflow);
}
