#pragma once
// A name or comment the user typed, shown in a fixed cell of a printed sheet
// (a label that cannot grow): wrapped onto as many lines as the cell holds,
// a word broken only where it is wider than the cell. Where its lines are
// more than the cell holds, the last line that fits ends in "…" and the
// whole text becomes the cell's tool tip; a cell is never left to cut its
// lines at its borders.

class QLabel;
class QString;

void showWrappedOrElided(QLabel *cell, const QString &text);
