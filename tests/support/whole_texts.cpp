#include "support/whole_texts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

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

QStringList boxesNotWhole(QWidget *window)
{
    // A box writes its line 2 pixels in from either side of its room and
    // scrolls once the text and the cursor after it are wider than that.
    constexpr int Margins = 4;
    QStringList cut;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!box->isVisibleTo(window) || box->text().isEmpty() || box->echoMode() != QLineEdit::Normal)
            continue;
        const int needed = QFontMetrics(box->font()).horizontalAdvance(box->text()) + 1;
        const QRect room = lineBoxRoom(box).marginsRemoved(box->textMargins());
        if (needed > room.width() - Margins)
            cut << QStringLiteral("box %1: \"%2\" needs %3 px, has %4")
                       .arg(box->objectName(), box->text())
                       .arg(needed)
                       .arg(room.width() - Margins);
    }
    return cut;
}

void expectWholeOrElided(const QLabel *label, const QString &whole)
{
    SCOPED_TRACE(label->objectName().toStdString());
    const QString shown = label->text();
    if (shown == whole) {
        EXPECT_EQ(label->toolTip(), QString());
        return;
    }
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "shows \"" << shown.toStdString() << "\"";
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << "shows \"" << shown.toStdString() << "\"";
    EXPECT_EQ(label->toolTip(), whole);
}
