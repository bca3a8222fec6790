// Writing and reading learning-curve data files.
#include "economics/core/lcd_file.h"

#include "common/core/file_lines.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"

namespace lc {

const QString LcdFileFilter = QStringLiteral("LC Data Files (*.lcd)|*.lcd");

int saveLcdFile(const QString &path, const LearningCurve &curve, int n)
{
    try {
        TextFileWriter out(path);
        out.open();
        // n is checked only after open(), so a count outside 0 to MaxRows throws before any row is
        // written and the commit below is never reached.
        if (n < 0 || n > MaxRows) throw RunTimeError(err::SubscriptOutOfRange);
        out.line(fileLines::legacyHeader());
        out.whole(n).endLine();
        // Rows start at 1 because row 0 is never used; with n = 0 the file holds only the header,
        // the count 0, the end row and the closing line.
        for (int i = 1; i <= n; ++i)
            out.dbl(curve.LCCycles[i]).text(QStringLiteral(",")).dbl(curve.LCTimes[i]).endLine();
        out.line(fileLines::zeroEndRow());
        out.line(fileLines::fileTrailerLine(path));
        out.commit();
        return 0;
    } catch (const RunTimeError &e) {
        // Every RunTimeError becomes its number as the return value; no other exception is caught
        // here.
        return e.number();
    }
}

LcdFileRead readLcdFile(const QString &path)
{
    LcdFileRead read;
    try {
        TextFileReader in(path);
        in.open();
        read.opened = true;
        // Any first line is taken for the header, commas and all.
        in.readLine();
        // The count is kept but does not bound the loop below.
        read.rowCount = in.readDouble();
        for (int i = 1; !in.atEnd(); ++i) {
            LcdPoint point;
            point.cycle = in.readDouble();
            point.time = in.readDouble();
            // The end row after the most points a file holds is no point.
            const bool endRow = !(point.cycle > 0.0);
            // With MaxRows = 100, row 101 may only be the end row; a 101st real point throws, and
            // rows 1 to 100 already appended stay in read.
            if (i > MaxRows && !endRow) throw RunTimeError(err::SubscriptOutOfRange);
            read.rows << point;
            if (endRow) break;
        }
    } catch (const RunTimeError &e) {
        // read.opened stays false when open() threw, which tells a file that could not be opened
        // from one that failed part-way.
        read.error = e.number();
    }
    return read;
}

void takeReadRows(const LcdFileRead &read, LearningCurve &curve)
{
    curve.LCCycles.fill(0.0);
    curve.LCTimes.fill(0.0);
    // A read of 101 rows (100 points plus the end row) stores rows 1 to 100 only, so the end row
    // is dropped; a shorter read stores it.
    for (int i = 1; i <= read.rows.size() && i <= MaxRows; ++i) {
        const LcdPoint &point = read.rows[i - 1];
        curve.LCCycles[i] = point.cycle;
        curve.LCTimes[i] = point.time;
        if (!(point.cycle > 0.0)) break;
    }
}

}  // namespace lc
