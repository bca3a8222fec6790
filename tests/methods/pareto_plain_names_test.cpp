// Item names and a title that look like markup show as typed in the Pareto
// table and under the chart, on the screen and on the printed image; a long
// one shortened in its row keeps its whole name, as typed, in its tool tip.
#include <gtest/gtest.h>

#include <QLabel>

#include "common/elided_text.h"
#include "frm_pareto_window.h"
#include "support/pdf_printout.h"
#include "support/shown_text.h"
#include "support/whole_texts.h"

namespace {

using ParetoPlainNames = ParetoWindowTest;

TEST_F(ParetoPlainNames, ItemsAndTitleShowAndPrintAsTyped)
{
    struct Case {
        QString title;
        QString item;
    };
    const Case cases[] = {
        {"<b>bold</b> part", "<b>bold</b> part"},
        {"a < b > c", "a < b > c"},
        {"R&D <b>x</b>", "R&D <b>x</b>"},
        {"R&D & test", "R&D & test"},
        {"<i>Rejects</i> of line <b>2</b>", "<b>Misaligned</b> bracket <i>on rear</i>"},
    };
    openTool();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        ui::choose(Pareto, "mnuNew");
        type("Text1", c.title);
        type("txtNoItem", "2");
        typeRows({{"5", c.item}, {"1", "Dent"}});
        click("cmdDrawChart");
        ASSERT_TRUE(visible("Frame1")) << messages().join(" | ").toStdString();
        fakePrinter().images.clear();
        click("cmdPrint");
        ASSERT_EQ(fakePrinter().images.size(), 1);
        const QImage printed = fakePrinter().images[0];
        auto *title = ui::control<QLabel>(Pareto, "Label5");
        auto *item = ui::control<QLabel>(Pareto, "lblResItem(0)");
        expectWholeOrElided(title, c.title);
        expectWholeOrElided(item, " 1. " + c.item);
        for (QLabel *label : {title, item}) {
            expectPaintsPlain(label);
            if (wholeTextOf(label) == label->text()) expectPrintedPlain(printed, ui::window(Pareto), label);
        }
    }
    EXPECT_NE(text("lblResItem(0)"), " 1. <b>Misaligned</b> bracket <i>on rear</i>") << "a name to shorten";

    // On paper the shortened name is whole, as typed.
    PdfPrintout printout;
    click("cmdPrint");
    const QString words = printout.words().join(QLatin1Char(' '));
    EXPECT_TRUE(words.contains("1. <b>Misaligned</b> bracket <i>on rear</i>")) << words.toStdString();
}

}  // namespace
