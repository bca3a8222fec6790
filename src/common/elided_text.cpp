#include "common/elided_text.h"

#include "common/box_text_room.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The width a label writes its line in: inside its frame and margin, less
// the indent a framed label keeps from the side it is aligned to.
int lineRoom(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    int room = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= indent;
    return room;
}

QString elided(const QFont &font, const QString &text, int room)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
}

}  // namespace

void showWholeOrElided(QLabel *label, const QString &text)
{
    const QString shown = elided(label->font(), text, lineRoom(label));
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

void showWholeOrElided(QLineEdit *box, const QString &text)
{
    const QString shown = elided(box->font(), text, boxTextRoom(box));
    box->setText(shown);
    box->setCursorPosition(0);
    box->setToolTip(shown == text ? QString() : text);
}
