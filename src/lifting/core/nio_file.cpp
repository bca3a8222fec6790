// Writing and reading the lifting analysis file. The reader checks what
// a hand-edited file could break: counts and codes beyond their tables end
// the read with error 9, inputs beyond their bars are brought to the bars'
// ends, and only whole task records enter the analysis.
#include "lifting/core/nio_file.h"

#include "common/core/file_lines.h"
#include "common/core/number_text.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"

#include <algorithm>
#include <cmath>

namespace lifting {

namespace {

const QString HeaderWord = QStringLiteral("KESTROVANIA");
// A duration code is a small whole number; 1, 2 and 8 have columns.
constexpr int LargestDurationCode = 255;

void writeTask(TextFileWriter &out, const TaskItems &task)
{
    out.quoted(task.Name()).endLine();
    out.single(task.Loads()).endLine();
    out.single(task.MaxLoads()).endLine();
    out.single(task.HorizDistOri()).endLine();
    out.single(task.VertDistOri()).endLine();
    out.single(task.AngleOri()).endLine();
    out.whole(task.CheckDest()).endLine();
    if (task.CheckDest() == 1) {
        out.single(task.HorizDistDest()).endLine();
        out.single(task.VertDistDest()).endLine();
        out.single(task.AngleDest()).endLine();
    }
    out.whole(task.Coupling()).endLine();
    out.single(task.Frequency()).endLine();
}

// A whole number within a table's range, else error 9.
int readCode(TextFileReader &in, int lowest, int highest)
{
    const double value = numtext::roundHalfEven(in.readDouble());
    if (!(value >= lowest && value <= highest)) throw RunTimeError(err::SubscriptOutOfRange);
    return int(value);
}

float readWithin(TextFileReader &in, double lowest, double highest)
{
    return float(std::clamp(in.readDouble(), lowest, highest));
}

float readTenthsWithin(TextFileReader &in, BarRange range)
{
    return readWithin(in, range.bottom / 10.0, range.top / 10.0);
}

float readWithin(TextFileReader &in, BarRange range)
{
    return readWithin(in, range.bottom, range.top);
}

// Angles are whole degrees.
float readAngle(TextFileReader &in)
{
    return float(numtext::roundHalfEven(readWithin(in, angleBarRange())));
}

// Reads one record into a copy of its slot, so that a record that breaks
// off leaves the slot as it was; fields the file does not hold keep the
// slot's earlier values.
TaskItems readTask(TextFileReader &in, const QString &name, TaskItems task, int unitIndex,
                   NioFileRead &result)
{
    task.setName(name);
    task.setCheckInput(-1);
    task.setLoads(readTenthsWithin(in, weightBarRange(unitIndex)));
    task.setMaxLoads(readTenthsWithin(in, weightBarRange(unitIndex)));
    task.setHorizDistOri(readWithin(in, horizontalBarRange(unitIndex)));
    task.setVertDistOri(readWithin(in, verticalBarRange(unitIndex)));
    task.setAngleOri(readAngle(in));
    // The box is ticked only for 1; any other value is a task without destination.
    const bool destination = numtext::roundHalfEven(in.readDouble()) == 1;
    task.setCheckDest(destination ? 1 : 0);
    if (destination) {
        task.setHorizDistDest(readWithin(in, horizontalBarRange(unitIndex)));
        task.setVertDistDest(readWithin(in, verticalBarRange(unitIndex)));
        task.setAngleDest(readAngle(in));
    }
    task.setCoupling(qint16(readCode(in, CouplingGood, CouplingPoor)));
    task.setFrequency(readTenthsWithin(in, frequencyBarRange()));
    if (destination) result.destinationRead = true;
    return task;
}

}  // namespace

int saveNioFile(const QString &path, const NioshAnalysis &analysis)
{
    try {
        TextFileWriter out(path);
        out.open();
        out.line(fileLines::ergonomicsProductHeader());
        out.quoted(analysis.AnalystNames).endLine();
        out.whole(analysis.TaskCount).endLine();
        out.whole(analysis.UnitIndex).endLine();
        out.whole(analysis.DurationCode).endLine();
        const int count = std::clamp(analysis.TaskCount, 0, MaxTasks);
        for (int slot = 0; slot < count; ++slot)
            if (analysis.Tasks[slot].isEntered()) writeTask(out, analysis.Tasks[slot]);
        out.line(fileLines::endOfFileLine());
        out.line(fileLines::fileTrailerLine(path));
        out.commit();
        return 0;
    } catch (const RunTimeError &e) {
        return e.number();
    }
}

NioFileRead readNioFile(const QString &path, NioshAnalysis &analysis, const std::function<void(int)> &onUnit)
{
    NioFileRead result;
    try {
        TextFileReader in(path);
        in.open();
        if (in.readText().left(HeaderWord.size()) != HeaderWord) {
            result.status = NioFileRead::NotADataFile;
            return result;
        }
        analysis.AnalystNames = in.readText();
        const int count = readCode(in, 0, MaxTasks);
        analysis.UnitIndex = readCode(in, English, Metric);
        result.unitRead = true;
        if (onUnit) onUnit(analysis.UnitIndex);
        analysis.DurationCode = readCode(in, 0, LargestDurationCode);
        result.durationRead = true;

        analysis.TaskCount = 0;
        while (!in.atEnd() && analysis.TaskCount != count) {
            // The end line's first field is a bare 0; a task named "0" is
            // written between quotes.
            const EitherField name = in.readEither();
            if (name.kind != EitherField::Text && name.text == QStringLiteral("0")) break;
            const int slot = analysis.TaskCount;
            analysis.Tasks[slot] = readTask(in, name.text, analysis.Tasks[slot], analysis.UnitIndex, result);
            analysis.TaskCount = slot + 1;
        }
        result.status = NioFileRead::Read;
    } catch (const RunTimeError &e) {
        result.status = NioFileRead::Failed;
        result.error = e.number();
    }
    return result;
}

}  // namespace lifting
