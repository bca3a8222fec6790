// The shared line control: where it places itself for its end points, unit
// and extent, and the part of a line it would paint.
#include <gtest/gtest.h>

#include <QWidget>

#include "common/line_control.h"

namespace {

// One placement case: the unit and extent given to the control, its two end points in that unit,
// the pen width, and the geometry expected in the parent's pixels.
struct Placement {
    const char *name;
    LineControl::Unit unit;
    LineControl::Extent extent;
    QLineF points;
    int width;
    QRect geometry;
};

TEST(LineControl, PlacesItselfForItsEndPoints)
{
    using U = LineControl::Unit;
    using E = LineControl::Extent;
    // The expected rectangles match 15 twips to a pixel, taking the box of the two ends and
    // growing it by the pen width on each side. So 1320 / 15 = 88, less 2, is 86, and 3480 / 15 =
    // 232, plus 2, is 234. With WholeParent and an end at 1e300, the control takes the whole 400
    // by 300 parent.
    const Placement cases[] = {
        {"twips, around the line",
         U::Twips,
         E::AroundLine,
         {1320, 3480, 2753, 2490},
         2,
         QRect(QPoint(86, 164), QPoint(186, 234))},
        {"twips, drawn backwards",
         U::Twips,
         E::AroundLine,
         {5520, 3000, 1200, 3000},
         1,
         QRect(QPoint(79, 199), QPoint(369, 201))},
        {"pixels, around the line",
         U::Pixels,
         E::AroundLine,
         {10, 20, 30, 5},
         1,
         QRect(QPoint(9, 4), QPoint(31, 21))},
        {"far ends, whole parent",
         U::Twips,
         E::WholeParent,
         {1875, 4700, 1875, 1e300},
         1,
         QRect(0, 0, 400, 300)},
    };
    for (const Placement &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(400, 300);
        LineControl line(&parent);
        line.setUnit(c.unit);
        line.setExtent(c.extent);
        line.setPen(Qt::red, c.width, Qt::DotLine);
        line.setPoints(c.points);
        EXPECT_EQ(line.geometry(), c.geometry);
        // The points read back as they were set, in their own unit, even the far end at 1e300.
        EXPECT_EQ(line.points(), c.points);
        EXPECT_EQ(line.colour(), QColor(Qt::red));
        EXPECT_EQ(line.penStyle(), Qt::DotLine);
        EXPECT_TRUE(line.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

struct Clip {
    const char *name;
    QLineF line;
    std::optional<QLineF> shown;
};

TEST(LineControl, PaintsOnlyTheVisiblePartOfALine)
{
    const QRectF box(0, 0, 100, 50);
    // A line leaving the box is cut at the box's edge. A line with no point in the box gives no
    // line at all.
    const Clip cases[] = {
        {"inside", {10, 10, 90, 40}, QLineF(10, 10, 90, 40)},
        {"through the top", {50, 25, 50, -1e300}, QLineF(50, 25, 50, 0)},
        {"across", {-100, 25, 200, 25}, QLineF(0, 25, 100, 25)},
        {"outside", {-10, -10, -5, 90}, std::nullopt},
    };
    for (const Clip &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visiblePart(c.line, box), c.shown);
    }
}

}  // namespace
