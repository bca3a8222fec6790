// Element names that look like markup head their columns as typed, on the
// screen and on the grid's printed image; a long one shortened there keeps
// its whole name, as typed, in its tool tip.
#include <gtest/gtest.h>

#include <QLabel>

#include "observation_grid_window.h"
#include "support/shown_text.h"
#include "support/whole_texts.h"

namespace {

using ObservationGridPlainNames = ObservationGridWindow;

TEST_F(ObservationGridPlainNames, ElementHeadingsShowAndPrintAsTyped)
{
    const QString names[] = {"<b>bold</b> part",
                             "a < b > c",
                             "R&D <b>x</b>",
                             "R&D & test",
                             "<b>Pick up</b> casting & place <i>in fixture</i>",
                             "Drill"};
    setStudy(6, 2);
    for (int e = 1; e <= 6; ++e) rec().ElementDesc[e] = names[e - 1];
    frmTSObsIn *g = showGrid();
    ui::settle();
    ui::choose(Grid, "mnuPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    for (int e = 1; e <= 6; ++e) {
        SCOPED_TRACE(names[e - 1].toStdString());
        QLabel *heading = g->LblEleDes[e - 1];
        expectWholeOrElided(heading, names[e - 1]);
        expectPaintsPlain(heading);
        if (heading->text() == names[e - 1])
            expectPrintedPlain(fakePrinter().images[0], ui::control(Grid, "surface"), heading);
    }
    EXPECT_NE(g->LblEleDes[4]->text(), names[4]) << "a name to shorten";
}

}  // namespace
