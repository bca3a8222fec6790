// The lifting analysis file: its bytes, the round trip, the header check,
// and what a hand-edited or broken file gives.
#include "common/core/run_time_error.h"
#include "lifting/core/lifting_equation.h"
#include "lifting/core/nio_file.h"
#include "support/temp_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lifting;

namespace {

// The fixture holds the saved bytes without the last line, because that trailer contains the save
// path, which changes with each temporary folder; the save test adds it.
const QString Fixture = QStringLiteral(KV_TEST_DATA "/lifting/two_of_three_tasks.nio");

// Three listed tasks; the second was never shown, so it has no record.
NioshAnalysis threeListedTasks()
{
    NioshAnalysis a;
    a.AnalystNames = "Ann, Bo";
    a.TaskCount = 3;
    a.DurationCode = 2;
    TaskItems &first = a.Tasks[0];
    first.setName("Lift A");
    first.setLoads(20);
    first.setMaxLoads(25.5f);
    first.setHorizDistOri(10);
    first.setCoupling(CouplingFair);
    first.setFrequency(0.2f);
    // A check-input mark of -1 makes a task count as entered; the middle task never gets one, so
    // saving leaves it out and reading the file back gives two tasks.
    first.setCheckInput(-1);
    a.Tasks[1].setName("Box");
    TaskItems &third = a.Tasks[2];
    third.setName("0");
    third.setLoads(35);
    third.setMaxLoads(40);
    third.setHorizDistOri(15);
    third.setVertDistOri(30);
    third.setAngleOri(45);
    third.setCheckDest(1);
    third.setHorizDistDest(20);
    third.setVertDistDest(60);
    third.setAngleDest(90);
    third.setCoupling(CouplingPoor);
    third.setFrequency(12.5f);
    third.setCheckInput(-1);
    return a;
}

class NioFile : public ::testing::Test {
protected:
    QString path(const QString &name = "job.nio") const { return dir.filePath(name); }
    NioFileRead read(const QByteArray &bytes)
    {
        // The analysis is reset before each read so that the checks see only what this file
        // stored.
        EXPECT_TRUE(writeFileBytes(path("in.nio"), bytes));
        analysis.ResetAnalysis();
        return readNioFile(path("in.nio"), analysis);
    }
    QTemporaryDir dir;
    NioshAnalysis analysis;
};

TEST_F(NioFile, SavesEnteredTasksOnlyWithTheListsCountAndTheTrailer)
{
    ASSERT_EQ(saveNioFile(path(), threeListedTasks()), 0);
    const QByteArray expected =
        *fileBytes(Fixture) + "-------- The End of File " + path().toLatin1() + " ------------\r\n";
    EXPECT_EQ(fileBytes(path()), expected);
}

TEST_F(NioFile, OpensWhatWasSavedAndATaskNamedZeroComesBack)
{
    const NioshAnalysis saved = threeListedTasks();
    ASSERT_EQ(saveNioFile(path(), saved), 0);
    analysis.ResetAnalysis();
    const NioFileRead result = readNioFile(path(), analysis);
    EXPECT_EQ(result.status, NioFileRead::Read);
    EXPECT_TRUE(result.unitRead && result.durationRead && result.destinationRead);
    EXPECT_EQ(analysis.AnalystNames, "Ann, Bo");
    EXPECT_EQ(analysis.TaskCount, 2);
    EXPECT_EQ(analysis.UnitIndex, English);
    EXPECT_EQ(analysis.DurationCode, 2);
    EXPECT_EQ(analysis.Tasks[0], saved.Tasks[0]);
    // The saved third task lands in the second slot: the unsaved task leaves no gap in the
    // read-back list.
    EXPECT_EQ(analysis.Tasks[1], saved.Tasks[2]);
    EXPECT_EQ(analysis.Tasks[1].Name(), "0");

    // The same inputs give the same results.
    NioshAnalysis expected = saved;
    // The saved analysis with its gap closed the same way is calculated too, so both results come
    // from identical inputs.
    expected.Tasks[1] = saved.Tasks[2];
    expected.TaskCount = 2;
    Calculator(expected);
    Calculator(analysis);
    EXPECT_EQ(analysis.CLI, expected.CLI);
    EXPECT_EQ(analysis.STLI, expected.STLI);
    // Lift A: 20 / (51 x VM .775 x FM .95 x CM .95). Task "0" sorts first at
    // 12.5 lifts/min, where the cumulative "1 - 2 hours" column gives 0.
    EXPECT_FLOAT_EQ(analysis.STLI[0], 0.56067463f);
    EXPECT_TRUE(isUndefinedIndex(analysis.CLI));
}

TEST_F(NioFile, MetricAnalysisKeepsItsUnitAndValues)
{
    NioshAnalysis metric = threeListedTasks();
    metric.UnitIndex = Metric;
    metric.Tasks[0].setHorizDistOri(254);
    metric.Tasks[0].setVertDistOri(1778);
    ASSERT_EQ(saveNioFile(path(), metric), 0);
    int unitSeen = -1;
    bool tasksEmptyThen = false;
    analysis.ResetAnalysis();
    // The callback gets the unit as soon as it is read; the capture shows that at that moment no
    // task has been stored yet.
    readNioFile(path(), analysis, [&](int unit) {
        unitSeen = unit;
        tasksEmptyThen = analysis.TaskCount == 0 && !analysis.Tasks[0].isEntered();
    });
    EXPECT_EQ(unitSeen, Metric);
    EXPECT_TRUE(tasksEmptyThen);
    // Metric distances of 254 and 1778 come back unchanged; they sit exactly at the metric ends
    // seen in the clamping test below.
    EXPECT_EQ(analysis.Tasks[0].HorizDistOri(), 254.0f);
    EXPECT_EQ(analysis.Tasks[0].VertDistOri(), 1778.0f);
}

TEST_F(NioFile, EmptyListWritesTheHeaderLinesAndTheEndLine)
{
    NioshAnalysis none = threeListedTasks();
    // With every check-input mark at 0 nothing is saved but the header lines and the end line, and
    // the read-back count is 0.
    for (TaskItems &task : none.Tasks) task.setCheckInput(0);
    ASSERT_EQ(saveNioFile(path(), none), 0);
    analysis.ResetAnalysis();
    EXPECT_EQ(readNioFile(path(), analysis).status, NioFileRead::Read);
    EXPECT_EQ(analysis.TaskCount, 0);
}

TEST_F(NioFile, FailedSaveLeavesTheEarlierFileWhole)
{
    ASSERT_TRUE(writeFileBytes(path(), "earlier"));
    QDir(dir.path()).mkdir("folder.nio");
    // A folder named folder.nio makes the target a directory, giving err::PathFileAccess, and a
    // missing parent folder gives err::PathNotFound; job.nio, written before, must keep its bytes
    // through both failures.
    EXPECT_EQ(saveNioFile(path("folder.nio"), threeListedTasks()), err::PathFileAccess);
    EXPECT_EQ(saveNioFile(dir.filePath("missing/job.nio"), threeListedTasks()), err::PathNotFound);
    EXPECT_EQ(fileBytes(path()), QByteArray("earlier"));
}

// Head is the header line and the analyst line; the count, unit and duration lines follow it in
// each case.
const QByteArray Head = "KESTROVANIA ver 3.0\r\nAnn\r\n";
// A task record: quoted name, load 20, maximum load 20, horizontal 10, vertical 0, angle 0,
// destination mark 0, coupling 1 and frequency .2; with a mark other than 1 no destination values
// follow.
const QByteArray PlainTask = "\"T\"\r\n 20 \r\n 20 \r\n 10 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n .2 \r\n";
const QByteArray EndLine = "0,0,0,The End of File....\r\n";

struct BrokenCase {
    const char *label;
    QByteArray bytes;
    NioFileRead::Status status;
    int error;
    // tasks is the count expected after the read, all in the first slots; label names the instance
    // and is what PrintTo shows.
    int tasks;
};
void PrintTo(const BrokenCase &x, std::ostream *os)
{
    *os << x.label;
}

class NioFileBroken : public NioFile, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(NioFileBroken, NeverStoresAnIncompleteTaskOrMoreThanTen)
{
    const BrokenCase &c = GetParam();
    const NioFileRead result = read(c.bytes);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(analysis.TaskCount, c.tasks);
    // Every slot below the expected count is entered and every slot from it on is empty, so a task
    // cut short or one past the tenth slot never stays.
    for (int k = 0; k < TaskSlots; ++k) EXPECT_EQ(analysis.Tasks[k].isEntered(), k < c.tasks) << k;
}

// The header's upper case must match exactly, but a different version number still reads. A count
// above 10 or below 0, unit 5, a duration of 1E+12 or coupling 7 fail with
// err::SubscriptOutOfRange, and a file ending inside a task fails with err::InputPastEnd; in both
// cases the whole tasks read earlier stay. A file ending before its end line, or holding more
// records than its count, still reads, storing at most the counted tasks.
INSTANTIATE_TEST_SUITE_P(
    Files, NioFileBroken,
    ::testing::Values(
        BrokenCase{"MixedCaseHeader", "Kestrovania ver 3.0\r\nAnn\r\n 1 \r\n 0 \r\n 8 \r\n" + PlainTask + EndLine,
                   NioFileRead::NotADataFile, 0, 0},
        BrokenCase{"ShortHeader", "KESTROVANI\r\n", NioFileRead::NotADataFile, 0, 0},
        BrokenCase{"OtherVersion", "KESTROVANIA ver 9.1\r\nAnn\r\n 1 \r\n 0 \r\n 8 \r\n" + PlainTask + EndLine,
                   NioFileRead::Read, 0, 1},
        BrokenCase{"CountOfFifteen", Head + " 15 \r\n 0 \r\n 8 \r\n" + PlainTask + EndLine, NioFileRead::Failed,
                   err::SubscriptOutOfRange, 0},
        BrokenCase{"NegativeCount", Head + "-1 \r\n 0 \r\n 8 \r\n", NioFileRead::Failed, err::SubscriptOutOfRange, 0},
        BrokenCase{"UnitFive", Head + " 1 \r\n 5 \r\n 8 \r\n" + PlainTask + EndLine, NioFileRead::Failed,
                   err::SubscriptOutOfRange, 0},
        BrokenCase{"HugeDuration", Head + " 1 \r\n 0 \r\n 1E+12 \r\n" + PlainTask + EndLine, NioFileRead::Failed,
                   err::SubscriptOutOfRange, 0},
        BrokenCase{"CouplingSevenInTheSecondTask",
                   Head + " 2 \r\n 0 \r\n 8 \r\n" + PlainTask +
                       "\"U\"\r\n 20 \r\n 20 \r\n 10 \r\n 0 \r\n 0 \r\n 0 \r\n 7 \r\n .2 \r\n" + EndLine,
                   NioFileRead::Failed, err::SubscriptOutOfRange, 1},
        BrokenCase{"EndsInsideTheSecondTask", Head + " 2 \r\n 0 \r\n 8 \r\n" + PlainTask + "\"U\"\r\n 20 \r\n",
                   NioFileRead::Failed, err::InputPastEnd, 1},
        BrokenCase{"EmptyFile", "", NioFileRead::Failed, err::InputPastEnd, 0},
        BrokenCase{"EndsBeforeTheEndLine", Head + " 3 \r\n 0 \r\n 8 \r\n" + PlainTask, NioFileRead::Read, 0, 1},
        BrokenCase{"MoreRecordsThanTheCount", Head + " 1 \r\n 0 \r\n 8 \r\n" + PlainTask + PlainTask + EndLine,
                   NioFileRead::Read, 0, 1},
        BrokenCase{"ElevenRecordsUnderACountOfTen",
                   Head + " 10 \r\n 0 \r\n 8 \r\n" + PlainTask.repeated(11) + EndLine, NioFileRead::Read, 0, 10}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(NioFile, MissingFileIsFileNotFound)
{
    const NioFileRead result = readNioFile(path("nothing.nio"), analysis);
    EXPECT_EQ(result.status, NioFileRead::Failed);
    EXPECT_EQ(result.error, err::FileNotFound);
}

TEST_F(NioFile, ValuesBeyondTheBarsAreBroughtToTheirEnds)
{
    // The Far record has destination mark 1, so nine values come before coupling 2 and frequency
    // 20; Slow has mark 2, so its record has only the six origin values before coupling.
    const QByteArray english = Head + " 2 \r\n 0 \r\n 5 \r\n" +
                               "\"Far\"\r\n 150 \r\n-3 \r\n 5 \r\n 80 \r\n 200 \r\n 1 \r\n 40 \r\n-10 \r\n 44.6 \r\n"
                               " 2 \r\n 20 \r\n" +
                               "\"Slow\"\r\n 20 \r\n 20 \r\n 10 \r\n 30 \r\n 0 \r\n 2 \r\n 1 \r\n .1 \r\n" + EndLine;
    EXPECT_EQ(read(english).status, NioFileRead::Read);
    const TaskItems &far = analysis.Tasks[0];
    // English ends: load 150 comes down to 100, maximum load -3 up to 0, horizontal 5 up to 10,
    // vertical 80 down to 70, angle 200 down to 135, destination horizontal 40 down to 25,
    // destination vertical -10 up to 0 and frequency 20 down to 15.
    EXPECT_EQ(far.Loads(), 100.0f);
    EXPECT_EQ(far.MaxLoads(), 0.0f);
    EXPECT_EQ(far.HorizDistOri(), 10.0f);
    EXPECT_EQ(far.VertDistOri(), 70.0f);
    EXPECT_EQ(far.AngleOri(), 135.0f);
    EXPECT_EQ(far.HorizDistDest(), 25.0f);
    EXPECT_EQ(far.VertDistDest(), 0.0f);
    EXPECT_EQ(far.AngleDest(), 45.0f);  // whole degrees
    EXPECT_EQ(far.Frequency(), 15.0f);
    // A destination mark other than 1 is a task without destination, whose
    // record holds no destination values.
    const TaskItems &slow = analysis.Tasks[1];
    EXPECT_EQ(slow.CheckDest(), 0);
    EXPECT_EQ(slow.Coupling(), CouplingFair);
    EXPECT_EQ(slow.Frequency(), 0.2f);
    // A duration without a column of its own is kept as it stands.
    EXPECT_EQ(analysis.DurationCode, 5);

    const QByteArray metric = "KESTROVANIA ver 3.0\r\nAnn\r\n 1 \r\n 1 \r\n 8 \r\n"
                              "\"Heavy\"\r\n 50 \r\n 20 \r\n 100 \r\n 2000 \r\n 0 \r\n 0 \r\n 0 \r\n 2 \r\n"
                              + EndLine;
    EXPECT_EQ(read(metric).status, NioFileRead::Read);
    // Metric ends in the same positions: load 50 comes down to 45.5, horizontal 100 up to 254 and
    // vertical 2000 down to 1778.
    EXPECT_EQ(analysis.Tasks[0].Loads(), 45.5f);
    EXPECT_EQ(analysis.Tasks[0].HorizDistOri(), 254.0f);
    EXPECT_EQ(analysis.Tasks[0].VertDistOri(), 1778.0f);
}

TEST_F(NioFile, UnquotedAnalystNamesAreReadToTheFirstComma)
{
    // Head.left(21) is the header line alone, 19 characters plus CRLF, so the analyst line here is
    // the unquoted one; the status of this read is not checked.
    read(Head.left(21) + "Ann Bo, Cy\r\n 0 \r\n 0 \r\n 8 \r\n" + EndLine);
    EXPECT_EQ(analysis.AnalystNames, "Ann Bo");
}

}  // namespace
