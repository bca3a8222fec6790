// The shared clickable label answers a left click released over it only.
#include <gtest/gtest.h>

#include <QTest>

#include "common/clickable_label.h"

namespace {

// Each case presses at (10, 5), inside the 40 by 20 label, then releases with its button at
// releasedAt; clicks is how often onClick must have run.
TEST(ClickableLabel, AnswersALeftClickReleasedOverIt)
{
    struct Case {
        const char *name;
        Qt::MouseButton button;
        QPoint releasedAt;
        int clicks;
    };
    const Case cases[] = {
        {"left, over it", Qt::LeftButton, QPoint(10, 5), 1},
        {"right, over it", Qt::RightButton, QPoint(10, 5), 0},
        {"left, released outside", Qt::LeftButton, QPoint(200, 5), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClickableLabel label(QStringLiteral("Mon"));
        label.resize(40, 20);
        int clicks = 0;
        // The callback counts through a reference to the local counter, so each case starts from
        // zero with a fresh label.
        label.onClick = [&clicks] { ++clicks; };
        QTest::mousePress(&label, c.button, {}, QPoint(10, 5));
        // A release at (200, 5) lies beyond the label's 40-pixel width, so that case expects no
        // click even with the left button.
        QTest::mouseRelease(&label, c.button, {}, c.releasedAt);
        EXPECT_EQ(clicks, c.clicks);
    }
}

}  // namespace
