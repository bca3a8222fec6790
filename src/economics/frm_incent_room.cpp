// The incentive graph's captions that show the data: the room each takes so
// that a number shows whole, and no caption's letters come within two
// pixels of another caption's, a line or a curve.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/caption_labels.h"
#include "common/core/caption_placement.h"
#include "common/drawing_surface.h"
#include "common/line_control.h"
#include "economics/core/incentive_graph.h"
#include "economics/frm_incent.h"
#include "economics/frm_incent_room.h"

namespace incentRoom {

QList<QRect> withGap(QList<QRect> places)
{
    for (QRect &r : places) r.adjust(-Gap, -Gap, Gap, Gap);
    return places;
}

void shiftLeft(const QList<QWidget *> &controls, int &shifted, int left)
{
    for (QWidget *w : controls) w->move(w->x() + shifted - left, w->y());
    shifted = left;
}

}  // namespace incentRoom

using namespace incentRoom;

namespace {

// Plan 2's rate stands by its line within this many pixels, and looks for
// a clear place along it in steps of this many.
constexpr int NearItsLine = 20;
constexpr int AlongItsLine = 5;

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
    const QPoint rateAtAxis = textPlace(LblY[5]).topLeft();
    keepLabelsApart({Label13, Label8, LblY[5], Label14, Label10}, page, taken);
    keepRateByItsLine(rateAtAxis, taken);
}

// Plan 2's rate names its wage line, so it stands near that line and
// nearer it than any other: where the common rule left it nearer another (a steep curve
// or a close line pushed it off its own), it takes the clear place above
// or below its line, along it, nearest the one the graph gave it; on two
// lines where one finds none. Its wage line is the cyan one: Plan 2's cost
// curve is cyan only where its rate is not shown.
void frmIncent::keepRateByItsLine(const QPoint &given, const QList<QRect> &taken)
{
    QLabel *rate = LblY[5];
    if (rate->isHidden()) return;
    QList<QLineF> own, others;
    for (const DrawingSurface::DrawnLine &l : drawing->lines())
        (l.colour == paletteColour(incentive::Cyan) ? own : others)
            << QLineF(l.twips.p1() / TwipsPerPixel, l.twips.p2() / TwipsPerPixel);
    const auto nearest = [](const QRect &box, const QList<QLineF> &lines) {
        qreal least = std::numeric_limits<qreal>::max();
        for (const QLineF &l : lines) least = std::min(least, distanceBetween(box, l));
        return least;
    };
    const auto byItsLine = [&](const QRect &text) {
        const qreal toOwn = nearest(text, own);
        return toOwn <= NearItsLine && toOwn < nearest(text, others);
    };
    if (own.isEmpty() || byItsLine(textPlace(rate))) return;

    QList<QRect> clearOf = taken;
    for (const QLabel *legend : {Label8, Label10, Label13, Label14})
        if (!legend->isHidden()) clearOf << legend->geometry();
    const QRect inside = Shape1->geometry().adjusted(Gap + 1, Gap + 1, -Gap - 1, -Gap - 1);
    const auto placeByItsLine = [&]() -> std::optional<QRect> {
        const QSize size = textPlace(rate).size();
        std::optional<QRect> best;
        const auto distance = [&given](const QRect &r) { return QLineF(r.topLeft(), given).length(); };
        for (const QLineF &line : own) {
            const qreal from = std::min(line.x1(), line.x2());
            const qreal to = std::max(line.x1(), line.x2());
            if (to <= from) continue;
            for (int left = int(from) - size.width(); left <= to; left += AlongItsLine) {
                // The line's highest and lowest points under the text.
                const qreal a = std::clamp(qreal(left), from, to);
                const qreal b = std::clamp(qreal(left + size.width()), from, to);
                const qreal ya = line.pointAt((a - line.x1()) / (line.x2() - line.x1())).y();
                const qreal yb = line.pointAt((b - line.x1()) / (line.x2() - line.x1())).y();
                const int above = int(std::floor(std::min(ya, yb))) - Gap - 1 - size.height();
                const int below = int(std::ceil(std::max(ya, yb))) + Gap + 2;
                for (int step = 0; step <= Gap; ++step)
                    for (int top : {above - step, below + step}) {
                        const QRect r(QPoint(left, top), size);
                        if (!inside.contains(r) || (best && distance(r) >= distance(*best))) continue;
                        if (std::any_of(clearOf.cbegin(), clearOf.cend(),
                                        [&r](const QRect &t) { return t.intersects(r); }))
                            continue;
                        if (byItsLine(r)) best = r;
                    }
            }
        }
        return best;
    };
    std::optional<QRect> place = placeByItsLine();
    if (!place && !rate->wordWrap()) {
        // Two lines, the name over the bracketed rate.
        const QString text = rate->text();
        qsizetype split = text.indexOf(QStringLiteral(" ("));
        if (split < 0) split = text.lastIndexOf(u' ');
        if (split > 0) {
            const QRect oneLine = rate->geometry();
            const QFont font = rate->font();
            const QFontMetrics metrics = rate->fontMetrics();
            const int width = std::max(metrics.horizontalAdvance(text.left(split)),
                                       metrics.horizontalAdvance(text.mid(split + 1))) +
                              2 * rate->frameWidth() + 1;
            wrapWithin(rate, QRect(oneLine.topLeft(),
                                   QSize(width, 2 * metrics.lineSpacing() + 2 * rate->frameWidth())));
            place = placeByItsLine();
            if (!place) {
                rate->setWordWrap(false);
                rate->setFont(font);
                rate->setGeometry(oneLine);
            }
        }
    }
    if (place) rate->move(rate->pos() + place->topLeft() - textPlace(rate).topLeft());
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
// around it; but the level lines at the height given, in pixels.
QList<QRect> frmIncent::curvePlaces(std::optional<qreal> besideLevel) const
{
    QList<QRect> places;
    for (const DrawingSurface::DrawnLine &l : drawing->lines()) {
        const QLineF line(l.twips.p1() / TwipsPerPixel, l.twips.p2() / TwipsPerPixel);
        if (besideLevel && line.y1() == line.y2() && std::abs(line.y1() - *besideLevel) < 1) continue;
        addPieces(places, line, l.width);
    }
    return places;
}
