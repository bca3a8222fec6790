#pragma once
// What the walk with the longest data types into each box, and what it
// leaves alone. Everything the walk does not find in the window tree is
// named here, in one place for both programs: the boxes that take a name
// rather than a number, the numbers a box must get for the window to go on
// (a count of rows, a percentage), the boxes that stay narrow on purpose,
// and the commands the walk does not run.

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

// The numbers every number box gets in turn: 8 characters each, a big one
// with decimals, a repeating fraction and a big whole number.
inline const QStringList LongNumbers = {QStringLiteral("12345.67"), QStringLiteral("1.142857"),
                                        QStringLiteral("12345678")};

enum class BoxKind { Number, Name };

struct BoxData {
    BoxKind kind = BoxKind::Number;
    // For a number box whose window goes on only with a number in a range:
    // the numbers to type there, one for each round (the last repeats).
    QStringList numbers;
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
