#pragma once
// Captions a graph places by its data (at the end of a curve, beside a
// level) can land on one another when the data lie close. One rule for
// every graph: a caption is kept inside the graph, and one that would cover
// a caption placed before it moves up or down just clear of it, by the
// least distance that leaves it inside and clear of all the others. A
// caption that covers nothing stays exactly where the graph put it.

#include <QList>
#include <QRect>

// The captions as shown, in the order the graph places them, and the
// graph's area; returns where each is to stand.
QList<QRect> keepCaptionsApart(const QList<QRect> &captions, const QRect &graph);
