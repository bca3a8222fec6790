// The shared header, end and trailer lines of data files and saved reports,
// and the error box texts.
#include "common/core/file_lines.h"
#include "common/core/program_info.h"
#include "common/core/run_time_error.h"

#include <gtest/gtest.h>

// Each case pairs a fixed line from fileLines with its exact expected text. The loop reads the
// expected bytes with fromLatin1, so each comparison is between two QStrings, character for
// character.
TEST(FileLines, FixedLines)
{
    const struct {
        QString actual;
        const char *expected;
    } cases[] = {
        {fileLines::productHeader(), "Kestrovania ver 3.0"},
        {fileLines::ergonomicsProductHeader(), "KESTROVANIA ver 3.0"},
        {fileLines::legacyHeader(), "GARNOST ver 1.0"},
        {fileLines::endOfFileLine(), "0,0,0,The End of File...."},
        {fileLines::quotedEndOfFileLine(), "0,0,0,\"The End of File....\""},
        {fileLines::zeroEndRow(), "0,0,"},
    };
    for (const auto &c : cases) EXPECT_EQ(c.actual, QString::fromLatin1(c.expected));
}

TEST(FileLines, VersionHeaderFollowsTheRunningProgram)
{
    // The global program info is saved here and put back on the last line, so the changed name and
    // version don't carry into later tests. EXPECT_EQ doesn't stop the test on failure, so the
    // restore still runs.
    const ProgramInfo before = programInfo();
    setProgramInfo(ProgramInfo{QStringLiteral("Kestrovania"), 3, 0, 0});
    EXPECT_EQ(fileLines::versionHeader(), "Kestrovania ver 3.0.0");
    setProgramInfo(ProgramInfo{QStringLiteral("Kestrovania"), 3, 1, 12});
    EXPECT_EQ(fileLines::versionHeader(), "Kestrovania ver 3.1.12");
    setProgramInfo(before);
}

TEST(FileLines, TrailersAroundTheFullName)
{
    const QString name = QStringLiteral("C:\\data\\lb1.txt");
    // The three trailers differ only in their dashes. The file trailer has 8 before the name and
    // 12 after, the result trailer 8 and 5, and the ergonomics trailer 7 and 7.
    EXPECT_EQ(fileLines::fileTrailerLine(name), "-------- The End of File C:\\data\\lb1.txt ------------");
    EXPECT_EQ(fileLines::resultTrailerLine(name), "-------- The End of File C:\\data\\lb1.txt -----");
    EXPECT_EQ(fileLines::ergonomicsReportTrailerLine(name),
              "------- The End of File C:\\data\\lb1.txt -------");
}

TEST(ErrorBoxText, ItsThreeForms)
{
    // The three forms differ only in blanks. NoBlank joins the colon to the number ("Error:62
    // ..."). Blank puts a blank on both sides of the number ("Error: 482 ..."). RunTogether keeps
    // the blank after the colon but joins the number to the text ("Error: 6Overflow").
    const struct {
        int number;
        ErrorTextForm form;
        const char *text;
    } cases[] = {
        {err::InputPastEnd, ErrorTextForm::NoBlank, "Error:62 Input past end of file"},
        {err::PrinterError, ErrorTextForm::Blank, "Error: 482 Printer error"},
        {err::Overflow, ErrorTextForm::RunTogether, "Error: 6Overflow"},
        {err::PathFileAccess, ErrorTextForm::NoBlank, "Error:75 Path/File access error"},
    };
    for (const auto &c : cases) EXPECT_EQ(errorBoxText(c.number, c.form), c.text);
}
