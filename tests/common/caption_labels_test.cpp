// A caption wrapped into the room its window gives it: kept in its face
// where its words fit, made smaller only where a word or the lines would
// not.
#include "common/caption_labels.h"
#include "common/controls.h"
#include "common/legibility_floor.h"

#include <QFontInfo>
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

namespace {

// However little room a fit is given, a font steps down to the legibility
// floor, 9 pixels, and no further: in three quarters of a point, or a pixel
// where it is set in pixels. A font designed smaller keeps its size.
TEST(StepFontDown, StopsAtTheLegibilityFloor)
{
    struct Case {
        const char *what;
        double pointSize;
        int pixelSize;
        double steppedPoints;
        int steppedPixels;
    };
    const Case cases[] = {
        {"12 points", 12, 0, 6.75, 0},
        {"8.25 points", 8.25, 0, 6.75, 0},
        {"designed below the floor", 6, 0, 6, 0},
        {"16 pixels", 0, 16, -1, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFont font = namedFont(QStringLiteral("MS Sans Serif"), 8.25);
        if (c.pixelSize)
            font.setPixelSize(c.pixelSize);
        else
            font.setPointSizeF(c.pointSize);
        int tried = 0;
        const QFont stepped = stepFontDown(font, [&](const QFont &) { return ++tried > 100; });
        EXPECT_EQ(stepped.pointSizeF(), c.steppedPoints);
        EXPECT_EQ(stepped.pixelSize(), c.steppedPixels ? c.steppedPixels : -1);
    }
}

// A title that does not fit its room even at the floor shows the start the
// room holds, ended in "…", the whole title its tool tip; given room again
// it shows whole.
TEST(WrapWithin, ATitleTooLongAtTheFloorEndsInAnEllipsisWithTheWholeAsToolTip)
{
    const QString title = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    QLabel label(title);
    label.setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
    label.setAlignment(Qt::AlignCenter);
    wrapWithin(&label, QRect(85, 272, 291, 39));
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 9);
    EXPECT_EQ(label.text(), QString::fromUtf8("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW…"));
    EXPECT_EQ(label.toolTip(), title);

    label.setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
    wrapWithin(&label, QRect(8, 272, 388, 39));
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 10);
    EXPECT_EQ(label.text(), title);
    EXPECT_EQ(label.toolTip(), "");
}

// A pasted paragraph of 4,000 characters as a title: its start the room
// holds, ended in "…" after a whole character, the whole its tool tip.
TEST(WrapWithin, AParagraphEndsInAnEllipsisAfterAWholeCharacter)
{
    const QString pair = QString::fromUcs4(U"\U00020000");
    struct Case {
        const char *what;
        QString title;
        QString shown;
    };
    const Case cases[] = {
        {"words", QStringLiteral("Pick up casting ").repeated(250),
         QStringLiteral("Pick up casting ").repeated(13) + QString::fromUtf8("Pick up…")},
        {"characters of two halves", pair.repeated(4000), pair.repeated(127) + QChar(0x2026)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label(c.title);
        label.setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
        label.setAlignment(Qt::AlignCenter);
        wrapWithin(&label, QRect(85, 272, 291, 39));
        EXPECT_EQ(label.text(), c.shown);
        EXPECT_EQ(label.toolTip(), c.title);
    }
}

// A wrapped caption narrowed to the least width that keeps its lines, as
// the worker-machine results narrow their cost caption beside its number:
// no line passes the narrowed width, and a single word keeps its own width.
TEST(NarrowToItsLines, KeepsTheLinesAndEveryWordWhole)
{
    struct Case {
        const char *what;
        const char *text;
        int heightTwips;
        int width;  // pixels, from 112
    };
    const Case cases[] = {
        {"two lines", "Total Expected Cost per unit ($)", 435, 79},
        {"one word", "Production", 255, 53},
        {"one word on two lines' room", "Production", 435, 53},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label(QString::fromLatin1(c.text));
        label.setFont(baseFont());
        label.setWordWrap(true);
        placeTwips(&label, 120, 270, 1680, c.heightTwips);
        narrowToItsLines(&label);
        EXPECT_EQ(label.width(), c.width);
        EXPECT_EQ(label.geometry().topLeft(), QPoint(8, 18));
        EXPECT_EQ(label.height(), twips(c.heightTwips));
        const QRect lines = label.fontMetrics().boundingRect(QRect(0, 0, label.width(), 1000),
                                                             Qt::TextWordWrap, label.text());
        EXPECT_LE(lines.width(), label.width());
    }
}

}  // namespace
