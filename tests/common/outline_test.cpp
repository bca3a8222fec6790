// A shape's outline covers exactly the outer pen-width pixels on all four
// sides of the shape, as seen in a grab, and the face shows inside it.
#include "common/controls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {

QString at(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y)).name();
}

TEST(Outline, CoversThePenWidthOnEverySide)
{
    for (const int width : {1, 2, 3, 4}) {
        SCOPED_TRACE(width);
        QWidget shape;
        shape.resize(40, 30);
        setFaceColour(&shape, QColor(255, 255, 255));
        setOutline(&shape, QColor(255, 0, 0), width);
        const QImage image = shape.grab().toImage();
        ASSERT_EQ(image.size(), QSize(40, 30));
        for (int d = 0; d < width; ++d) {
            SCOPED_TRACE(d);
            // The middle of each side, d pixels in from the edge.
            EXPECT_EQ(at(image, d, 15), "#ff0000") << "left";
            EXPECT_EQ(at(image, 39 - d, 15), "#ff0000") << "right";
            EXPECT_EQ(at(image, 20, d), "#ff0000") << "top";
            EXPECT_EQ(at(image, 20, 29 - d), "#ff0000") << "bottom";
            // The corners are closed.
            EXPECT_EQ(at(image, d, d), "#ff0000") << "top left";
            EXPECT_EQ(at(image, 39 - d, 29 - d), "#ff0000") << "bottom right";
        }
        EXPECT_EQ(at(image, width, 15), "#ffffff") << "inside the left side";
        EXPECT_EQ(at(image, 39 - width, 15), "#ffffff") << "inside the right side";
        EXPECT_EQ(at(image, 20, width), "#ffffff") << "inside the top";
        EXPECT_EQ(at(image, 20, 29 - width), "#ffffff") << "inside the bottom";
    }
}

}  // namespace
