#pragma once
// The learning-curve data file (.lcd) of the regression method: the legacy
// header, the point count, one "cycle,time" line per point, the zero end
// row and the closing line. The reader skips the header and the count and
// reads points up to the end row or the end of the file.

#include <QList>
#include <QString>

#include "economics/core/learning_curve.h"

namespace lc {

extern const QString LcdFileFilter;  // "LC Data Files (*.lcd)|*.lcd"

// Writes rows 1 to n. 0, or the number of the run-time error; a failed save
// leaves the file that was there whole.
int saveLcdFile(const QString &path, const LearningCurve &curve, int n);

struct LcdPoint {
    double cycle = 0.0;
    double time = 0.0;
};

// What a read gave, also when it failed part-way.
struct LcdFileRead {
    bool opened = false;    // false: the file could not be opened, nothing was read
    int error = 0;          // 0 when the reading ended normally
    double rowCount = 0.0;  // the file's second line; it limits nothing
    // Rows 1 on, as read: the last one is the end row (cycle not above 0)
    // when the file has one.
    QList<LcdPoint> rows;
};

// A point past row 100 is error 9; the rows before it stay read.
LcdFileRead readLcdFile(const QString &path);

// The rows a read gave, into rows 1 on, in place of every earlier point:
// the end row is stored too, so the regression and Save stop there.
void takeReadRows(const LcdFileRead &read, LearningCurve &curve);

}  // namespace lc
