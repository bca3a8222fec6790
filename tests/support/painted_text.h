#pragma once
// How wide a box's text is painted, read from a grab of the box: the span
// of columns inside its text room that hold a pixel unlike the box's face,
// the text cursor left out. A text that shows whole is painted as wide as
// its letters; a scrolled one loses the letters out of view.

#include <utility>

class QImage;
class QLabel;
class QRect;
class QLineEdit;

int paintedTextWidth(QLineEdit *box);

// How wide the box's letters are in its font, as the font lays them out.
int letterWidth(const QLineEdit *box);

// How far a label's painted text stands in from its contents (inside its
// frame) on the left and on the right, read from the label painted alone:
// the columns that hold a pixel unlike the most of its contents. A text that reaches a side, or
// runs under the frame or past the label there, stands 0 from it.
struct PaintedGaps {
    int left;
    int right;
};
PaintedGaps paintedTextGaps(QLabel *label);

// How many columns a label's text covers painted whole, in its font and
// where nothing cuts it: a label that paints fewer cuts its text.
int wholeTextColumns(const QLabel *label);
// How many columns the label paints its text over.
int paintedTextColumns(QLabel *label);

// How many pixel rows a label's text covers painted whole, in its font and
// with room above and below: accents, and characters drawn from a fallback
// font, included. A label that paints its text over fewer rows between its
// lines cuts it there.
int wholeTextRows(const QLabel *label);

// The first and last rows of the image's rectangle that hold a pixel unlike
// the most of it; -1 and -1 where it is all alike.
std::pair<int, int> inkedRows(const QImage &image, const QRect &within);

// The first and last columns of the image's rectangle that hold a pixel
// unlike the most of it; -1 and -1 where it is all alike.
std::pair<int, int> inkedColumns(const QImage &image, const QRect &within);
