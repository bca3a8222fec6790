// The shared drawing surface keeps what is drawn until it is cleared or
// its background is set, and numbers its palette colours.
#include <gtest/gtest.h>

#include <QImage>

#include "common/drawing_surface.h"

namespace {

TEST(DrawingSurface, KeepsWhatIsDrawnUntilClearedOrGivenABackground)
{
    struct Case {
        const char *name;
        // erase is the step under test and background the colour expected after it: an invalid
        // QColor when only cleared, white when the background is set.
        void (*erase)(DrawingSurface &);
        QColor background;
    };
    const Case cases[] = {
        {"cleared", [](DrawingSurface &s) { s.clearDrawing(); }, QColor()},
        {"background set", [](DrawingSurface &s) { s.setBackground(Qt::white); }, QColor(Qt::white)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface;
        // Drawn with width 0, the line is expected to be kept with width 1.
        surface.drawLine(QLineF(0, 0, 1500, 1500), paletteColour(9), 0);
        surface.drawPoint(QPointF(300, 300), Qt::black, 3);
        ASSERT_EQ(surface.lines().size(), 1);
        EXPECT_EQ(surface.lines()[0].width, 1);
        // A point keeps its twip position as given.
        EXPECT_EQ(surface.points()[0].twips, QPointF(300, 300));
        c.erase(surface);
        EXPECT_TRUE(surface.lines().isEmpty());
        EXPECT_TRUE(surface.points().isEmpty());
        EXPECT_EQ(surface.background(), c.background);
    }
}

TEST(DrawingSurface, PaintsItsLinesAgainOnRepaint)
{
    DrawingSurface surface;
    surface.resize(100, 100);
    surface.setBackground(Qt::white);
    // Here 750 twips land on pixel row 50, fifteen twips to the pixel, so 1500 twips reach x =
    // 100, the surface's width.
    surface.drawLine(QLineF(0, 750, 1500, 750), paletteColour(12), 1);  // 50 px down
    // The vertical line at x = 750 twips, pixel column 50, must still show at row 90 though its
    // end lies far past the surface.
    surface.drawLine(QLineF(750, 0, 750, 1e300), paletteColour(9), 1);  // far beyond the bottom
    const QImage image = surface.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 50), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 90), QColor(0, 0, 255));
    // A pixel off both lines keeps the white background.
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
}

TEST(DrawingSurface, NumbersSixteenPaletteColours)
{
    const std::pair<int, QColor> cases[] = {{0, QColor(0, 0, 0)},        {3, QColor(0, 128, 128)},
                                            {5, QColor(128, 0, 128)},    {9, QColor(0, 0, 255)},
                                            {15, QColor(255, 255, 255)}, {16, QColor(0, 0, 0)},
                                            {-1, QColor(0, 0, 0)}};
    // Indexes outside 0 to 15, such as 16 and -1, give black, the same as index 0.
    for (const auto &[index, colour] : cases) EXPECT_EQ(paletteColour(index), colour) << index;
}

}  // namespace
