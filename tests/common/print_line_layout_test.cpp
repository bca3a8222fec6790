// Report lines on paper: print zones at fixed places, and a line wider than
// the page continuing on the next print line, indented, broken at a blank.
#include "common/platform/print_line_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// A run as columns of the fixed-pitch report font, where every character,
// and so the average one, is one column wide.
struct Placed {
    double column;
    QString text;
    // The defaulted == lets EXPECT_EQ compare whole lists of rows.
    bool operator==(const Placed &other) const = default;
};

// Lets gtest print a Placed in failure messages as (column, "text").
void PrintTo(const Placed &p, std::ostream *os)
{
    *os << "(" << p.column << ", \"" << p.text.toStdString() << "\")";
}

// Lays out one line on a page widthInColumns columns wide and gives each run's x in columns
// instead of device units.
QList<QList<Placed>> placed(const QString &line, int widthInColumns)
{
    const QFontMetricsF metrics(QFont("Courier New", 10));
    // Taking the average width as the column width is valid only because the font is fixed-pitch,
    // which the next test checks.
    const qreal column = metrics.averageCharWidth();
    QList<QList<Placed>> rows;
    for (const PrintRow &row : layOutPrintLine(line, metrics, widthInColumns * column)) {
        QList<Placed> runs;
        // Rounds to two decimals, so a small floating-point error in run.x still compares equal.
        // For example, 4.0003 columns becomes 4.
        for (const PrintRun &run : row) runs << Placed{std::round(run.x / column * 100) / 100, run.text};
        rows << runs;
    }
    return rows;
}

TEST(PrintLineLayout, FixedPitchFontKeepsOneColumnPerCharacter)
{
    const QFontMetricsF metrics(QFont("Courier New", 10));
    // If this fails, every column position in the other tests is off.
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance("0123456789"), 10 * metrics.averageCharWidth());
}

// Worked case: "108913.50 108913.50 108913.50" is 29 columns. The first 19 fit in 20 and end
// before a blank, so the line breaks there and drops the blank. The rest continues 4 columns in. A
// line with its own indent of 3 continues at 3 + 4 = 7, and a continuation row has 20 - 4 = 16
// columns, so "eeee ffff gggg" (14) cannot take " hhhh".
TEST(PrintLineLayout, LinesOnPrintLinesOfTwentyColumns)
{
    struct Case {
        const char *name;
        QString line;
        QList<QList<Placed>> rows;
    };
    const Case cases[] = {
        {"fits", "LINE BALANCING", {{{0, "LINE BALANCING"}}}},
        {"exactly the width", "12345678901234567890", {{{0, "12345678901234567890"}}}},
        {"trailing blanks past the edge", "12345678901234567890   ", {{{0, "12345678901234567890"}}}},
        {"broken at the last blank that fits",
         "108913.50 108913.50 108913.50",
         {{{0, "108913.50 108913.50"}}, {{4, "108913.50"}}}},
        {"continues right of its own indent",
         "   PW 108913.50 108913.50",
         {{{0, "   PW 108913.50"}}, {{7, "108913.50"}}}},
        {"a word wider than the line is broken where the line ends",
         "1234567890123456789012345",
         {{{0, "12345678901234567890"}}, {{4, "12345"}}}},
        {"several continuation lines",
         "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj",
         {{{0, "aaaa bbbb cccc dddd"}}, {{4, "eeee ffff gggg"}}, {{4, "hhhh iiii jjjj"}}}},
        {"empty line", "", {{}}},
    };
    // Twenty columns for every case; the empty line still yields one row, with no runs.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placed(c.line, 20), c.rows);
    }
}

// Only ordinary blanks are break points that get dropped; no-break and figure spaces stay in the
// text. So 25 no-break spaces are cut at 20 like a word, and the 5 left plus "Total 12.50" fill
// the 16 continuation columns exactly.
TEST(PrintLineLayout, OnlyBlanksAreDroppedWhereALineBreaks)
{
    const QChar noBreak(0x00A0);
    const QChar figureSpace(0x2007);
    struct Case {
        const char *name;
        QString line;
        int widthInColumns;
        QList<QList<Placed>> rows;
    };
    const Case cases[] = {
        {"no-break spaces wider than the line continue with the text",
         QString(25, noBreak) + "Total 12.50",
         20,
         {{{0, QString(20, noBreak)}}, {{4, QString(5, noBreak) + "Total 12.50"}}}},
        {"a no-break space on a line of no width", QString(noBreak), 0, {{{0, QString(noBreak)}}}},
        {"figure spaces before the last blank that fits",
         QString(5, figureSpace) + " 123456789012.50",
         20,
         {{{0, QString(5, figureSpace)}}, {{4, "123456789012.50"}}}},
        {"a blank on a line of no width", " ", 0, {{}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // On a line of no width, a no-break space still prints as one run, while a lone blank is
        // dropped and leaves an empty row.
        EXPECT_EQ(placed(c.line, c.widthInColumns), c.rows);
    }
}

// A word wider than the line breaks between whole characters: both halves
// of a character beyond the basic plane (which no font here has: it prints
// as a box a column wide), a letter with the accent typed after it.
TEST(PrintLineLayout, AWordBrokenAtTheLineEndKeepsItsCharactersWhole)
{
    // Each copy of this character is two UTF-16 code units but one printed column. With 9 columns,
    // 12 copies split 9 and 3, and a cut never falls between the two halves.
    const QString pair = QString::fromUcs4(U"\U00020000");
    // A letter followed by a combining accent is two code units in one column. With 9 columns, 16
    // of them split 9, 5, 2, since each continuation row has 9 - 4 = 5 columns.
    const QString accented = QString::fromUtf8("e\u0301");
    struct Case {
        const char *name;
        QString line;
        QList<QList<Placed>> rows;
    };
    const Case cases[] = {
        {"characters of two halves", pair.repeated(12), {{{0, pair.repeated(9)}}, {{4, pair.repeated(3)}}}},
        {"after a letter of one", "x" + pair.repeated(11), {{{0, "x" + pair.repeated(8)}}, {{4, pair.repeated(3)}}}},
        {"accents typed after their letters",
         accented.repeated(16),
         {{{0, accented.repeated(9)}}, {{4, accented.repeated(5)}}, {{4, accented.repeated(2)}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placed(c.line, 9), c.rows);
    }
}

// Tabs move to print zones 14 columns apart, and the width of 80 keeps these lines from breaking.
TEST(PrintLineLayout, TabsMoveToTheNextPrintZone)
{
    struct Case {
        const char *name;
        QString line;
        QList<QList<Placed>> rows;
    };
    const Case cases[] = {
        {"heading", "Obs. No.\tDAY\tTIME", {{{0, "Obs. No."}, {14, "DAY"}, {28, "TIME"}}}},
        {"small number", " 1 \tTuesday\t08:00", {{{0, " 1 "}, {14, "Tuesday"}, {28, "08:00"}}}},
        {"large number", " 12345 \tWednesday\t24:00", {{{0, " 12345 "}, {14, "Wednesday"}, {28, "24:00"}}}},
        {"an item past its zone",
         "2 days were Selected: Tuesday\tWednesday\t",
         {{{0, "2 days were Selected: Tuesday"}, {42, "Wednesday"}}}},
        {"an item at a zone's start moves a whole zone",
         "12345678901234\tX",
         {{{0, "12345678901234"}, {28, "X"}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The next zone starts strictly after the item's end. A 29-column item jumps to 42, a
        // 14-column item ending on zone 14 goes to 28, and a trailing tab leaves no run.
        EXPECT_EQ(placed(c.line, 80), c.rows);
    }
}

}  // namespace
