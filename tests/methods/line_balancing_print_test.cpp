// The line-balancing report printed on paper through the real printer: the
// weight matrix of 20 and of 100 tasks prints every column and every
// positional weight whole, continuing its rows on the next print lines.
#include <QDir>

#include "lb_windows.h"
#include "methods/core/lbd_file.h"
#include "support/pdf_printout.h"

namespace {

// The fixture writes a chain of tasks to a temporary .lbd file, opens it through the Input window
// and calculates, leaving the result window showing for the print tests.
class LineBalancingPrint : public LineBalancingWindows {
protected:
    // Opens a chain of tasks, each after the one before, and balances it.
    void balanceChain(const QList<float> &times, float cycleTime)
    {
        TaskList tasks{};
        for (int k = 1; k <= times.size(); ++k) {
            tasks[k].TaskTime = times[k - 1];
            tasks[k].TaskDesc = QStringLiteral("ASSEMBLE FRONT PANEL HOUSING NUMBER %1").arg(k);
            // Task 1 gets predecessor 0, meaning none, and each later task k follows k - 1. So
            // task k's positional weight is the sum of the times from k to the last task.
            tasks[k].IP[1] = static_cast<qint16>(k - 1);
        }
        const QString path = QDir(dir.path()).filePath("chain.lbd");
        // saveLineBalancingFile returns 0 when it writes the file. The task count is passed twice:
        // as the file's count and as the number of records to save.
        ASSERT_EQ(saveLineBalancingFile(path, cycleTime, int(times.size()), tasks, int(times.size())), 0);
        openTool();
        // The path is queued for the file dialog before mnuOpen asks for it.
        fakeFiles().names << path;
        ui::choose(Input, "mnuOpen");
        ui::choose(Input, "mnuCal");
        ASSERT_TRUE(ui::isShown(Res));
        // Calculating shows exactly one message, starting "Line Balancing Problem is". Clearing it
        // lets each test then expect no message from printing.
        ASSERT_EQ(messages().size(), 1);
        ASSERT_TRUE(messages()[0].startsWith("Line Balancing Problem is")) << messages()[0].toStdString();
        fakeMessages().shown.clear();
    }

    // The words of each matrix row, from its task number to its weight.
    static QList<QStringList> matrixRows(const QStringList &words, int tasks)
    {
        QList<QStringList> rows;
        // Searching starts at the word "Matrix", so task numbers written earlier in the report are
        // not taken for rows.
        qsizetype at = words.indexOf("Matrix");

        for (int task = 1; task <= tasks && at >= 0; ++task) {
            at = words.indexOf(QStringLiteral("%1:").arg(task), at);
            const qsizetype weight = words.indexOf("PW:", at);
            if (at < 0 || weight < 0) break;
            // weight + 2 - at takes the row's words through "PW:" and the one number after it,
            // however many print lines the row ran over.
            rows << words.mid(at, weight + 2 - at);
            // The next task's "N:" is searched from this row's "PW:", so rows are taken in order
            // and a missing one stops the list short.
            at = weight;
        }
        return rows;
    }

    QTemporaryDir dir;
};

TEST_F(LineBalancingPrint, TwentyTasksPrintEveryWeightWhole)
{
    PdfPrintout printout;
    QList<float> times(20, 5445.5f);
    times.last() = 5449.0f;
    // Task 1's weight is 19 × 5445.5 + 5449 = 108913.5, and each following task drops 5445.5,
    // giving the expected weights below.
    balanceChain(times, 110000.0f);
    ui::choose(Res, "mnuPrint");
    ASSERT_EQ(messages(), QStringList());
    printout.savePagesForALook("lb20");

    const QList<PrintedPage> pages = printout.pages();
    expectEveryWordInsideItsPage(pages);
    const QList<QStringList> rows = matrixRows(printout.words(), 20);
    ASSERT_EQ(rows.size(), 20);
    const QStringList weights = {"108913.50", "103468.00", "98022.50", "92577.00", "87131.50"};
    for (int task = 1; task <= 5; ++task)
        EXPECT_EQ(rows[task - 1].last(), weights[task - 1]) << "task " << task;
    EXPECT_EQ(rows[19].last(), "5449.00");
    // Each matrix cell is followed by "-", so a row that printed all 20 columns holds exactly 20
    // of them.
    for (const QStringList &row : rows) EXPECT_EQ(row.count("-"), 20) << row.join(' ').toStdString();
}

TEST_F(LineBalancingPrint, AHundredTasksPrintAllColumnsAndEveryWeight)
{
    PdfPrintout printout;
    // With 100 tasks of 1234.5, task k weighs (101 - k) × 1234.5: 123450 for task 1, 62959.5 for
    // task 50 and 1234.5 for task 100.
    balanceChain(QList<float>(100, 1234.5f), 130000.0f);
    ui::choose(Res, "mnuPrint");
    ASSERT_EQ(messages(), QStringList());
    printout.savePagesForALook("lb100");

    const QList<PrintedPage> pages = printout.pages();
    EXPECT_GT(pages.size(), 5);
    expectEveryWordInsideItsPage(pages);
    const QList<QStringList> rows = matrixRows(printout.words(), 100);
    ASSERT_EQ(rows.size(), 100);
    const std::pair<int, const char *> weights[] = {
        {1, "123450.00"}, {2, "122215.50"}, {50, "62959.50"}, {99, "2469.00"}, {100, "1234.50"}};
    for (const auto &[task, weight] : weights) EXPECT_EQ(rows[task - 1].last(), weight) << "task " << task;
    for (const QStringList &row : rows) EXPECT_EQ(row.count("-"), 100) << row.first().toStdString();
    // The end line follows the whole report.
    EXPECT_EQ(printout.words().mid(printout.words().size() - 5),
              QStringList({"----", "End", "of", "Result", "------"}));
}

}  // namespace
