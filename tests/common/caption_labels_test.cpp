// A caption wrapped into the room its window gives it: kept in its face
// where its words fit, made smaller only where a word or the lines would
// not.
#include "common/caption_labels.h"
#include "common/controls.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(WrapWithin, WrapsInItsFaceAndStepsDownOnlyWhereAWordOrTheLinesDoNotFit)
{
    struct Case {
        const char *what;
        const char *text;
        int widthTwips, heightTwips;
        double pointSize;
    };
    const Case cases[] = {
        {"words fit the width: wrapped in its size", "Break-even is at  177% performance", 1815, 1455, 14.25},
        // "performance" is 104 pixels wide in its face, the room 101.
        {"a word wider than the room", "Break-even is at  177% performance", 1515, 1455, 13.5},
        {"lines taller than the room", "Break-even is at  177% performance", 1515, 600, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label(QString::fromLatin1(c.text));
        label.setFont(namedFont(QStringLiteral("Garamond"), 14.25, true));
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const QRect room = twipsRect(120, 4440, c.widthTwips, c.heightTwips);
        wrapWithin(&label, room);
        EXPECT_EQ(label.geometry(), room);
        EXPECT_TRUE(label.wordWrap());
        EXPECT_EQ(label.font().pointSizeF(), c.pointSize);
        const auto needed = [&](double pointSize) {
            QFont font = label.font();
            font.setPointSizeF(pointSize);
            return QFontMetrics(font).boundingRect(label.contentsRect(), Qt::AlignHCenter | Qt::TextWordWrap,
                                                   label.text());
        };
        EXPECT_LE(needed(c.pointSize).width(), room.width());
        EXPECT_LE(needed(c.pointSize).height(), room.height());
        // No further down than it must.
        if (c.pointSize < 14.25) {
            const QRect bigger = needed(c.pointSize + 0.75);
            EXPECT_TRUE(bigger.width() > room.width() || bigger.height() > room.height());
        }
    }
}

}  // namespace
