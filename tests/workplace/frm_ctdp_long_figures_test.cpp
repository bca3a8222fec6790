// The printed CTD checklist with the figures users type, eight characters a
// box: printed through the real print path to a PDF, the page shows the
// cycles, the motions per day, the four factors and the formula whole,
// inside their cells and the page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include "common/platform/platform.h"
#include "frm_ctd_fixture.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/only_page.h"
#include "support/printed_pages.h"
#include "support/whole_texts.h"

namespace {

struct LongFrequency {
    const char *name;
    QStringList boxes;  // cycle time, hours, breaks, parts, motions per cycle
    const char *cycles, *motions, *factor, *formula;
    // Whether the page has the room to show every figure at its own size; a
    // figure beyond it may, at the smallest legible size, end in "…" with
    // the whole figure as its tool tip.
    bool roomForAll = true;
};

const LongFrequency Cases[] = {
    {"25 parts of 12345678 motions",
     {"12345.67", "8", "30", "25", "12345678"},
     " 3",
     " 308641950",
     " 30864.195",
     "CTD Risk Index = 0.3 x (  30864.195 +  0 +  .0066 ) + 0.1 x  0"},
    {"12 parts of 12345678 motions",
     {"12345.67", "8", "30", "12", "12345678"},
     " 3",
     " 148148136",
     " 14814.8136",
     "CTD Risk Index = 0.3 x (  14814.8136 +  0 +  .0066 ) + 0.1 x  0"},
    {"12345 parts of 12345678 motions",
     {"12345.67", "8", "30", "12345", "12345678"},
     " 3",
     " 152407394910",
     " 15240739.491",
     "CTD Risk Index = 0.3 x (  15240739.491 +  0 +  .0066 ) + 0.1 x  0"},
    {"every box eight figures",
     {"12345678", "12345678", "12345678", "12345678", "12345678"},
     " 3540",
     " 152415765279684",
     " 15241576527.9684",
     "CTD Risk Index = 0.3 x (  15241576527.9684 +  0 +  .0066 ) + 0.1 x  0"},
    {"a cycle of a hundredth of a second",
     {"0.01", "12345.67", "12345.67", "", "12345678"},
     " 4370367180",
     " 5.3955145946048E+16",
     " 5395514594604.8",
     "CTD Risk Index = 0.3 x (  5395514594604.8 +  0 +  .0066 ) + 0.1 x  0"},
    {"a cycle of a millionth of a second",
     {"0.000001", "12345.67", "12345.67", "", "12345678"},
     " 43703671800000",
     " 5.3955145946048E+20",
     " 5.3955145946048E+16",
     "CTD Risk Index = 0.3 x (  5.3955145946048E+16 +  0 +  .0066 ) + 0.1 x  0",
     false},
};

void PrintTo(const LongFrequency &c, std::ostream *out)
{
    *out << c.name;
}

class CtdPrintedFigures : public CtdWindow, public ::testing::WithParamInterface<LongFrequency> {};

TEST_P(CtdPrintedFigures, PrintWholeInsideTheirCellsAndThePage)
{
    const LongFrequency &c = GetParam();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("checklist.pdf"));
    platform().printer = makePdfPrinter(pdf);

    openTool();
    enterFrequency(c.boxes);
    enterForces("12345.67", "12345678");
    calculate();
    ui::click(Tool, "cmdPrint");
    EXPECT_EQ(messages(), "");

    // Each figure with the size of its design's font.
    const struct {
        const char *name, *whole;
        double points;
    } figures[] = {{"LblFreAns(0)", c.cycles, 8.25},
                   {"LblFreAns(1)", c.motions, 8.25},
                   {"lblFreqF", c.factor, 12},
                   {"lblForceF", " .006", 12},
                   {"LblTT(0)", c.formula, 9.75}};
    for (const auto &f : figures) {
        SCOPED_TRACE(f.name);
        auto *figure = control<QLabel>(f.name, Page);
        ASSERT_NE(figure, nullptr);
        if (c.roomForAll) {
            EXPECT_EQ(figure->text().toStdString(), f.whole);
            EXPECT_EQ(figure->toolTip(), "");
            EXPECT_EQ(figure->font().pointSizeF(), f.points);
        } else {
            expectWholeOrElided(figure, QString::fromLatin1(f.whole));
        }
    }
    // Each figure is drawn whole in its cell, clear of its border.
    Form *page = ui::window(Page);
    ASSERT_NE(page, nullptr);
    page->show();
    expectFits(page);
    expectLegibleOnLightAndDark(page);

    // The page printed is that layout, whole on a portrait sheet.
    const QRect ink = inkOfTheOnlyPage(pdf, false);
    ASSERT_FALSE(ink.isEmpty());
    const QImage layout = page->centralWidget()->grab().toImage();
    const QRect layoutInk = inkBox(layout);
    EXPECT_NEAR(double(ink.width()) / ink.height(), double(layoutInk.width()) / layoutInk.height(), 0.02);
}

INSTANTIATE_TEST_SUITE_P(TypedByUsers, CtdPrintedFigures, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<LongFrequency> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QLatin1Char(' '), QString()).replace(QLatin1Char('-'), QString());
                             return name.toStdString();
                         });

}  // namespace
