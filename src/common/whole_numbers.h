#pragma once
// Labels and boxes that show a number the user typed or a result. A cut
// number reads as another number, so their text is shown whole: the control
// keeps its design place and font while the text fits there, widens within
// the free room its window gives it (away from the side its text is aligned
// to), and where that room is not enough its font steps down, to the
// legibility floor at the smallest (common/legibility_floor.h). A number
// that does not fit the room even there is never shown cut: a label shows
// its start ended in "…", a box scrolls it as the user types; either has
// the whole number as its tool tip. So the window gives each control room
// for the longest number it can show. A label's number keeps the label's
// inner margin (common/label_indent.h) from its frame on both sides.

#include <QRect>

class QLabel;
class QLineEdit;

// Fits the label to its present text; call it after each change of the text.
// `room`, in the parent's coordinates, is the free room around the label's
// design place; by default it has its design place only.
void showNumberWhole(QLabel *label, const QRect &room = {});

// Fits the box to its text now and after every change of it, typed or set.
void keepNumberWhole(QLineEdit *box, const QRect &room = {});
