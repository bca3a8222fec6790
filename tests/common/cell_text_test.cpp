// A name or comment in a fixed cell of a printed sheet: wrapped onto the
// lines the cell holds, a word broken only where it is wider than the cell,
// and otherwise ended in "…" with the whole text as the tool tip.
#include "common/cell_text.h"
#include "common/controls.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A comment cell of the value-engineering sheet: framed, 185 pixels wide,
// two lines of the program's own face high.
void makeCell(QLabel &label, int height = 465)
{
    placeTwips(&label, 11400, 3015, 2775, height);
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setFont(baseFont());
}

TEST(ShowWrappedOrElided, WrapsWhereTheCellHoldsTheLinesAndEndsInAnEllipsisWhereItDoesNot)
{
    struct Case {
        const char *what;
        int height;  // twips
        const char *text;
        const char *shown;
        const char *toolTip;
    };
    const Case cases[] = {
        {"one line", 465, "see notes", "see notes", ""},
        {"two lines, broken between words", 465, "Quoted 1234567.89 by the supplier in May",
         "Quoted 1234567.89 by the supplier\nin May", ""},
        {"a word wider than the cell", 465, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN",
         "ABCDEFGHIJKLMNOPQRSTUVW\nXYZABCDEFGHIJKLMN", ""},
        {"more lines than the cell holds", 465,
         "Quoted 1234567.89 by the supplier in May, 98765.43 more for the second press line",
         "Quoted 1234567.89 by the supplier\nin May, 98765.43 more for the sec…",
         "Quoted 1234567.89 by the supplier in May, 98765.43 more for the second press line"},
        {"a cell one line high", 375, "Quoted 1234567.89 by the supplier in May",
         "Quoted 1234567.89 by the supplie…", "Quoted 1234567.89 by the supplier in May"},
        {"lines of its own", 465, "Total 400\r\nA tie", "Total 400\nA tie", ""},
        {"empty", 465, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label;
        makeCell(label, c.height);
        showWrappedOrElided(&label, QString::fromUtf8(c.text));
        EXPECT_EQ(label.text().toStdString(), c.shown);
        EXPECT_EQ(label.toolTip().toStdString(), c.toolTip);
        // Every line the cell shows lies inside it.
        const QRect needed =
            label.fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, label.text());
        EXPECT_LE(needed.width(), label.contentsRect().width() - 2) << needed.width();
        EXPECT_LE(needed.height(), label.contentsRect().height()) << needed.height();
    }
}

TEST(ShowWrappedOrElided, AWholeTextAfterOneCutShortLosesTheToolTip)
{
    QLabel label;
    makeCell(label, 375);
    showWrappedOrElided(&label, QStringLiteral("Quoted 1234567.89 by the supplier in May"));
    ASSERT_FALSE(label.toolTip().isEmpty());
    showWrappedOrElided(&label, QStringLiteral("see notes"));
    EXPECT_EQ(label.text(), "see notes");
    EXPECT_EQ(label.toolTip(), "");
}

}  // namespace
