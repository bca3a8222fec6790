#pragma once
// Whether the user's texts show whole. A line box narrower than its text
// scrolls it, and whichever end is out of view is cut, so a typed number
// reads as another number: a box's text is whole when its start and its end
// both show. A name in a label with no room to grow shows whole, or ends in
// "…" with the whole name as the label's tool tip.

#include <QRect>
#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

// A line box's text room as its style lays it out, inside the frame.
QRect lineBoxRoom(QLineEdit *box);

// Whether a text reads as a number: digits with a sign, money sign, point,
// thousands commas, exponent or percent sign around them, as the number
// formats write them.
bool readsAsNumber(const QString &text);

// Which boxes' texts to look at: every text, or only those that read as a
// number. A name in a box the user types into scrolls there as in any box;
// a cut number reads as another number wherever it is.
enum class BoxTexts { All, Numbers };

// One line per shown box whose text does not show whole, naming the box,
// its text and the room it has.
QStringList boxesNotWhole(QWidget *window, BoxTexts texts = BoxTexts::All);

// One line per shown label whose number is cut (it paints fewer columns
// than the number painted whole), or comes closer to a side than the
// label's inner margin (support/captions.h), under its frame or past its
// edge: a digit at a border reads as a stroke of it. Where the number's
// letters lie is read from the label painted alone (support/painted_text.h).
QStringList labelNumbersTooClose(QWidget *window);

// A test failure unless the label shows `whole` with no tool tip, or its
// start ended in "…" with `whole` as the tool tip; as plain text, both, as
// Qt shows them (support/shown_text.h).
void expectWholeOrElided(const QLabel *label, const QString &whole);

// A test failure unless the label's painted text stands at least `pixels`
// in from its contents' left and right sides (support/painted_text.h).
void expectClearOfItsSides(QLabel *label, int pixels);
