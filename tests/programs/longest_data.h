#pragma once
// What the walk with the longest data types into each box, and what it
// leaves alone. Everything the walk does not find in the window tree is
// named here, in one place for both programs: the boxes that take a name
// rather than a number, the numbers a box must get for the window to go on
// (a count of rows, a percentage), the boxes that stay narrow on purpose,
// and the commands the walk does not run.

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace longestData {

// A name box's longest text: its own limit where it has one, otherwise
// 40 characters, in mixed case and in capitals, in turn.
inline const QString LongName = QStringLiteral("Pick up casting and place in fixture 123");
inline const QString LongCapitals = QStringLiteral("INSPECT BORE DIAMETER WITH PLUG GAUGE XY");
// The widest capitals, for the boxes that keep only a few characters.
inline const QString WideCapitals = QStringLiteral("MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW");

// The shapes of number a user types, one a round: every number box gets
// each in turn, unless its window takes only some numbers there (its own
// list in longest_data.cpp). A box that takes no negative number gets the
// negative shapes' size instead.
struct NumberShape {
    QString name;
    QString number;
};
inline const QList<NumberShape> NumberShapes = {
    {QStringLiteral("the longest whole number"), QStringLiteral("12345678")},
    {QStringLiteral("the longest number with decimals"), QStringLiteral("12345.67")},
    {QStringLiteral("a big number with the most decimals"), QStringLiteral("9999.999")},
    {QStringLiteral("a small number with the most decimals"), QStringLiteral("0.01234")},
    {QStringLiteral("a repeating fraction"), QStringLiteral("1.142857")},
    {QStringLiteral("a negative number"), QStringLiteral("-1234.5")},
    {QStringLiteral("a small negative number"), QStringLiteral("-0.01")},
};

// Rounds walked one after another in one test case: a group of shapes, or
// the values on each side of the rules a window applies to its boxes.
struct RoundGroup {
    QString name;
    int first = 0;
    int count = 0;
};
// The groups of rounds the walk of `window` takes, in order.
QList<RoundGroup> roundGroupsOf(const QString &window);
// What the round types, for a report: "round 6, a negative number (-1234.5)".
QString roundName(int round);

enum class BoxKind { Number, Name };

struct BoxData {
    BoxKind kind = BoxKind::Number;
    // For a number box whose window goes on only with a number in a range:
    // the numbers to type there, one for each shape's round (the last
    // repeats; "*" is the round's own shape).
    QStringList numbers;
    // The numbers on each side of the rules the window applies to the box,
    // one for each of the window's rule rounds (where a box has none, it
    // gets its longest number there).
    QStringList rules;
};

// What to type into the box `control` of window `window`, in round `round`.
QString valueFor(const QString &window, const QString &control, int maxLength, int round);
BoxKind kindOf(const QString &window, const QString &control);

// Why a number box may scroll its number, or an empty text where it may not.
QString narrowReason(const QString &window, const QString &control);

// Whether the walk runs this command (a button or menu item): not one that
// leaves the window, empties it, or starts a timed trial.
bool runs(const QString &window, const QWidget *button);
bool runs(const QString &window, const QAction *item);

// Whether the walk types into the windows this window opens and runs their
// commands (a main menu opens whole tools, each walked on its own).
bool followsOpenedWindows(const QString &window);

}  // namespace longestData
