// Numbers shown whole: a label or box keeps its design place and font while
// its number fits, widens into the room its window gives, steps its font
// down to the legibility floor and no further, and there shows a number it
// still cannot hold ended in "…", the whole number as its tool tip.
#include "common/controls.h"
#include "common/whole_numbers.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A result of the learning-curve graphs: framed, right-aligned, 73 pixels
// wide at (232, 400).
void makeResult(QLabel &label)
{
    placeTwips(&label, 3480, 6000, 1095, 285);
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
}

int pixelsOf(const QWidget &control)
{
    return QFontInfo(control.font()).pixelSize();
}

TEST(ShowNumberWhole, WidensIntoItsRoomStepsDownToTheFloorAndThereEndsInAnEllipsis)
{
    struct Case {
        const char *what;
        const char *number;
        int roomWidth;  // pixels from the label's left; 0: its design place only
        int width;
        int fontPixels;
        const char *shown;
        const char *toolTip;
    };
    const Case cases[] = {
        {"fits its design place", "4434.312", 0, 73, 11, "4434.312", ""},
        // Its letters, the frame and the inner margin (3 px) on both sides.
        {"widens into its room", "12443264641.674", 124, 97, 11, "12443264641.674", ""},
        {"steps down in its design place", "12443264.674", 0, 73, 10, "12443264.674", ""},
        // A 6-point face, 8 pixels, would have held it; its digits could not be read.
        {"at the floor with no room", "12443264641.674", 0, 73, 9, "12443264641.…", "12443264641.674"},
        {"a number that fits again", "89.568", 0, 73, 11, "89.568", ""},
    };
    QLabel label;
    makeResult(label);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        label.setText(QString::fromLatin1(c.number));
        showNumberWhole(&label, c.roomWidth ? QRect(232, 400, c.roomWidth, 19) : QRect());
        EXPECT_EQ(label.geometry(), QRect(232, 400, c.width, 19));
        EXPECT_EQ(pixelsOf(label), c.fontPixels);
        EXPECT_EQ(label.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(label.toolTip(), QString::fromLatin1(c.toolTip));
    }
}

// Fitted again with the same text, an ended number is measured whole, not
// as what it shows.
TEST(ShowNumberWhole, FittedAgainWithRoomAnEndedNumberShowsWhole)
{
    QLabel label(QStringLiteral("12443264641.674"));
    makeResult(label);
    showNumberWhole(&label);
    ASSERT_EQ(label.text(), QString::fromUtf8("12443264641.…"));
    showNumberWhole(&label, QRect(232, 400, 124, 19));
    EXPECT_EQ(label.text(), "12443264641.674");
    EXPECT_EQ(label.toolTip(), "");
    EXPECT_EQ(pixelsOf(label), 11);
}

// A font set in pixels steps down a pixel at a time, to the floor.
TEST(ShowNumberWhole, AFontSetInPixelsStepsDownToo)
{
    struct Case {
        const char *number;
        int fontPixels;
        const char *shown;
    };
    const Case cases[] = {
        {"4434.312", 15, "4434.312"},
        {"12443264.674", 10, "12443264.674"},
        {"12443264641.674", 9, "12443264641.…"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        QLabel label(QString::fromLatin1(c.number));
        makeResult(label);
        QFont font = label.font();
        font.setPixelSize(15);
        label.setFont(font);
        showNumberWhole(&label);
        EXPECT_EQ(pixelsOf(label), c.fontPixels);
        EXPECT_EQ(label.text(), QString::fromUtf8(c.shown));
    }
}

// A box keeps what the user typed; where even the floor cannot hold it in
// its room it scrolls, the whole number its tool tip.
TEST(KeepNumberWhole, WidensStepsDownToTheFloorAndThereGivesTheWholeNumberAsToolTip)
{
    struct Case {
        const char *typed;
        int width;
        int fontPixels;
        const char *toolTip;
    };
    const Case cases[] = {
        {"1234", 49, 11, ""},
        {"12345678", 57, 11, ""},
        {"123456789012", 82, 11, ""},
        {"12345678901234", 78, 9, ""},
        {"12345678901234567", 84, 9, "12345678901234567"},
        {"1.142857", 54, 11, ""},
    };
    // The cycle box of the learning-curve regression, 49 pixels wide, with
    // 84 pixels of room up to the next column.
    QLineEdit box;
    placeTwips(&box, 2160, 720, 735, 285);
    box.setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
    keepNumberWhole(&box, twipsRect(2160, 720, 1260, 285));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        box.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(box.geometry(), QRect(144, 48, c.width, 19));
        EXPECT_EQ(pixelsOf(box), c.fontPixels);
        EXPECT_EQ(box.toolTip(), QString::fromLatin1(c.toolTip));
    }
}

}  // namespace

namespace {

// A box's own tool tip gives way to the whole number only while the number
// does not fit, and comes back after.
TEST(KeepNumberWhole, TheBoxsOwnToolTipComesBackOnceTheNumberFits)
{
    QLineEdit box;
    placeTwips(&box, 2520, 180, 840, 285);
    box.setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
    box.setToolTip(QStringLiteral("Maximum 100 tasks"));
    keepNumberWhole(&box);
    const std::pair<const char *, const char *> cases[] = {
        {"100", "Maximum 100 tasks"},
        {"12345678901234567", "12345678901234567"},
        {"123456789012345678", "123456789012345678"},
        {"12", "Maximum 100 tasks"},
    };
    for (const auto &[typed, toolTip] : cases) {
        SCOPED_TRACE(typed);
        box.setText(QString::fromLatin1(typed));
        EXPECT_EQ(box.toolTip(), QString::fromLatin1(toolTip));
    }
}

}  // namespace
