// A study number and element names with characters no installed font has
// (these machines have no Devanagari face; U+10FFFD no font covers) show in
// the observation grid as the toolkit's empty boxes: the grid shows and
// prints, each name whole in its place or ended in "…".
#include <gtest/gtest.h>

#include <QLabel>

#include "observation_grid_window.h"
#include "support/fit_check.h"
#include "support/whole_texts.h"

namespace {

using ObservationGridNamesWithoutAFont = ObservationGridWindow;

TEST_F(ObservationGridNamesWithoutAFont, TheGridShowsAndPrintsThem)
{
    const QString names[] = {QString::fromUtf8("Ligne AAA, e xxxxx xxxx उत्पादन"), QString::fromUtf8("उत्पादन"),
                             QStringLiteral("Press ") + QString::fromUcs4(U"\U0010FFFD")};
    setStudy(3, 2);
    rec().StudyNo = QString::fromUtf8("उत्पादन 7");
    for (int e = 1; e <= 3; ++e) rec().ElementDesc[e] = names[e - 1];
    frmTSObsIn *g = showGrid();
    ui::settle();
    expectWholeOrElided(ui::control<QLabel>(Grid, "LblStNo"), QString::fromUtf8("उत्पादन 7"));
    for (int e = 1; e <= 3; ++e) {
        SCOPED_TRACE(e);
        expectWholeOrElided(g->LblEleDes[e - 1], names[e - 1]);
    }
    expectFits(ui::window(Grid));
    ui::choose(Grid, "mnuPrint");
    EXPECT_EQ(fakePrinter().images.size(), 1);
}

}  // namespace
