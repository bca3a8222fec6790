#include "common/core/caption_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

namespace {

// Shifted, not resized, so that it lies inside the area where it fits.
QRect keptInside(QRect r, const QRect &area)
{
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

bool coversAny(const QRect &r, const QList<QRect> &placed)
{
    for (const QRect &p : placed)
        if (p.intersects(r)) return true;
    return false;
}

// The nearest place just below or just above one of the placed captions
// or fixed places that lies inside the area and covers none of them.
std::optional<QRect> nearestClearPlace(const QRect &r, const QList<QRect> &placed, const QRect &area)
{
    std::optional<QRect> best;
    for (const QRect &p : placed) {
        for (int top : {p.bottom() + 1, p.top() - r.height()}) {
            QRect candidate = r;
            candidate.moveTop(top);
            if (!area.contains(candidate) || coversAny(candidate, placed)) continue;
            if (!best || std::abs(top - r.top()) < std::abs(best->top() - r.top())) best = candidate;
        }
    }
    return best;
}

// Every move within reach, the shortest first; worked out once for each
// reach, as graphs ask for the same ones again and again. A step of less
// than a pixel would never get across: it is a pixel.
const QList<QPoint> &movesNearestFirst(const QSize &reach, int givenStep)
{
    const int step = std::max(givenStep, 1);
    static std::map<std::tuple<int, int, int>, QList<QPoint>> known;
    QList<QPoint> &moves = known[{reach.width(), reach.height(), step}];
    if (!moves.isEmpty()) return moves;
    for (int dy = -reach.height(); dy <= reach.height(); dy += step)
        for (int dx = -reach.width(); dx <= reach.width(); dx += step) moves << QPoint(dx, dy);
    std::stable_sort(moves.begin(), moves.end(), [](const QPoint &a, const QPoint &b) {
        return QPoint::dotProduct(a, a) < QPoint::dotProduct(b, b);
    });
    return moves;
}

}  // namespace

QList<QRect> keepCaptionsApart(const QList<QRect> &captions, const QRect &graph, const QList<QRect> &fixed)
{
    QList<QRect> taken = fixed;
    for (const QRect &caption : captions) {
        const QRect inside = keptInside(caption, graph);
        // A graph too crowded to hold it clear keeps it where it was put.
        taken << (coversAny(inside, taken) ? nearestClearPlace(inside, taken, graph).value_or(inside)
                                           : inside);
    }
    return taken.mid(fixed.size());
}

std::optional<QPoint> nearestClearMove(const QRect &box, const QList<QRect> &taken, const QRect &area,
                                       const QSize &reach, int step)
{
    // Only what lies within reach can be met.
    const QRect reached = box.adjusted(-reach.width(), -reach.height(), reach.width(), reach.height());
    QList<QRect> near;
    for (const QRect &t : taken)
        if (t.intersects(reached)) near << t;
    for (const QPoint &move : movesNearestFirst(reach, step)) {
        const QRect moved = box.translated(move);
        if (area.contains(moved) && !coversAny(moved, near)) return move;
    }
    return std::nullopt;
}

namespace {

qreal distanceToSegment(const QPointF &p, const QLineF &line)
{
    const QPointF d = line.p2() - line.p1();
    const qreal lengthSquared = QPointF::dotProduct(d, d);
    const qreal t =
        lengthSquared > 0 ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / lengthSquared, 0.0, 1.0) : 0.0;
    const QPointF nearest = line.p1() + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

bool crosses(const QLineF &a, const QLineF &b)
{
    return a.intersects(b) == QLineF::BoundedIntersection;
}

}  // namespace

qreal distanceBetween(const QRectF &box, const QLineF &line)
{
    if (box.contains(line.p1()) || box.contains(line.p2())) return 0;
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    qreal nearest = std::min(distanceToSegment(line.p1(), sides[0]), distanceToSegment(line.p2(), sides[0]));
    for (const QLineF &side : sides) {
        if (crosses(side, line)) return 0;
        nearest = std::min({nearest, distanceToSegment(line.p1(), side), distanceToSegment(line.p2(), side),
                            distanceToSegment(side.p1(), line)});
    }
    return nearest;
}
