// Activity names that look like markup show as typed beside their bars, on
// the screen and on the chart's printed image; a long one shortened there
// keeps its whole name, as typed, in its tool tip.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>

#include "frm_gantt_test.h"
#include "support/shown_text.h"
#include "support/whole_texts.h"

namespace {

using GanttPlainNames = GanttWindow;

TEST_F(GanttPlainNames, ActivityNamesShowAndPrintAsTyped)
{
    const QString names[] = {"<b>bold</b> part", "a < b > c", "R&D <b>x</b>", "R&D & test",
                             "<b>FOUNDATION</b> EXCAVATION & <i>POURING</i>"};
    enterProject("5", "12", "5", "<b>Plant</b> layout");
    choose("mnuAct");
    for (int i = 0; i < 5; ++i) enterActivity(i, {names[i], "1", "4", "50"});
    choose("mnuRes");
    ASSERT_EQ(face(), "Frame2") << messages().join(" | ").toStdString();
    choose("mnuPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        auto *name = ui::control<QLabel>(Gantt, QStringLiteral("LblAct(%1)").arg(i));
        expectWholeOrElided(name, names[i]);
        expectPaintsPlain(name);
        if (name->text() == names[i]) expectPrintedPlain(fakePrinter().images[0], gantt()->centralWidget(), name);
    }
    EXPECT_NE(text("LblAct(4)"), names[4]) << "a name to shorten";
}

}  // namespace
