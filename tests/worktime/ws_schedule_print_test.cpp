// The printed work-sampling list through the real printer, in the printer's
// proportional default font: each print zone is a fixed place on the line,
// so the day and time columns stand straight from observation 1 to 399.
#include "worktime/schedule_print.h"

#include <gtest/gtest.h>

#include "common/core/program_info.h"
#include "support/fake_platform.h"
#include "support/pdf_printout.h"
#include "worktime/core/observation_schedule.h"
#include "worktime/core/sample_size.h"

namespace {

TEST(WorkSamplingListPrint, ColumnsStandStraightInAProportionalFont)
{
    // The printout captures what the printer draws, and its default font has to be the
    // proportional Arial for the column check to mean anything.
    installFakePlatform();
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    WorkSamplingState ws;
    // The largest list, 399 observations, runs over several pages.
    ws.WSObsCount = sampleSize::MaxObservations;
    ws.WSDayCount = 2;
    ws.WSDays = {0, 2, 4, 1, 0, 0, 0, 0, 0};
    fillDayNames(ws);
    Schedule schedule;
    // Rows alternate between day 1 (Tuesday) and day 2 (Thursday), a minute apart from 08:00.
    // Observation 399 is therefore day 1 at 480 + 398 = 878 minutes, 14:38.
    for (int i = 0; i < sampleSize::MaxObservations; ++i)
        schedule.observations.append({1 + i % 2, 480.0 + i});

    PdfPrintout printout;
    ASSERT_EQ(platform().printer->fontName(), "Arial");
    ASSERT_EQ(printSchedule(ws, schedule), 0);
    printout.savePagesForALook("ws-list");

    const QList<PrintedPage> pages = printout.pages();
    EXPECT_GT(pages.size(), 4);
    expectEveryWordInsideItsPage(pages);
    // In the extracted text the heading reads as four words, so words[2] is DAY and words[3] is
    // TIME. Their left edges mark where the zones start.
    const qsizetype headingAt = pages[0].lineTexts().indexOf("Obs. No. DAY TIME");
    ASSERT_GE(headingAt, 0);
    const PageLine heading = pages[0].lines[headingAt];
    const qreal dayX = heading.words[2].box.left();
    const qreal timeX = heading.words[3].box.left();
    int rows = 0;
    for (const PrintedPage &page : pages) {
        for (const PageLine &line : page.lines) {
            // Only rows of number, day and time are checked; the heading, counts and end line are
            // skipped.
            if (line.words.size() != 3 || line.words[0].text.toInt() < 1) continue;
            ++rows;
            const QString row = line.text();
            EXPECT_NEAR(line.words[1].box.left(), dayX, 0.5) << row.toStdString();
            EXPECT_NEAR(line.words[2].box.left(), timeX, 0.5) << row.toStdString();
        }
    }
    EXPECT_EQ(rows, sampleSize::MaxObservations);
    const QStringList lastRow = {"399", "Tuesday", "14:38"};
    EXPECT_EQ(printedLineTexts(pages).filter("399 ").last(), lastRow.join(" "));
}

}  // namespace
