#include "common/core/caption_placement.h"

#include <cstdlib>
#include <optional>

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
