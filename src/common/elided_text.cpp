#include "common/elided_text.h"

#include "common/box_text_room.h"
#include "common/label_indent.h"
#include "common/plain_text.h"
#include "common/text_height.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>

namespace {

const char *const ShortenedText = "shortenedText";

constexpr QChar Ellipsis(0x2026);

QString elided(const QFont &font, const QString &text, int room)
{
    const auto fits = [&](const QString &t) { return fitsWidth(font, t, room); };
    return fits(text) ? text : startEndedInEllipsis(text, fits);
}

}  // namespace

QString startEndedInEllipsis(const QString &text, const std::function<bool(const QString &)> &fits)
{
    for (qsizetype kept = text.size(); kept > 0; --kept) {
        QString start = text.left(kept);
        while (!start.isEmpty() && start.back().isSpace()) start.chop(1);
        if (start.isEmpty()) break;
        if (fits(start + Ellipsis)) return start + Ellipsis;
    }
    return QString(Ellipsis);
}

bool fitsWidth(const QFont &font, const QString &text, int width)
{
    // Measured to the fraction of a pixel: a text rounded down may still
    // pass its room by a part of a pixel, and be cut there.
    return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

int lineRoom(const QLabel *label)
{
    int room = label->contentsRect().width() - 2 * label->margin();
    if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) room -= labelIndent(label, label->font());
    return room;
}

void showWholeOrElided(QLabel *label, const QString &text)
{
    // Its line is as tall as its characters: a row too low for them takes a
    // smaller font, in which the text is shortened anew.
    const QFont before = label->font();
    showShortened(label, text, elided(label->font(), text, lineRoom(label)));
    keepTextBetweenRowLines(label);
    if (label->font() == before) return;
    showShortened(label, text, elided(label->font(), text, lineRoom(label)));
    keepTextBetweenRowLines(label);
}

void showWholeOrElided(QLineEdit *box, const QString &text)
{
    const QString shown = elided(box->font(), text, boxTextRoom(box));
    box->setText(shown);
    box->setCursorPosition(0);
    box->setToolTip(shown == text ? QString() : plainToolTip(text));
    box->setProperty(ShortenedText, shown == text ? QVariant() : QVariant(shown));
}

void showShortened(QLabel *label, const QString &whole, const QString &shown)
{
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : plainToolTip(whole));
    label->setProperty(ShortenedText, shown == whole ? QVariant() : QVariant(shown));
}

namespace {

template <class Control>
QString wholeTextOfControl(const Control *control)
{
    const QVariant shortened = control->property(ShortenedText);
    return shortened.isValid() && shortened.toString() == control->text() ? textOfPlainToolTip(control->toolTip())
                                                                           : control->text();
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
