// The incentive graph's formulas: the room each value takes so that it
// shows whole, a fraction's bar spanning its numerator, and each formula
// kept off the graph's lines and curves, since a number with a line
// through it reads as another.
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/caption_labels.h"
#include "common/core/caption_placement.h"
#include "common/drawing_surface.h"
#include "common/line_control.h"
#include "economics/frm_incent.h"
#include "economics/frm_incent_room.h"

using namespace incentRoom;

namespace {

// A formula a curve runs through looks this many pixels each way (the
// plot's width), in steps of this many, for the nearest clear place.
constexpr int FormulaReach = 270;
constexpr int FormulaStep = 2;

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

// Where a value's digits lie across: its text less the blanks before it
// (the one that reserves the sign).
std::pair<int, int> digitsAcross(const QLabel *value)
{
    const QString &text = value->text();
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ') ++blanks;
    const QRect place = textPlace(value);
    return {place.left() + value->fontMetrics().horizontalAdvance(text.left(blanks)), place.right()};
}

}  // namespace

// The formulas' values stand at fixed points: each grows right, Yw = B up
// to the dotted line at standard performance, Yc = B up to the plot's
// frame. Yw = B x, whose "x" follows its value, moves left towards the
// dotted line as far as its "x" needs to stay inside the frame; a value
// still too long takes a smaller font. A fraction's bar spans its value,
// and a fraction a curve would cross takes the nearest clear place.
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
    spanNumerator(LblYwVal[1], Line1[0], Label4[2]);
    spanNumerator(LblYwVal[4], Line1[3], Label4[9]);
    keepFormulaOffCurves({Label4[1], LblYwVal[1], Line1[0], Label4[2]});
    keepFormulaOffCurves({Label4[8], LblYwVal[4], Line1[3], Label4[9]});
    keepFormulaOffCurves({Label4[0], LblYwVal[0]}, LevelOne);

    QLabel *head = Label4[7];
    QLabel *value = LblYwVal[3];
    QLabel *times = Label4[6];
    const int over = textPlace(times).right() - inside;
    if (over > 0) {
        const int shift = std::min(over, textPlace(head).left() - (dotted + Gap + 1));
        shiftLeft({head, value}, m_timesXShift, shift);
        times->move(times->x() - over, times->y());
        if (over != shift) {
            QRect room = value->geometry();
            room.setRight(textPlace(times).left() - Gap - 1);
            wrapWithin(value, room);
        }
    }
    keepFormulaOffCurves({head, value, times});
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

// A fraction's bar spans its numerator: under a value longer than the bar
// it runs on under every digit, and the "x" stands under its middle.
void frmIncent::spanNumerator(QLabel *value, LineControl *bar, QLabel *times)
{
    if (value->isHidden()) return;
    const auto [first, last] = digitsAcross(value);
    const QLineF points = bar->points();
    const qreal left = std::min(points.x1(), points.x2());
    const qreal right = std::max(points.x1(), points.x2());
    const qreal spanLeft = std::min(left, TwipsPerPixel * first);
    const qreal spanRight = std::max(right, TwipsPerPixel * (last + 1));
    if (spanLeft == left && spanRight == right) return;
    bar->setPoints(spanLeft, points.y1(), spanRight, points.y2());
    const int middle = int(std::lround((spanLeft + spanRight) / 2 / TwipsPerPixel));
    times->move(times->x() + middle - textPlace(times).center().x(), times->y());
}

// A formula a line or curve of the graph would cross moves whole (a
// fraction's head, value, bar and "x" together) to the nearest place
// inside the plot clear of them and of everything at fixed places; where
// none is within reach it stays. Yw = B names the level line it stands
// on: that line and the wage line along it are its own, and it moves
// along them where that finds a clear place.
void frmIncent::keepFormulaOffCurves(const QList<QWidget *> &formula, Along along)
{
    if (formula[1]->isHidden()) return;
    QRect box;
    for (const QRect &r : shownPlaces(formula)) box |= r;
    const std::optional<qreal> level =
        along == LevelOne ? std::optional<qreal>(Line2[1]->geometry().center().y()) : std::nullopt;
    const QList<QRect> curves = curvePlaces(level);
    if (std::none_of(curves.cbegin(), curves.cend(), [&box](const QRect &c) { return c.intersects(box); }))
        return;
    const QRect inside = Shape1->geometry().adjusted(Gap + 1, Gap + 1, -Gap - 1, -Gap - 1);
    std::optional<QPoint> move;
    if (level)
        move = nearestClearMove(box, withGap(fixedPlaces(QList<QWidget *>(formula) << Line2[1])) + curves,
                                inside, QSize(FormulaReach, 0), FormulaStep);
    // Off its line, it keeps clear of that line too.
    if (!move)
        move = nearestClearMove(box, withGap(fixedPlaces(formula)) + curvePlaces(), inside,
                                QSize(FormulaReach, FormulaReach), FormulaStep);
    if (!move) return;
    for (QWidget *w : formula) {
        if (auto *bar = qobject_cast<LineControl *>(w))
            bar->setPoints(bar->points().translated(TwipsPerPixel * QPointF(*move)));
        else
            w->move(w->pos() + *move);
    }
}
