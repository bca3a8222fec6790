// How tall a line stands: every character in the font that draws it, and a
// character no installed font has as the empty box the toolkit draws for it.
#include "common/controls.h"
#include "common/text_height.h"

#include <gtest/gtest.h>

namespace {

// The programs' default face, 11 pixels: its metrics stand 10 above the
// baseline and 2 below. These machines have no Devanagari face: those
// letters show as boxes 11 pixels tall on the baseline. U+10FFFD and U+0378
// (unassigned) no font has either.
TEST(FullTextHeight, MeasuresACharacterNoFontHasAsTheBoxThatShowsIt)
{
    const QFont font = namedFont(QStringLiteral("MS Sans Serif"), 8.25);
    struct Case {
        const char *what;
        QString text;
        int above;
        int below;
        int beyondMetrics;
    };
    const Case cases[] = {
        {"Latin letters", QStringLiteral("Ligne AAA"), 10, 2, 0},
        {"a Devanagari word", QString::fromUtf8("Ligne AAA, e xxxxx xxxx उत्पादन"), 11, 2, 1},
        {"the Devanagari word alone", QString::fromUtf8("उत्पादन"), 11, 2, 1},
        {"a code point no font covers", QStringLiteral("Press ") + QString::fromUcs4(U"\U0010FFFD"), 10, 2, 0},
        {"that character alone", QString::fromUcs4(U"\U0010FFFD"), 10, 2, 0},
        {"an unassigned code point", QStringLiteral("Line ") + QChar(0x0378), 10, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TextHeight h = fullTextHeight(font, c.text);
        EXPECT_EQ(h.above, c.above);
        EXPECT_EQ(h.below, c.below);
        EXPECT_EQ(heightBeyondMetrics(font, c.text), c.beyondMetrics);
    }
}

}  // namespace
