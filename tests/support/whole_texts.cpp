/*
 * Checks whether the texts in a window's labels and line boxes show whole. Each checker walks the
 * window's shown children, narrows them to number-like texts where it needs to, and measures them.
 * The label checks take the painted gaps and columns from painted_text.h and the inner margin from
 * captions.h. The box check compares the font's advance of the text with boxTextRoom. The
 * list-building functions return one readable line per finding, and the expect functions record
 * gtest failures directly.
 */
#include "support/whole_texts.h"

#include "common/box_text_room.h"
#include "support/captions.h"
#include "support/painted_text.h"
#include "support/shown_text.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>

// Fills the same frame option the line edit's style is asked with, so the returned rectangle
// matches what the style paints: the rect is the contents rect, the frame width counts only when
// the box has a frame, and the state is sunken.
QRect lineBoxRoom(QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
}

bool readsAsNumber(const QString &text)
{
    // Static, so the pattern is built once. It needs at least one digit. It allows spaces, a sign,
    // a dollar sign, a second sign, points and commas among the digits, an exponent and a trailing
    // percent. " -$1,234.5 %" matches; "12abc" and "%" do not.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[-+]?\$?[-+]?[0-9.,]*[0-9][0-9.,]*([Ee][-+]?[0-9]+)?\s*%?\s*$)"));
    return number.match(text).hasMatch();
}

QStringList labelNumbersTooClose(QWidget *window)
{
    QStringList close;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A label is measured only when it is shown in this window, reads as a number and is plain
        // text with no pixmap.
        if (!label->isVisibleTo(window) || !readsAsNumber(label->text())) continue;
        if (label->textFormat() == Qt::RichText || !label->pixmap().isNull()) continue;
        const auto [left, right] = paintedTextGaps(label);
        const int margin = labelInnerMargin(label);
        const int painted = paintedTextColumns(label);
        const int whole = wholeTextColumns(label);
        // A cut number is reported instead of a margin finding, so a label gives at most one line.
        if (painted < whole)
            close << QStringLiteral("label %1: \"%2\" is cut: %3 of its %4 columns show")
                         .arg(label->objectName(), label->text())
                         .arg(painted)
                         .arg(whole);
        else if (left < margin || right < margin)
            close << QStringLiteral("label %1: \"%2\" stands %3 px from its left side, %4 px from its right, "
                                    "needs %5")
                         .arg(label->objectName(), label->text())
                         .arg(left)
                         .arg(right)
                         .arg(margin);
    }
    return close;
}

QStringList boxesNotWhole(QWidget *window, BoxTexts texts)
{
    QStringList cut;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // Hidden boxes, empty boxes and boxes whose echo mode is not Normal are skipped, because
        // such a box does not show its text as typed.
        if (!box->isVisibleTo(window) || box->text().isEmpty() || box->echoMode() != QLineEdit::Normal)
            continue;
        if (texts == BoxTexts::Numbers && !readsAsNumber(box->text())) continue;
        // The fractional advance is rounded up, so a text 80.2 px wide needs 81 px, and a box with
        // 80 px of room is reported.
        const int needed = qCeil(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
        const int room = boxTextRoom(box);
        if (needed > room)
            cut << QStringLiteral("box %1: \"%2\" needs %3 px, has %4")
                       .arg(box->objectName(), box->text())
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

void expectWholeOrElided(const QLabel *label, const QString &whole)
{
    SCOPED_TRACE(label->objectName().toStdString());
    const QString shown = label->text();
    // The label's text must come out the same when rendered as plain text. A mismatch means Qt
    // treated it as markup.
    EXPECT_EQ(shownText(label), shown) << "shows its text as markup";
    if (shown == whole) {
        EXPECT_EQ(shownToolTip(label), QString());
        return;
    }
    // An elided label must end in the ellipsis character. With the ellipsis dropped, the rest must
    // begin the whole text: for example, "Long n…" for the whole text "Long name".
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "shows \"" << shown.toStdString() << "\"";
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << "shows \"" << shown.toStdString() << "\"";
    EXPECT_EQ(shownToolTip(label), whole);
}

void expectClearOfItsSides(QLabel *label, int pixels)
{
    const PaintedGaps painted = paintedTextGaps(label);
    // Each message also gives the gap on the other side, so one failure shows both measurements.
    EXPECT_GE(painted.left, pixels) << label->objectName().toStdString() << " on the left, " << painted.right
                                    << " on the right";
    EXPECT_GE(painted.right, pixels) << label->objectName().toStdString() << " on the right, " << painted.left
                                     << " on the left";
}
