#pragma once
// How wide a box's text is painted, read from a grab of the box: the span
// of columns inside its text room that hold a pixel unlike the box's face,
// the text cursor left out. A text that shows whole is painted as wide as
// its letters; a scrolled one loses the letters out of view.

class QLineEdit;

int paintedTextWidth(QLineEdit *box);

// How wide the box's letters are in its font, as the font lays them out.
int letterWidth(const QLineEdit *box);
