// The multiplier reports: their layout byte for byte, every column rule,
// and the saved report file.
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "lifting/core/lifting_equation.h"
#include "lifting/core/multiplier_report.h"
#include "support/names_in_files.h"
#include "support/temp_files.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lifting;

namespace {

// Builds the path from the test data folder plus its lifting subfolder and dereferences what
// fileBytes returns without a check, so the named fixture file is expected to be present.
QByteArray fixture(const char *name)
{
    return *fileBytes(QStringLiteral(KV_TEST_DATA "/lifting/") + name);
}

// A lift from the floor to a shelf with a destination, and one from the
// floor without.
NioshAnalysis shelfAndFloor()
{
    NioshAnalysis a;
    a.DurationCode = DurationUnderOneHour;
    a.AnalystNames = "Ann, Bo";
    a.TaskCount = 2;
    TaskItems &shelf = a.Tasks[0];
    shelf.setName("Shelf");
    shelf.setLoads(22.5f);
    shelf.setMaxLoads(30);
    shelf.setHorizDistOri(20);
    shelf.setVertDistOri(10);
    // A destination mark of 1 makes the three destination values below count; the floor task gets
    // no mark, so its single task report ends with the no-destination line checked in the second
    // test.
    shelf.setCheckDest(1);
    shelf.setHorizDistDest(15);
    shelf.setVertDistDest(60);
    shelf.setAngleDest(45);
    shelf.setCoupling(CouplingFair);
    shelf.setFrequency(1);
    TaskItems &floor = a.Tasks[1];
    floor.setName("Floor");
    floor.setLoads(10);
    floor.setMaxLoads(12);
    floor.setHorizDistOri(25);
    floor.setAngleOri(90);
    floor.setFrequency(0.2f);
    return a;
}

TEST(MultiplierReport, JobReportMatchesItsLayout)
{
    NioshAnalysis a = shelfAndFloor();
    // Calculator fills in the job results the report prints; the Latin-1 bytes must equal the
    // fixture exactly, CRLF line ends included, so any change of spacing shows up here.
    Calculator(a);
    EXPECT_EQ(jobReport(a).toLatin1(), fixture("job_report.txt"));
}

TEST(MultiplierReport, SingleTaskReportEndsWithTheDestinationsLimitLine)
{
    NioshAnalysis a = shelfAndFloor();
    CalTaskLimits(a);
    EXPECT_EQ(singleTaskReport(a).toLatin1(), fixture("single_task_report.txt"));

    // The single task report follows CurrentTask, so the limits are computed again for the floor
    // task before its report is read.
    a.CurrentTask = 1;
    CalTaskLimits(a);
    EXPECT_TRUE(singleTaskReport(a).endsWith("STLI : 0.89\r\n\r\n NO DESTINATION !!"));
}

TEST(MultiplierReport, UndefinedJobIndexEndsTheCliLineWithStars)
{
    NioshAnalysis a = shelfAndFloor();
    // At 16 lifts a minute the job index is undefined, and the CLI line prints three stars, still
    // followed by the injury verdict.
    a.Tasks[1].setFrequency(16);
    Calculator(a);
    const QString report = jobReport(a);
    EXPECT_TRUE(report.contains("\r\nCLI = ***\r\n\r\nThe analyzed lifting task(s) could cause injuries."));
}

// The lines of a task block, without their empty lines.
QStringList lines(const TaskItems &task, const MultiplierSet &m = {}, int unit = English)
{
    // Empty lines are dropped, so the indexes used by the tests below count only lines with text;
    // by default an empty MultiplierSet and English units are used.
    return taskBlock(task, m, unit).split("\r\n", Qt::SkipEmptyParts);
}

TEST(MultiplierReport, ValuesEndInColumn26AndMultipliersStartInColumn41)
{
    using Setter = void (TaskItems::*)(float);
    struct Case {
        Setter set;
        float value;
        int lineIndex;  // within the origin block
        const char *expected;
    };
    // Each case sets one input on a fresh task and checks one line: index 2 horizontal, 4 travel,
    // 5 angle, 6 frequency. Worked width: "Horizontal Distance :" is 21 characters and the value
    // field " 1778" is 5, ending at column 26; ten blanks and "HM: " put the multiplier at column
    // 41. The value 1234567 fills 7 characters with no leading blank and shifts the multiplier two
    // columns right.
    const Case cases[] = {
        {&TaskItems::setFrequency, 0.2f, 6, "          Frequency :  0.2          FM: 0.19"},
        {&TaskItems::setFrequency, 1, 6, "          Frequency :    1          FM: 0.19"},
        {&TaskItems::setFrequency, 12.5f, 6, "          Frequency : 12.5          FM: 0.19"},
        {&TaskItems::setHorizDistOri, 10, 2, "Horizontal Distance :   10          HM: 1.00"},
        {&TaskItems::setHorizDistOri, 1778, 2, "Horizontal Distance : 1778          HM: 1.00"},
        {&TaskItems::setAngleOri, 0, 5, " Angle of Asymmetry :    0          AM: 0.00"},
        // Without a destination the travel line has no value.
        {&TaskItems::setAngleOri, 0, 4, "Vertical Travel Dist:     N/A"},
        // A value too long for its column runs on without a blank.
        {&TaskItems::setHorizDistOri, 1234567, 2, "Horizontal Distance :1234567          HM: 1.00"},
    };
    MultiplierSet m;
    m.FMOri = 0.185f;
    m.HMOri = 1;
    for (const Case &c : cases) {
        TaskItems task;
        (task.*c.set)(c.value);
        EXPECT_EQ(lines(task, m)[c.lineIndex], c.expected) << c.expected;
    }
}

TEST(MultiplierReport, LimitLinesAlignTheirLastDigitAndShowStarsForNoLimit)
{
    struct Case {
        float limit;
        const char *expected;
    };
    const Case cases[] = {
        {5.2f, " STRWL :    5.20 pounds             STLI : 0.50"},
        {23.18f, " STRWL :   23.18 pounds             STLI : 0.50"},
        {43.35f, " STRWL :   43.35 pounds             STLI : 0.50"},
        {0.5f, " STRWL :     0.50 pounds             STLI : 0.50"},
        {150, " STRWL :  150.00 pounds             STLI : 0.50"},
        {0, " STRWL :    0.00 pounds             STLI : ***"},
        {-2, " STRWL :    -2.00 pounds             STLI : ***"},
    };
    for (const Case &c : cases) {
        TaskItems task;
        // The limit line is the ninth line with text; LIOST stays 0.5, which STLI prints with two
        // decimals when the limit is above zero and as three stars for a limit of 0 or -2.
        task.setRWLOST(c.limit);
        task.setLIOST(0.5f);
        EXPECT_EQ(lines(task)[8], c.expected) << c.limit;
    }
}

TEST(MultiplierReport, CouplingWordsWeightUnitsAndTitle)
{
    const char *words[] = {"Good", "Fair", "Poor"};
    for (int coupling = 0; coupling < 3; ++coupling) {
        TaskItems task;
        // Codes 0, 1 and 2 print as Good, Fair and Poor; code 7 below has no word and prints as
        // its number, right-aligned in the same five-character field.
        task.setCoupling(qint16(coupling));
        EXPECT_EQ(lines(task)[7], QString("           Coupling : %1          CM: 0.00").arg(words[coupling]));
    }
    TaskItems odd;
    odd.setCoupling(7);
    EXPECT_EQ(lines(odd)[7], "           Coupling :    7          CM: 0.00");

    TaskItems metric;
    metric.setName("Tote");
    metric.setLoads(22.7f);
    // The metric weight unit is kgs, and the unit's name appears in the single task report's title
    // line.
    EXPECT_EQ(lines(metric, {}, Metric)[0], "Task Name: Tote        Weight: 22.7 kgs");
    NioshAnalysis a;
    a.UnitIndex = Metric;
    EXPECT_TRUE(singleTaskReport(a).startsWith("NIOSH LIFTING GUIDELINES Results - unit: Metric\r\n\r\nTask Name: "));
}

TEST(MultiplierReport, SavedReportHasTheBannerTheTextAndTheTrailer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    // saveReportFile returns 0 on success; the banner goes before the text, each LF in the text
    // becomes CRLF, and the trailer names the saved path. An empty path returns err::BadFileName
    // instead.
    ASSERT_EQ(saveReportFile(path, "Line one\nLine two"), 0);
    EXPECT_EQ(fileBytes(path), "\r\n----------- Vostrik ------------\r\n\r\nLine one\r\nLine two\r\n"
                               "------- The End of File " + path.toLatin1() + " -------\r\n");
    EXPECT_EQ(saveReportFile(QString(), "x"), err::BadFileName);
}

TEST(MultiplierReport, SavedReportKeepsNamesOfEveryScript)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    for (const NameInFile &name : namesInFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        ASSERT_EQ(saveReportFile(path, "Task Name: " + name.text), 0);
        expectFileHolds(path, name);
        TextFileReader saved(path);
        saved.open();
        // The saved file opens with an empty line, the banner and another empty line, so the
        // fourth line read is the first line of the text.
        for (int skipped = 0; skipped < 3; ++skipped) saved.readLine();
        EXPECT_EQ(saved.readLine(), "Task Name: " + name.text);
    }
}

}  // namespace
