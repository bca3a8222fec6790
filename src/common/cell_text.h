#pragma once
// A name or comment the user typed, shown in a fixed cell of a printed sheet
// (a label that cannot grow): wrapped onto as many lines as the cell holds,
// a word broken only where it is wider than the cell. Where its lines are
// more than the cell holds, the last line that fits ends in "…" and the
// whole text becomes the cell's tool tip; a cell is never left to cut its
// lines at its borders.

#include <QList>
#include <QString>

class QFont;
class QLabel;

void showWrappedOrElided(QLabel *cell, const QString &text);

// A text's lines at a width: broken at blanks, a word only where it is
// wider than the width, and at every line end of the text. Each line is
// without the blanks it was broken at; `start` is where it starts in the
// text (its line ends "\n", not "\r\n").
struct WrappedLine {
    int start = 0;
    QString text;
};
QList<WrappedLine> wrappedLines(const QString &text, const QFont &font, int width);
