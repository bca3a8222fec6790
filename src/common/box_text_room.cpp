/*
 * Computes how many pixels of text a line box shows before it scrolls. It rebuilds the frame
 * option the box draws with, asks the style for the contents rectangle, then removes the text
 * margins, both side margins, one pixel and the cursor width.
 */
#include "common/box_text_room.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

int boxTextRoom(const QLineEdit *box)
{
    constexpr int SideMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const int cursor = box->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box);
    return contents.marginsRemoved(box->textMargins()).width() - 2 * SideMargin - 1 - cursor;
}
