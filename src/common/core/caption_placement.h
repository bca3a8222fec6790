#pragma once
// Captions a graph places by its data (at the end of a curve, beside a
// level) can land on one another, or on what the window shows at fixed
// places (its buttons, axis values, titles), when the data lie close. One
// rule for every graph: a caption is kept inside the graph, and one that
// would cover a fixed place or a caption placed before it moves up or down
// just clear of it, by the least distance that leaves it inside and clear
// of all of them. A caption that covers nothing stays exactly where the
// graph put it.

#include <QList>
#include <QRect>

// The captions as shown, in the order the graph places them, the graph's
// area and the fixed places they must leave free; returns where each
// caption is to stand.
QList<QRect> keepCaptionsApart(const QList<QRect> &captions, const QRect &graph,
                               const QList<QRect> &fixed = {});
