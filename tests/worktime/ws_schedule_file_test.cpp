// The three forms of a schedule: the screen list, the printed list and the
// bytes of the ".out" file.
#include "worktime/schedule_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/core/program_info.h"
#include "support/fake_platform.h"
#include "support/temp_files.h"

namespace {

// Expected outputs live under the test data's worksampling folder, and the saved-file tests
// compare against them byte for byte.
QString fixture(const QString &name)
{
    return QStringLiteral(KV_TEST_DATA "/worksampling/") + name;
}

// Tuesday and Wednesday, four observations typed in by hand.
struct TwoDays {
    // This is the state a plan leaves. WSDays[1] and WSDays[2] hold weekdays 2 and 3 (Tuesday and
    // Wednesday) in place of the flags, while WSDays[3] still holds Wednesday's own selection
    // flag.
    WorkSamplingState ws;
    Schedule schedule;
    TwoDays()
    {
        ws.WSObsCount = 4;
        ws.WSDayCount = 2;
        ws.WSDays = {0, 2, 3, 1, 0, 0, 0, 0, 0};
        fillDayNames(ws);
        // Each observation is a day number into that list and a time in minutes from midnight: 480
        // prints as 08:00, 605 as 10:05 and 1440 as 24:00.
        schedule.observations = {{1, 480}, {1, 605}, {2, 495}, {2, 1440}};
    }
};

struct OneDay {
    WorkSamplingState ws;
    Schedule schedule;
    OneDay()
    {
        ws.WSObsCount = 1;
        ws.WSDayCount = 1;
        // Weekday 7 prints as Sunday, and 1439 minutes prints as 23:59.
        ws.WSDays[1] = 7;
        fillDayNames(ws);
        schedule.observations = {{1, 1439}};
    }
};

class ScheduleOutput : public ::testing::Test {
protected:
    // Every heading carries the program name and version, so each test fixes them first.
    void SetUp() override { setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0}); }
};

TEST_F(ScheduleOutput, HeadingCarriesTheVersionWithoutABlankBeforeTheDash)
{
    // The name is shown in capitals, and the three version numbers are joined by dots.
    EXPECT_EQ(scheduleHeading(), "KESTROVANIA ver 3.0.0- Work Sampling");
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 1, 12});
    EXPECT_EQ(scheduleHeading(), "KESTROVANIA ver 3.1.12- Work Sampling");
}

TEST_F(ScheduleOutput, ScreenListFillsItsColumns)
{
    const TwoDays two;
    // Lines end in CR LF, and the observation number is right-aligned in three characters. The day
    // is padded so that every time starts at the same column.
    EXPECT_EQ(scheduleListText(two.ws, two.schedule),
              "KESTROVANIA ver 3.0.0- Work Sampling\r\n"
              "\r\n"
              "4 Observations were generated\r\n"
              "2 days were Selected\r\n"
              "\r\n"
              "Obs. No.    DAY           TIME\r\n"
              "  1        Tuesday      08:00\r\n"
              "  2        Tuesday      10:05\r\n"
              "  3        Wednesday    08:15\r\n"
              "  4        Wednesday    24:00\r\n");
    const OneDay one;
    // With one day, the count line turns singular.
    EXPECT_TRUE(scheduleListText(one.ws, one.schedule).contains("\r\n1 day was Selected\r\n"));
}

TEST_F(ScheduleOutput, ScreenListKeepsItsColumnsFromObservation100On)
{
    WorkSamplingState ws;
    ws.WSDayCount = 1;
    ws.WSDays[1] = 3;
    fillDayNames(ws);
    Schedule schedule;
    for (int i = 0; i < 120; ++i) schedule.observations.append({1, 480.0 + i});
    const QStringList lines = scheduleListText(ws, schedule).split("\r\n");
    // Six lines precede the first row, so observation k is lines[5 + k]. Its time is 480 + k - 1
    // minutes, so observation 100 falls at 579 minutes, 09:39, and the three-character number
    // column keeps the day where it was.
    EXPECT_EQ(lines[6 + 8], "  9        Wednesday    08:08");
    EXPECT_EQ(lines[6 + 9], " 10        Wednesday    08:09");
    EXPECT_EQ(lines[6 + 99], "100        Wednesday    09:39");
}

TEST_F(ScheduleOutput, PrintedListPlacesItsItemsInPrintZones)
{
    const TwoDays two;
    // The printed form separates print zones with tabs instead of padding. It lists the day names
    // after the count with a tab after each, puts a blank on both sides of each number, and closes
    // with an end-of-list line.
    EXPECT_EQ(schedulePrintLines(two.ws, two.schedule),
              QStringList({"KESTROVANIA ver 3.0.0- Work Sampling", " 4  Observations were generated",
                           " 2 days were Selected: Tuesday\tWednesday\t", "", "Obs. No.\tDAY\tTIME",
                           " 1 \tTuesday\t08:00", " 2 \tTuesday\t10:05", " 3 \tWednesday\t08:15",
                           " 4 \tWednesday\t24:00", "---- End of List ------"}));
    const OneDay one;
    EXPECT_EQ(schedulePrintLines(one.ws, one.schedule)[2], " 1 day was Selected: Sunday\t");
}

TEST_F(ScheduleOutput, PrintingSendsTheLinesInThePrintersFontAndEndsTheDocument)
{
    const TwoDays two;
    fakePrinter().setFontName("Times New Roman");
    // A successful print returns 0. It sends the same ten lines schedulePrintLines gives, all in
    // the printer's current font, then ends the document once.
    EXPECT_EQ(printSchedule(two.ws, two.schedule), 0);
    ASSERT_EQ(fakePrinter().lines.size(), 10);
    EXPECT_EQ(fakePrinter().lines[5].text, " 1 \tTuesday\t08:00");
    for (const PrintedLine &line : fakePrinter().lines) EXPECT_EQ(line.font, "Times New Roman");
    EXPECT_EQ(fakePrinter().documentsEnded, 1);

    // When the printer fails, its error number comes back unchanged.
    fakePrinter().failWith = 482;
    EXPECT_EQ(printSchedule(two.ws, two.schedule), 482);
}

TEST_F(ScheduleOutput, SavedFileHoldsTheFixtureBytes)
{
    QTemporaryDir dir;
    const std::pair<QString, std::function<int(const QString &)>> cases[] = {
        {"two_days.out",
         [](const QString &path) {
             const TwoDays t;
             return saveScheduleFile(path, t.ws, t.schedule);
         }},
        {"one_day.out",
         [](const QString &path) {
             const OneDay o;
             return saveScheduleFile(path, o.ws, o.schedule);
         }},
    };
    for (const auto &[name, save] : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(dir.path()).filePath(name);
        ASSERT_EQ(save(path), 0);
        // Checking the fixture first keeps two failed reads from comparing as equal.
        ASSERT_TRUE(fileBytes(fixture(name)));
        EXPECT_EQ(fileBytes(path), fileBytes(fixture(name)));
    }
}

TEST_F(ScheduleOutput, ASaveThatCannotBeMadeReportsItsErrorAndWritesNothing)
{
    QTemporaryDir dir;
    const TwoDays two;
    // An empty path, a path that is a directory and a path in a folder that does not exist each
    // return their own error number.
    const std::pair<QString, int> cases[] = {
        {"", 52},
        {dir.path(), 75},
        {QDir(dir.path()).filePath("missing/x.out"), 76},
    };
    for (const auto &[path, error] : cases)
        EXPECT_EQ(saveScheduleFile(path, two.ws, two.schedule), error) << path.toStdString();
    // None of the failed saves may leave a file behind.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A second save replaces the first file whole.
    const QString path = QDir(dir.path()).filePath("again.out");
    // The old file is longer than the schedule, so the bytes match only if the save truncates as
    // well as overwrites.
    ASSERT_TRUE(writeFileBytes(path, QByteArray(4000, 'x')));
    ASSERT_EQ(saveScheduleFile(path, two.ws, two.schedule), 0);
    EXPECT_EQ(fileBytes(path), fileBytes(fixture("two_days.out")));
}

}  // namespace
