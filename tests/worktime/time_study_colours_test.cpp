// The colours a cell's marks give its observed-time box in the grid.
#include "worktime/time_study_colours.h"

#include <gtest/gtest.h>

#include "worktime/core/observation_grid.h"

namespace {

using namespace observationGrid;
using timeStudyColours::markedCell;

// Looks up the cell's foreign and outlier marks in the record and hands them to markedCell, as the
// grid colours an observed-time box.
QColor observedTimeColour(const TimeStudyRecord &rec, Cell cell)
{
    return markedCell(isForeign(rec, cell), isOutlier(rec, cell));
}

TEST(ObservationGridColours, ByMarks)
{
    // White with no mark, light cyan for foreign, yellow for outlier, red for both.
    EXPECT_EQ(markedCell(false, false), QColor(255, 255, 255));
    EXPECT_EQ(markedCell(true, false), QColor(128, 255, 255));
    EXPECT_EQ(markedCell(false, true), QColor(255, 255, 0));
    EXPECT_EQ(markedCell(true, true), QColor(255, 0, 0));
    TimeStudyRecord rec;
    resetToSampleStudy(rec, QDate(2026, 3, 7));
    rec.NumElements = 1;
    rec.NumCycles = 1;
    // A CellForeign of -2 gives no foreign colour, while 12 does.
    rec.CellForeign[1][1] = -2;
    EXPECT_EQ(observedTimeColour(rec, {1, 1}), QColor(255, 255, 255));
    rec.CellForeign[1][1] = 12;
    EXPECT_EQ(observedTimeColour(rec, {1, 1}), QColor(128, 255, 255));
}

}  // namespace
