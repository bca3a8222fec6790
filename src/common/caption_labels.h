#pragma once
// Labels a graph has placed by its data, moved apart by the common rule
// where they would cover one another or leave the graph.

#include <QList>
#include <QRect>

class QLabel;

// The labels in the order the graph placed them (hidden ones are passed
// over) and the graph's area in their parent's coordinates.
void keepLabelsApart(const QList<QLabel *> &captions, const QRect &graph);
