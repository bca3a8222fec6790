#pragma once
// Captions a graph places by its data (at the end of a curve, beside a
// level) can land on one another, or on what the window shows at fixed
// places (its buttons, axis values, titles), when the data lie close. One
// rule for every graph: a caption is kept inside the graph, and one that
// would cover a fixed place or a caption placed before it moves up or down
// just clear of it, by the least distance that leaves it inside and clear
// of all of them. A caption that covers nothing stays exactly where the
// graph put it.

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The captions as shown, in the order the graph places them, the graph's
// area and the fixed places they must leave free; returns where each
// caption is to stand.
QList<QRect> keepCaptionsApart(const QList<QRect> &captions, const QRect &graph,
                               const QList<QRect> &fixed = {});

// A caption that would cover a fixed place (a curve, another caption)
// moves as a whole to the nearest place within reach (across and up or
// down, a reach of 0 keeps it at its height or left), in steps of the
// given pixels (one at the least), that lies inside the area and covers none of them;
// returns the move, nothing where no place within reach is clear.
std::optional<QPoint> nearestClearMove(const QRect &box, const QList<QRect> &taken, const QRect &area,
                                       const QSize &reach, int step);

// The shortest distance between a box and a line: 0 where they meet.
qreal distanceBetween(const QRectF &box, const QLineF &line);
