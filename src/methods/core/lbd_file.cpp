// Writing and reading the line-balancing data file.
#include "methods/core/lbd_file.h"

#include "common/core/file_lines.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"

// Every step can throw RunTimeError: open, each write and commit. The handler turns it into the
// returned number, and 0 means the whole file was written.
int saveLineBalancingFile(const QString &path, float cycleTime, qint16 taskCount, const TaskList &tasks,
                          int savedCount)
{
    try {
        TextFileWriter out(path);
        out.open();
        out.line(LineBalancingFileHeader);
        out.line(LineBalancingFileTitle);
        // The task count is written as passed in, so it need not match the number of task rows
        // that follow.
        out.single(cycleTime).text(QStringLiteral(",")).whole(taskCount).endLine();
        // Only slots 1 to savedCount are written, and never more than MaxTasks. Slot 0 is never
        // written. A savedCount of 0 or below writes no task rows at all.
        for (int k = 1; k <= qMin(savedCount, lb::MaxTasks); ++k) {
            const LBTask &task = tasks[k];
            out.single(task.TaskTime).text(QStringLiteral(",")).userText(task.TaskDesc).endLine();
            // All five slots are written, zeros included, separated by commas. Each task therefore
            // takes exactly two lines: time and description, then the predecessors, which is how
            // readLineBalancingFile reads them back.
            for (int slot = 1; slot <= lb::PredecessorSlots; ++slot) {
                if (slot > 1) out.text(QStringLiteral(","));
                out.whole(task.predecessor(slot));
            }
            out.endLine();
        }
        // The reader stops at the first row whose time is not above 0, so this row must come after
        // every task row.
        out.line(fileLines::zeroEndRow());
        out.line(fileLines::fileTrailerLine(path));
        out.commit();
    } catch (const RunTimeError &e) {
        return e.number();
    }
    return 0;
}

namespace {

bool acceptedHeader(const QString &field)
{
    return field == LineBalancingFileHeader || field == fileLines::productHeader();
}

}  // namespace

LineBalancingFileRead readLineBalancingFile(const QString &path)
{
    LineBalancingFileRead result;
    try {
        TextFileReader in(path);
        in.open();
        const QString header = in.readText();
        const QString title = in.readText();
        // Both lines are checked before any data is taken. On a mismatch only outcome is set, and
        // headerAccepted stays false.
        if (!acceptedHeader(header) || title != LineBalancingFileTitle) {
            result.outcome = LineBalancingFileRead::NotADataFile;
            return result;
        }
        result.headerAccepted = true;
        result.cycleTime = in.readSingle();
        const qint16 count = in.readWhole16();
        // A failure here leaves cycleTime filled and taskCount empty.
        if (count > lb::MaxTasks) throw RunTimeError(err::SubscriptOutOfRange);
        result.taskCount = count;
        while (!in.atEnd()) {
            LBTask task;
            task.TaskTime = in.readSingle();
            task.TaskDesc = in.readText();
            // The end row's description is read before this test. Its predecessor line is not
            // read.
            if (task.TaskTime <= 0) break;
            // A task beyond the last slot has nowhere to go.
            if (result.tasks.size() >= lb::MaxTasks) throw RunTimeError(err::SubscriptOutOfRange);
            // The task is appended before its slots are read, so last() is this task. A failure
            // part-way through the slots keeps the task with the slots read so far.
            result.tasks << task;
            for (int slot = 1; slot <= lb::PredecessorSlots; ++slot) {
                const qint16 p = in.readWhole16();
                if (p > lb::MaxTasks) throw RunTimeError(err::SubscriptOutOfRange);
                result.tasks.last().setPredecessor(slot, p);
            }
        }
    } catch (const RunTimeError &e) {
        // Earlier fields and headerAccepted keep what was read before the failure.
        result.outcome = LineBalancingFileRead::Failed;
        result.error = e.number();
    }
    return result;
}
