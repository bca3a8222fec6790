#include "common/elided_text.h"

#include "common/box_text_room.h"
#include "common/label_indent.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const char *const ShortenedText = "shortenedText";

// The width a label writes its line in: inside its frame and margin, less
// the indent it keeps from the side it is aligned to.
int lineRoom(const QLabel *label)
{
    int room = label->contentsRect().width() - 2 * label->margin();
    if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) room -= labelIndent(label, label->font());
    return room;
}

QString elided(const QFont &font, const QString &text, int room)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
}

}  // namespace

void showWholeOrElided(QLabel *label, const QString &text)
{
    showShortened(label, text, elided(label->font(), text, lineRoom(label)));
}

void showWholeOrElided(QLineEdit *box, const QString &text)
{
    const QString shown = elided(box->font(), text, boxTextRoom(box));
    box->setText(shown);
    box->setCursorPosition(0);
    box->setToolTip(shown == text ? QString() : text);
    box->setProperty(ShortenedText, shown == text ? QVariant() : QVariant(shown));
}

void showShortened(QLabel *label, const QString &whole, const QString &shown)
{
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
    label->setProperty(ShortenedText, shown == whole ? QVariant() : QVariant(shown));
}

namespace {

template <class Control>
QString wholeTextOfControl(const Control *control)
{
    const QVariant shortened = control->property(ShortenedText);
    return shortened.isValid() && shortened.toString() == control->text() ? control->toolTip() : control->text();
}

}  // namespace

QString wholeTextOf(const QLabel *label)
{
    return wholeTextOfControl(label);
}

QString wholeTextOf(const QLineEdit *box)
{
    return wholeTextOfControl(box);
}
