#include "common/whole_numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QtMath>

#include <algorithm>
#include <functional>

#include "common/box_text_room.h"
#include "common/elided_text.h"
#include "common/legibility_floor.h"
#include "common/plain_text.h"
#include "common/label_indent.h"

namespace {

const char *const DesignPlace = "numberDesignPlace";
const char *const NumberDesignFont = "numberDesignFont";
// The tool tip a box had before it was given its whole number as one.
const char *const WholeNumberTip = "toolTipBeforeWholeNumber";

struct Design {
    QRect place;
    QFont font;
};

// The place and font the window gave the control, kept from the first fit.
Design designOf(QWidget *control)
{
    if (!control->property(DesignPlace).isValid()) {
        control->setProperty(DesignPlace, control->geometry());
        control->setProperty(NumberDesignFont, control->font());
    }
    return {control->property(DesignPlace).toRect(), control->property(NumberDesignFont).value<QFont>()};
}

// How wide the control must be to show a text in a font.
using WidthFor = std::function<int(const QFont &, const QString &)>;

// The control at its design width at least, the room's at most, in the
// largest font down to the floor its text fits in; it widens away from the
// side its text keeps to and stays within the room. Returns the font, and
// whether the text fits in it.
std::pair<QFont, bool> fitWidth(QWidget *control, Qt::Alignment alignment, const QRect &room,
                                const QString &text, const WidthFor &widthFor)
{
    const Design design = designOf(control);
    const QRect within = room.isNull() ? design.place : room.united(design.place);
    const auto fits = [&](const QFont &f) { return widthFor(f, text) <= within.width(); };
    const QFont font = stepFontDown(design.font, fits);
    QRect place = design.place;
    place.setWidth(std::clamp(widthFor(font, text), design.place.width(), within.width()));
    if (alignment & Qt::AlignRight)
        place.moveRight(design.place.right());
    else if (alignment & Qt::AlignHCenter)
        place.moveLeft(design.place.center().x() - place.width() / 2);
    if (place.right() > within.right()) place.moveRight(within.right());
    if (place.left() < within.left()) place.moveLeft(within.left());
    control->setFont(font);
    control->setGeometry(place);
    return {font, fits(font)};
}

// A number keeps the label's inner margin (its margin and indent) on both
// sides, whatever side it is aligned to: a digit at the frame reads as a
// stroke of it.
int labelWidthFor(const QLabel *label, const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const int frame = label->width() - label->contentsRect().width();
    // The text's bounding box, as the label lays it out, may pass its advance by a pixel.
    const int written =
        metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), int(label->alignment()), text)
            .width();
    return written + frame + 2 * (label->margin() + labelIndent(label, font));
}

// The box's width less its text room, plus the text in the font.
int boxWidthFor(const QLineEdit *box, const QFont &font, const QString &text)
{
    return box->width() - boxTextRoom(box) + qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

void fitBox(QLineEdit *box, const QRect &room)
{
    const auto widthFor = [box](const QFont &font, const QString &text) {
        return boxWidthFor(box, font, text);
    };
    const bool whole = fitWidth(box, box->alignment(), room, box->text(), widthFor).second;
    // A box holds what the user typed, so it cannot end it in "…"; the
    // tool tip the window gave it comes back once the number fits.
    if (!whole) {
        if (!box->property(WholeNumberTip).isValid()) box->setProperty(WholeNumberTip, box->toolTip());
        box->setToolTip(plainToolTip(box->text()));
    } else if (box->property(WholeNumberTip).isValid()) {
        box->setToolTip(box->property(WholeNumberTip).toString());
        box->setProperty(WholeNumberTip, QVariant());
    }
}

}  // namespace

void showNumberWhole(QLabel *label, const QRect &room)
{
    const QString whole = wholeTextOf(label);
    const auto widthFor = [label](const QFont &font, const QString &text) {
        return labelWidthFor(label, font, text);
    };
    const auto fitted = fitWidth(label, label->alignment(), room, whole, widthFor);
    const QFont &font = fitted.first;
    const auto fitsLabel = [&](const QString &text) {
        return labelWidthFor(label, font, text) <= label->width();
    };
    showShortened(label, whole, fitted.second ? whole : startEndedInEllipsis(whole, fitsLabel));
}

void keepNumberWhole(QLineEdit *box, const QRect &room)
{
    fitBox(box, room);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, room] { fitBox(box, room); });
}
