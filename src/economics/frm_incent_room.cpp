// The incentive graph's captions that show the data: the room each takes so
// that a number shows whole, and no caption's letters come within two
// pixels of another caption's, a line or a curve.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "common/caption_labels.h"
#include "common/core/caption_placement.h"
#include "common/drawing_surface.h"
#include "common/line_control.h"
#include "economics/frm_incent.h"

namespace {

// Letters of two captions, or of a caption and a line, keep this far apart.
constexpr int Gap = 2;
// Plan 2's rate is near its line within this many pixels, and looks for
// a clear place along it in steps of this many.
constexpr int NearItsLine = 30;
constexpr int AlongItsLine = 5;
// The drawing's lines and the formulas' bars are placed in twips.
constexpr qreal TwipsPerPixel = 15;

QList<QRect> withGap(QList<QRect> places)
{
    for (QRect &r : places) r.adjust(-Gap, -Gap, Gap, Gap);
    return places;
}

// A drawn line is kept clear of as short pieces, each its own box, so that
// a caption may stand in the open corner beside a sloping line.
constexpr qreal PieceLength = 6;

void addPieces(QList<QRect> &places, const QLineF &line, int penWidth)
{
    const int pieces = std::max(1, int(std::ceil(line.length() / PieceLength)));
    const qreal reach = penWidth / 2.0 + Gap;
    for (int k = 0; k < pieces; ++k) {
        const QRectF box =
            QRectF(line.pointAt(qreal(k) / pieces), line.pointAt(qreal(k + 1) / pieces)).normalized();
        places << box.adjusted(-reach, -reach, reach, reach).toAlignedRect();
    }
}

// A value wider than its label takes the room up to the given right edge
// and, where that is too narrow, a smaller font.
void widenUpTo(QLabel *value, int right)
{
    if (value->fontMetrics().horizontalAdvance(value->text()) < value->contentsRect().width()) return;
    QRect room = value->geometry();
    room.setRight(right);
    wrapWithin(value, room);
}

// A cost formula's long value, which centred over its bar would reach its
// head "Yc =", starts just after it.
void startAfterHead(const QLabel *head, QLabel *value)
{
    const int afterHead = textPlace(head).right() + Gap + 1 - textPlace(value).left();
    if (afterHead > 0) value->move(value->x() + afterHead, value->y());
}

// Controls that move together, the given pixels left of their design
// places, from where the last move left them.
void shiftLeft(const QList<QWidget *> &controls, int &shifted, int left)
{
    for (QWidget *w : controls) w->move(w->x() + shifted - left, w->y());
    shifted = left;
}

}  // namespace

// The axis values grow left from the axis. Where one beside the axis
// title's lines would come near them, the title moves left into the free
// margin; a value still too long for its room takes a smaller font.
void frmIncent::makeRoomForAxisValues()
{
    const QList<QWidget *> axisTitle = {Label2, Label4[3], Label4[4], Label7};
    shiftLeft(axisTitle, m_axisTitleShift, 0);
    const QRect title = textPlace(Label2);
    QList<QLabel *> beside;
    int needed = 0;
    for (int i = 1; i <= 4; ++i) {
        const QRect text = textPlace(LblY[i]);
        if (text.bottom() < title.top() - Gap || text.top() > title.bottom() + Gap) continue;
        beside << LblY[i];
        needed = std::max(needed, title.right() + Gap + 1 - text.left());
    }
    shiftLeft(axisTitle, m_axisTitleShift, std::clamp(needed, 0, title.left() - Gap));
    const int free = textPlace(Label2).right() + Gap + 1;
    for (QLabel *value : beside) {
        if (textPlace(value).left() >= free) continue;
        QRect room = value->geometry();
        room.setLeft(free);
        wrapWithin(value, room);
    }
}

// The formulas' values stand at fixed points: each grows right, Yw = B up
// to the dotted line at standard performance, Yc = B up to the plot's
// frame. Yw = B x, whose "x" follows its value, moves left towards the
// dotted line as far as its "x" needs to stay inside the frame; a value
// still too long takes a smaller font.
void frmIncent::makeRoomForFormulaValues()
{
    const int dotted = Line2[0]->geometry().right();
    const int inside = Shape1->geometry().right() - Gap - 1;
    widenUpTo(LblYwVal[0], Line2[0]->geometry().left() - Gap - 1);
    widenUpTo(LblYwVal[2], inside);
    startAfterHead(Label4[1], LblYwVal[1]);
    startAfterHead(Label4[8], LblYwVal[4]);
    keepFractionOffDottedLine(Label4[1], LblYwVal[1], Line1[0], Label4[2]);
    keepFractionOffDottedLine(Label4[8], LblYwVal[4], Line1[3], Label4[9]);

    QLabel *head = Label4[7];
    QLabel *value = LblYwVal[3];
    QLabel *times = Label4[6];
    shiftLeft({head, value}, m_timesXShift, 0);
    const int over = textPlace(times).right() - inside;
    if (over <= 0) return;
    const int shift = std::min(over, textPlace(head).left() - (dotted + Gap + 1));
    shiftLeft({head, value}, m_timesXShift, shift);
    times->move(times->x() - over, times->y());
    if (over == shift) return;
    QRect room = value->geometry();
    room.setRight(textPlace(times).left() - Gap - 1);
    wrapWithin(value, room);
}

// A cost formula Yc = B / x whose value would run onto the dotted line at
// standard performance moves, with its head, bar and "x": left as far as
// it needs where that room is free, else right of the line where the room
// inside the plot is free, else left as far as is free, its value then
// taking a smaller font.
void frmIncent::keepFractionOffDottedLine(QLabel *head, QLabel *value, LineControl *bar, QLabel *times)
{
    if (value->isHidden()) return;
    const QRect dotted = Line2[0]->geometry();
    const int leftLimit = dotted.left() - Gap - 1;
    const int needed = textPlace(value).right() - leftLimit;
    if (needed <= 0) return;
    const QList<QWidget *> fraction = {head, value, bar, times};
    const QList<QRect> taken = withGap(fixedPlaces(fraction));
    const QList<QRect> written = shownPlaces(fraction);
    // Pixels left; a negative shift is to the right.
    const auto clearAt = [&](int shift) {
        for (QRect r : written)
            for (const QRect &t : taken)
                if (r.translated(-shift, 0).intersects(t)) return false;
        return true;
    };
    const int rightLimit = Shape1->geometry().right() - Gap - 1;
    const int beyond = textPlace(head).left() - (dotted.right() + Gap + 1);
    int shift = needed;
    if (!clearAt(shift)) {
        if (textPlace(value).right() - beyond <= rightLimit && clearAt(beyond)) {
            shift = beyond;
        } else {
            while (shift > 0 && !clearAt(shift)) --shift;
        }
    }
    for (QLabel *l : {head, value, times}) l->move(l->x() - shift, l->y());
    const QPointF across(TwipsPerPixel * shift, 0);
    bar->setPoints(QLineF(bar->points().p1() - across, bar->points().p2() - across));
    const int limit = shift < 0 ? rightLimit : leftLimit;
    if (textPlace(value).right() <= limit) return;
    QRect room = value->geometry();
    room.setRight(limit);
    wrapWithin(value, room);
}

// Placed by the data, Plan 1's before Plan 2's: kept apart from each other,
// from everything the window shows at fixed places and from the graph's
// lines and curves, on the page from the title down.
void frmIncent::placeDataCaptions()
{
    QRect page = centralWidget()->rect();
    page.setTop(Label5->y());
    // A legend longer than the room right of the plot, and Plan 2's rate
    // longer than the room left of the dotted line at standard performance,
    // wrap or take a smaller font rather than lie across the line.
    const auto keepShort = [](QLabel *l, int right) {
        if (l->isHidden() || textPlace(l).right() <= right) return;
        QRect room = l->geometry();
        room.setRight(right);
        room.setHeight(2 * room.height());  // two lines, where one would need too small a font
        wrapWithin(l, room);
    };
    for (QLabel *legend : {Label8, Label10, Label13, Label14}) keepShort(legend, page.right());
    keepShort(LblY[5], Line2[0]->geometry().left() - Gap - 1);
    const QList<QRect> taken = withGap(fixedPlaces()) + curvePlaces();
    const QRect rateAtAxis = LblY[5]->geometry();
    keepLabelsApart({Label13, Label8, LblY[5], Label14, Label10}, page, taken);
    // Plan 2's rate, kept from its line by a steep curve near the axis,
    // moves along its line to the first place near it that is clear.
    if (LblY[5]->isHidden() || std::abs(LblY[5]->y() - rateAtAxis.y()) <= NearItsLine) return;
    QList<QRect> others = taken;
    for (const QLabel *legend : {Label8, Label10, Label13, Label14})
        if (!legend->isHidden()) others << legend->geometry();
    const int furthest = Line2[0]->geometry().left() - Gap - 1 - textPlace(LblY[5]).width();
    for (int left = rateAtAxis.left() + AlongItsLine; left <= furthest; left += AlongItsLine) {
        const QRect place =
            keepCaptionsApart({rateAtAxis.translated(left - rateAtAxis.left(), 0)}, page, others)[0];
        if (std::abs(place.y() - rateAtAxis.y()) > NearItsLine || place.intersects(Line2[0]->geometry()))
            continue;
        LblY[5]->setGeometry(place);
        return;
    }
}

// What the data-placed captions must leave free: the graph view's buttons
// (shown once the drawing is done), the plot's frame, ticks and dotted
// lines, the axis values, titles, formulas and break-even text; all but
// the controls given.
QList<QRect> frmIncent::fixedPlaces(const QList<QWidget *> &except) const
{
    QList<QWidget *> fixed = {Label2, Label5, Label6, Label7, Label9};
    for (const ControlArray<QLabel> *labels : {&LblY, &Label3, &Label4, &LblYwVal})
        for (int i : labels->indexes())
            if (labels->at(i) != LblY[5]) fixed << labels->at(i);
    for (const ControlArray<LineControl> *lines : {&Line1, &Line2, &Line3})
        for (int i : lines->indexes())
            if (lines->at(i) != Line1[1] && lines->at(i) != Line1[2]) fixed << lines->at(i);
    fixed << Line4;
    for (QWidget *w : except) fixed.removeAll(w);
    QList<QRect> places = shownPlaces(fixed);
    for (const QPushButton *button : {cmdShowWg, cmdPrintGr, Command1}) places << button->geometry();
    const QRect plot = Shape1->geometry();
    places << QRect(plot.topLeft(), QSize(plot.width(), 1))
           << QRect(plot.bottomLeft(), QSize(plot.width(), 1))
           << QRect(plot.topLeft(), QSize(1, plot.height()))
           << QRect(plot.topRight(), QSize(1, plot.height()));
    return places;
}

// The lines and curves drawn, in short pieces, each with the room to keep
// around it.
QList<QRect> frmIncent::curvePlaces() const
{
    QList<QRect> places;
    for (const DrawingSurface::DrawnLine &l : drawing->lines())
        addPieces(places, QLineF(l.twips.p1() / TwipsPerPixel, l.twips.p2() / TwipsPerPixel), l.width);
    return places;
}
