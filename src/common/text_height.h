#pragma once
// How tall a line of text stands as drawn, in whole pixels above and below
// its baseline. Every character counts in the font that draws it: the
// label's font, or the fallback font that draws a character the label's
// font lacks (a Chinese character, taller than the Latin faces); and where
// a character's ink stands beyond its font's ascent or descent (the ring of
// "Å", the accent of "É"), its ink. The label's QFontMetrics knows neither.

#include <QtGlobal>

class QFont;
class QLabel;
class QString;

struct TextHeight {
    int above = 0;     // the fonts' ascents and the ink above the baseline
    int below = 0;     // their descents and the ink below it
    int inkAbove = 0;  // the ink alone
    int inkBelow = 0;
    qreal lineAscent = 0;  // the line as a label lays it out
    qreal lineHeight = 0;
    int height() const { return above + below; }
    int inkHeight() const { return inkAbove + inkBelow; }
};

TextHeight fullTextHeight(const QFont &font, const QString &text);

// A one-line label whose frame, or a framed label beside it, draws the
// lines above and below its text (a table's row): its text placed between
// them whole, in its design font while the text's full height fits there,
// else a smaller one down to the legibility floor; where even that is too
// tall, placed so its ink clears the lines. Call it after each change of
// the text.
void keepTextBetweenRowLines(QLabel *label);

// The same placing, in the font the label has: for a cell whose text was
// fitted to it already (common/cell_text.h).
void placeTextBetweenRowLines(QLabel *label);

// How much taller than its font's metrics say a text's lines stand: the
// tallest character's full height less the font's line height. Room for
// lines measured with QFontMetrics takes this much more.
int heightBeyondMetrics(const QFont &font, const QString &text);
