// Format patterns for numbers, dates and clock times.
#include "common/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using numtext::format;

TEST(NumberFormat, NamedPatterns)
{
    // 9.996 at 0.00E+0 rounds its mantissa to 10.00, so the exponent goes up and it reads 1.00E+1.
    // 999.999 rounds to 1000 before grouping, hence $1,000.00. With ## a value that rounds to 0
    // prints nothing, and 0.## keeps the point when no decimal remains. 0.00E-00 writes no plus
    // sign and two exponent digits. An empty pattern gives the plain number.
    const struct {
        const char *pattern;
        double value;
        const char *expected;
    } cases[] = {
        {"##0.00", 9, "9.00"},
        {"##0.00", 18.5, "18.50"},
        {"##0.00", 0.25, "0.25"},
        {"##0.00", 1234.567, "1234.57"},
        {"#0.0", 0.25, "0.3"},
        {"#0.0", -3.25, "-3.3"},
        {"#0.0", 89.95, "90.0"},
        {"#0.00", 2.675, "2.68"},  // binary 2.67499999... still rounds up
        {"##", 0.3, ""},
        {"##", 0.5, "1"},
        {"##", 1234, "1234"},
        {"0", 522.5, "523"},
        {"0", -0.4, "0"},  // no sign on a shown zero
        {"0.0", 22.69, "22.7"},
        {"0.0", 57, "57.0"},
        {"0.00", 1.005, "1.01"},
        {"0.00", 0, "0.00"},
        {"$#,##0.00", 1234.5, "$1,234.50"},
        {"$#,##0.00", 0.5, "$0.50"},
        {"$#,##0.00", -1234567.891, "-$1,234,567.89"},
        {"$#,##0.00", 999.999, "$1,000.00"},
        {"0.00E+0", 15000, "1.50E+4"},
        {"0.00E+0", 0.00123, "1.23E-3"},
        {"0.00E+0", 9.996, "1.00E+1"},
        {"0.00E+0", 0, "0.00E+0"},
        {"0.00E+0", -250000, "-2.50E+5"},
        {"0.00E+0", 60000, "6.00E+4"},
        {"0.00E+0", 20004, "2.00E+4"},
        {"#0.00", 1000, "1000.00"},
        {"#0.00", 0, "0.00"},
        {"$#,##0.00", 4000, "$4,000.00"},
        {"#0.0", 83, "83.0"},
        {"#0.0", 16.8 * 2.2, "37.0"},
        {"0.0", 559 / 25.4, "22.0"},
        {"0.0", 75 / 25.4, "3.0"},
        {"0.0", 404 / 25.4, "15.9"},
        {"##", 18, "18"},
        {"0.00E-00", 15000, "1.50E04"},
        {"#0.0000", 0.25, "0.2500"},
        {"#0.0000", 12.345678, "12.3457"},
        {"0.0%", 0.04, "4.0%"},
        {"0.0%", 0.125, "12.5%"},
        {"0.0%", 0.0004, "0.0%"},
        {"0.0%", 0, "0.0%"},
        {"0.0%", 0.08, "8.0%"},
        {"0.0%", 0.16, "16.0%"},
        {"0.0%", -0.125, "-12.5%"},
        {"0.##", 2.5, "2.5"},
        {"0.##", 2, "2."},
        {"\"Total: \"0", 7, "Total: 7"},
        {"", 0.5, "0.5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.pattern << " " << c.value;
}

// A length or weight is formatted to one decimal and then shown by the
// sign-reserving conversion of that text read back, so ".0" disappears.
TEST(NumberFormat, FormattedTextShownWithSignPlace)
{
    // 559 / 25.4 is about 22.008, which 0.0 makes 22.0. Read back and made a single, it prints as
    // 22, with a blank where a minus would stand. 108 / 25.4, about 4.252, becomes 4.3 and keeps
    // its decimal.
    const struct {
        double value;
        const char *shown;
    } cases[] = {
        {559 / 25.4, " 22"}, {75 / 25.4, " 3"},     {108 / 25.4, " 4.3"}, {43 / 25.4, " 1.7"},
        {660 / 25.4, " 26"}, {404 / 25.4, " 15.9"}, {16.8 * 2.2, " 37"},  {6.7 * 2.2, " 14.7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numtext::strSingle(numtext::toSingle(numtext::lenientValue(format(c.value, "0.0")))),
                  QString::fromLatin1(c.shown))
            << c.value;
}

TEST(NumberFormat, SinglesUseTheirSevenDigitForm)
{
    // The float's seven-digit decimal form is what gets rounded. 2.675f is stored a little off
    // 2.675, but its seven digits read 2.675000, so two places give 2.68. An empty pattern gives
    // those digits as they stand, 52.8.
    const struct {
        const char *pattern;
        float value;
        const char *expected;
    } cases[] = {
        {"0.00", 0.285f, "0.29"},  // binary 0.28499999...
        {"#0.00", 2.675f, "2.68"}, {"#0.0", 52.85f, "52.9"},         {"#0.0000", 0.12355f, "0.1236"},
        {"0.0%", 0.04f, "4.0%"},   {"0.00E+0", 15000.0f, "1.50E+4"}, {"#0.0", -3.25f, "-3.3"},
        {"", 52.8f, "52.8"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numtext::formatSingle(c.value, QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.expected))
            << c.pattern << " " << c.value;
}

TEST(NumberFormat, ExtremeValuesDoNotBreak)
{
    // A large value under the pattern 0 prints all twenty-one digits, not an exponent, and 1e-300
    // at two places rounds to zero.
    EXPECT_EQ(format(1e20, "0"), "100000000000000000000");
    EXPECT_EQ(format(1e300, "0.00E+0"), "1.00E+300");
    EXPECT_EQ(format(1e-300, "0.00"), "0.00");
    // NaN and infinities come out as words, with the minus kept on minus infinity.
    EXPECT_EQ(format(std::nan(""), "0.00"), "NaN");
    EXPECT_EQ(format(-std::numeric_limits<double>::infinity(), "0.00"), "-Inf");
    EXPECT_EQ(format(5, "E+"), "E+5");  // no digit slot: the digits stand before the point
    // A pattern of one lone quote leaves the value's bare digits.
    EXPECT_EQ(format(5, "\""), "5");
}

TEST(DateFormat, EnglishNamesWhateverTheLocale)
{
    // The default locale is saved so it can be put back. EXPECT failures do not leave the test, so
    // a failing case still reaches the last line.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDate date(2026, 3, 7);
    const struct {
        const char *pattern;
        const char *expected;
    } cases[] = {
        {"mmm d yyyy", "Mar 7 2026"},      {"mm-dd-yyyy", "03-07-2026"}, {"mm/dd/yy", "03/07/26"},
        {"mmmm d, yyyy", "March 7, 2026"}, {"dddd", "Saturday"},         {"ddd dd", "Sat 07"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numtext::formatDate(date, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.pattern;
    // mmm gives the short English month name, and yy gives the last two digits of the year, kept
    // at two with a leading zero.
    EXPECT_EQ(numtext::formatDate(QDate(2009, 12, 25), "mmm d yyyy"), "Dec 25 2009");
    EXPECT_EQ(numtext::formatDate(QDate(2000, 1, 5), "mm/dd/yy"), "01/05/00");
    EXPECT_EQ(numtext::formatDate(QDate(), "mmm d yyyy"), "");
    QLocale::setDefault(before);
}

TEST(DateFormat, ClockTimes)
{
    // Hours and minutes are written with two digits each. Seconds are dropped, not rounded, so
    // 23:59:59 stays 23:59, and a null time gives empty text.
    EXPECT_EQ(numtext::formatClock(QTime(9, 5)), "09:05");
    EXPECT_EQ(numtext::formatClock(QTime(23, 59, 59)), "23:59");
    EXPECT_EQ(numtext::formatClock(QTime()), "");
}
