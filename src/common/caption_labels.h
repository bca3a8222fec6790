#pragma once
// Labels a graph has placed by its data, moved apart by the common rule
// where they would cover one another, a fixed place of the window or leave
// the graph; and a caption wrapped into the room its window gives it.

#include <QFont>
#include <QList>
#include <QRect>


class QLabel;
class QWidget;

// The labels in the order the graph placed them (hidden ones are passed
// over), the graph's area and the places they must leave free, all in
// their parent's coordinates.
void keepLabelsApart(const QList<QLabel *> &captions, const QRect &graph, const QList<QRect> &fixed = {});

// Where a label's text lies, in its parent's coordinates: its lines as
// aligned and wrapped in the label, not the label's whole box.
QRect textPlace(const QLabel *label);

// What a shown control takes of its parent: a label its text, anything
// else its whole place. Hidden controls take nothing.
QList<QRect> shownPlaces(const QList<QWidget *> &controls);

// A wrapped label narrowed to the least width that keeps its text on as
// many lines, each line whole: a single word keeps the width of the word.
void narrowToItsLines(QLabel *label);

// The label given the room as its place, its text wrapped within it; where
// a word is wider than the room or the lines taller, its font steps down
// until they fit, to the legibility floor at the smallest. A text that does
// not fit even there shows as much of its start as the room holds, ended
// in "…", with the whole text as the label's tool tip; the caller gives
// room enough for the longest text it shows there where it can.
void wrapWithin(QLabel *label, const QRect &room);
