// Lines of the program's own layout around the user's texts: the form a
// file keeps, the form shown with each user text isolated, and the rule
// that keeps a column apart from the one before it.
#include "common/core/laid_out_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LaidOutText, TheShownFormIsolatesEachTypedTextAndTheFiledFormKeepsItAsTyped)
{
    LaidOutText row = QStringLiteral("  1 ");
    row.addTyped(QString::fromUtf8("خط التجميع"));
    row += QStringLiteral(" 12.5 ");
    row.addTyped(QString());
    row.addTyped(QStringLiteral("Drill"));
    EXPECT_EQ(row.filed(), QString::fromUtf8("  1 خط التجميع 12.5 Drill"));
    EXPECT_EQ(row.shown(), QString::fromUtf8("  1 \u2068خط التجميع\u2069 12.5 \u2068Drill\u2069"));
    // A text that holds marks of its own keeps them in both forms.
    LaidOutText marked;
    marked.addTyped(QString::fromUtf8("a\u2069b"));
    EXPECT_EQ(marked.filed(), QString::fromUtf8("a\u2069b"));
    EXPECT_EQ(marked.shown(), QString::fromUtf8("\u2068a\u2069b\u2069"));
}

TEST(LaidOutText, AColumnStandsAtLeastABlankApartFromTheOneBefore)
{
    struct Case {
        const char *text;
        int width;
        int blanks;
    };
    const Case cases[] = {
        {"12345", 15, 10},
        {"12345678901234", 15, 1},
        {"123456789012345", 15, 1},
        {"1234567890123456", 15, 1},
        {"組立工程 検査", 15, 8},
        // Four characters beyond the basic plane, eight halves.
        {"\U00020000\U00020000\U00020000\U00020000", 15, 11},
        {"", 3, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(blanksBefore(QString::fromUtf8(c.text), c.width), QString(c.blanks, QLatin1Char(' '))) << c.text;
}

}  // namespace
