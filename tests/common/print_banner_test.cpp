// Printed report frames, checked line by line with the font of each line.
#include "common/print_banner.h"
#include "common/core/run_time_error.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected lines for a run of texts that all print in one font.
QList<PrintedLine> expectedLines(const QStringList &texts, const QString &font)
{
    QList<PrintedLine> lines;
    for (const QString &t : texts) lines << PrintedLine{t, font};
    return lines;
}

void expectPrinted(const QList<PrintedLine> &expected)
{
    const QList<PrintedLine> &actual = fakePrinter().lines;
    // ASSERT on the counts first keeps the indexing of the expected list below in range.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].text, expected[i].text) << "line " << i;
        EXPECT_EQ(actual[i].font, expected[i].font) << "line " << i;
    }
}

// The frame and the text are expected in this font, whatever font the printer had before.
const QString courier = QStringLiteral("Courier New");

}  // namespace

TEST(PrintBanner, LineBalancingFrame)
{
    // A different font set first lets the test see that printBanner puts it back after printing in
    // courier.
    fakePrinter().setFontName("Times New Roman");
    // The CRLF in the text splits it into two print lines, and 0 is the success result.
    EXPECT_EQ(printBanner("LINE BALANCING RESULT", "Station 1\r\nStation 2", BannerStyle::LineBalancing), 0);
    expectPrinted(expectedLines({"LINE BALANCING RESULT", "---- KESTROVANIA ----", "Station 1", "Station 2",
                                 "---- End of Result ------"},
                                courier));
    // One successful print ends exactly one document.
    EXPECT_EQ(fakePrinter().documentsEnded, 1);
    EXPECT_EQ(fakePrinter().fontName(), "Times New Roman");
}

TEST(PrintBanner, ExperimentFrameHasEmptyLines)
{
    // Experiment spacing adds an empty line after the title, after the top rule and before the end
    // rule. The text's own lines a, b and the empty one come between.
    EXPECT_EQ(printBanner("STROOP TEST RESULT", "a\r\nb\r\n", BannerStyle::Experiment), 0);
    // The text's own final line end gives one empty print line.
    expectPrinted(expectedLines({"STROOP TEST RESULT", "", "---- KESTROVANIA ----", "", "a", "b", "", "",
                                 "---- End of Result ------"},
                                courier));
    // The test sets no font, and the printer is expected to end on Arial.
    EXPECT_EQ(fakePrinter().fontName(), "Arial");
}

TEST(PrintBanner, FailureKeepsTheReportFont)
{
    // failWith makes the fake printer fail, and printBanner hands that same error code back.
    fakePrinter().failWith = err::PrinterError;
    EXPECT_EQ(printBanner("T", "x", BannerStyle::LineBalancing), err::PrinterError);
    EXPECT_EQ(fakePrinter().documentsEnded, 0);
    // On failure the font is left at courier: the earlier font is not restored.
    EXPECT_EQ(fakePrinter().fontName(), courier);
    EXPECT_EQ(errorBoxText(err::PrinterError, ErrorTextForm::Blank), "Error: 482 Printer error");
}

TEST(PrintBanner, ErgonomicsReportFrame)
{
    fakePrinter().setFontName("Arial");
    // A bare "\n" also separates lines here.
    EXPECT_EQ(printErgonomicsReport("RWL = 20.1\nLI = 1.2"), 0);
    // The ergonomics report starts with five empty lines in the printer's own font. Only the frame
    // and the text switch to courier.
    QList<PrintedLine> expected = expectedLines({"", "", "", "", ""}, "Arial");
    expected << expectedLines({"----------- Vostrik ------------", "", "RWL = 20.1", "LI = 1.2",
                               "--------- End of Result --------"},
                              courier);
    expectPrinted(expected);
    EXPECT_EQ(fakePrinter().documentsEnded, 1);
    EXPECT_EQ(fakePrinter().fontName(), "Arial");
}

TEST(PrintBanner, ErgonomicsReportFailure)
{
    fakePrinter().failWith = err::PrinterError;
    EXPECT_EQ(printErgonomicsReport("x"), err::PrinterError);
    // The failure comes before any line is printed.
    EXPECT_TRUE(fakePrinter().lines.isEmpty());
    EXPECT_EQ(fakePrinter().documentsEnded, 0);
}
