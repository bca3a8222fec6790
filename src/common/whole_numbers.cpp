#include "common/whole_numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>

#include <algorithm>
#include <functional>

#include "common/box_text_room.h"
#include "common/caption_labels.h"

namespace {

const char *const DesignPlace = "numberDesignPlace";
const char *const DesignFont = "numberDesignFont";

struct Design {
    QRect place;
    QFont font;
};

// The place and font the window gave the control, kept from the first fit.
Design designOf(QWidget *control)
{
    if (!control->property(DesignPlace).isValid()) {
        control->setProperty(DesignPlace, control->geometry());
        control->setProperty(DesignFont, control->font());
    }
    return {control->property(DesignPlace).toRect(), control->property(DesignFont).value<QFont>()};
}

// The widest the control may be in a font: its design width at least, the
// room's at most; it widens away from the side its text keeps to and stays
// within the room.
void fitWidth(QWidget *control, Qt::Alignment alignment, const QRect &room,
              const std::function<int(const QFont &)> &widthFor)
{
    const Design design = designOf(control);
    const QRect within = room.isNull() ? design.place : room.united(design.place);
    const QFont font =
        stepFontDown(design.font, [&](const QFont &f) { return widthFor(f) <= within.width(); });
    QRect place = design.place;
    place.setWidth(std::clamp(widthFor(font), design.place.width(), within.width()));
    if (alignment & Qt::AlignRight)
        place.moveRight(design.place.right());
    else if (alignment & Qt::AlignHCenter)
        place.moveLeft(design.place.center().x() - place.width() / 2);
    if (place.right() > within.right()) place.moveRight(within.right());
    if (place.left() < within.left()) place.moveLeft(within.left());
    control->setFont(font);
    control->setGeometry(place);
}

// A framed label keeps half an "x" between its frame and the side its text
// is aligned to, unless it is given an indent of its own.
int labelWidthFor(const QLabel *label, const QFont &font)
{
    const QFontMetrics metrics(font);
    int indent = label->indent();
    if (indent < 0)
        indent =
            label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin() : 0;
    const bool indented = label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    const int frame = label->width() - label->contentsRect().width();
    // The text's bounding box, as the label lays it out, may pass its advance by a pixel.
    const int text = metrics
                         .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), int(label->alignment()),
                                       label->text())
                         .width();
    return text + frame + 2 * label->margin() + (indented ? std::max(indent, 0) : 0);
}

// The box's width less its text room, plus the text in the font.
int boxWidthFor(const QLineEdit *box, const QFont &font)
{
    return box->width() - boxTextRoom(box) + qCeil(QFontMetricsF(font).horizontalAdvance(box->text()));
}

void fitBox(QLineEdit *box, const QRect &room)
{
    fitWidth(box, box->alignment(), room, [box](const QFont &font) { return boxWidthFor(box, font); });
}

}  // namespace

void showNumberWhole(QLabel *label, const QRect &room)
{
    fitWidth(label, label->alignment(), room,
             [label](const QFont &font) { return labelWidthFor(label, font); });
}

void keepNumberWhole(QLineEdit *box, const QRect &room)
{
    fitBox(box, room);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, room] { fitBox(box, room); });
}
