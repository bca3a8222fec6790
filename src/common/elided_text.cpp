#include "common/elided_text.h"

#include "common/box_text_room.h"
#include "common/core/one_line_text.h"
#include "common/label_indent.h"
#include "common/plain_text.h"
#include "common/text_height.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>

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
    // A start ends where a whole character does: a letter keeps its
    // accents, a character beyond the basic plane both its halves.
    QList<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) ends << at;
    const auto shortened = [&](qsizetype end) {
        QString start = text.left(end);
        while (!start.isEmpty() && start.back().isSpace()) start.chop(1);
        return start + Ellipsis;
    };
    // Starts of blanks alone are passed over; past them a longer start is
    // never narrower, so the longest that fits is found by halving, each
    // start measured once: a long text takes a few dozen measures, not one
    // a character.
    qsizetype firstLetter = 0;
    while (firstLetter < text.size() && text[firstLetter].isSpace()) ++firstLetter;
    qsizetype low = 0;
    while (low < ends.size() && ends[low] <= firstLetter) ++low;
    if (low == ends.size() || !fits(shortened(ends[low]))) return QString(Ellipsis);
    qsizetype high = ends.size() - 1;
    while (low < high) {
        const qsizetype middle = high - (high - low) / 2;
        if (fits(shortened(ends[middle])))
            low = middle;
        else
            high = middle - 1;
    }
    return shortened(ends[low]);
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

void showWholeOrElided(QLabel *label, const QString &typed)
{
    const QString text = oneLineText(typed);
    // Its line is as tall as its characters: a row too low for them takes a
    // smaller font, in which the text is shortened anew.
    const QFont before = label->font();
    showShortened(label, text, elided(label->font(), text, lineRoom(label)));
    keepTextBetweenRowLines(label);
    if (label->font() == before) return;
    showShortened(label, text, elided(label->font(), text, lineRoom(label)));
    keepTextBetweenRowLines(label);
}

void showWholeOrElided(QLineEdit *box, const QString &typed)
{
    const QString text = oneLineText(typed);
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
