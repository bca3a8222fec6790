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
// Names beyond the Western single-byte set: Chinese and Japanese of 12
// and of 40 characters (each starting with a short one), and Polish with
// the euro sign.
inline const QString ShortCjkName = QStringLiteral("組立工程 検査");
inline const QString CjkName12 = QStringLiteral("組立工程 検査 第一工場");
inline const QString CjkName40 = QStringLiteral("組立工程 検査 第一工場 北棟 鋳物部品の取付と穴径の測定作業及び記録と報告書類");
inline const QString PolishName = QStringLiteral("Łódź €");
// Accented capitals, 40 characters in all.
inline const QString AccentedCapitals = QStringLiteral("ÅÄÖÜ ÉÈ Œ INSPECT BORE WITH PLUG GAUGE X");

// Names that take more than the fonts' usual room: a name with characters
// no font has at all (Egyptian hieroglyphs); an inch mark, a comma and
// quotes; a right-to-left name; and a name with blanks at both ends. The
// windows' own tests type a Devanagari word as well: beside the program's
// own figures in one label or line the toolkit boxes those figures too
// where no face has the script, which no window can mend.
inline const QString NoFontName = QStringLiteral("Ligne \U00013000\U00013001");
inline const QString InchMarkName = QStringLiteral("6\" pipe, \"Main\"");
inline const QString RightToLeftName = QStringLiteral("خط التجميع");
inline const QString BlanksAroundName = QStringLiteral("  press  ");

// The shapes of name a user types, one a round beside the round's number
// shape: text that reads as markup, ampersands, accented capitals,
// characters beyond the single-byte set and the widest capitals, long and
// short. In the rounds of two lengths (the widest capitals, Chinese and
// Japanese) the boxes of an array take the long and the short name in
// turn, so every table shows both; a box with a limit keeps its start. The
// other rounds of numbers carry a second name, which the boxes at odd
// places of an array, the boxes named for it, the odd entries of a box
// that takes entry after entry and the second line of a multi-line box
// take.
struct NameShape {
    QString name;
    QString text;
    QString shortText;  // for the boxes at odd places of an array, where given
    QString second = {};
    QString secondName = {};
};
inline const QList<NameShape> NameShapes = {
    {QStringLiteral("40 wide capitals"), WideCapitals, WideCapitals.left(12)},
    {QStringLiteral("Chinese and Japanese, 40 characters"), CjkName40, CjkName12},
    {QStringLiteral("markup"), QStringLiteral("<b>bold</b> part"), {}, NoFontName,
     QStringLiteral("a character no font has")},
    {QStringLiteral("accented capitals"), AccentedCapitals, {}, InchMarkName,
     QStringLiteral("an inch mark and a comma")},
    {QStringLiteral("angle brackets"), QStringLiteral("a < b > c"), {}, RightToLeftName,
     QStringLiteral("right to left")},
    {QStringLiteral("ampersands"), QStringLiteral("R&D & test"), {}, BlanksAroundName,
     QStringLiteral("blanks at both ends")},
    {QStringLiteral("Polish and the euro sign"), PolishName, {}},
    // The rounds of a window's rules go on with these.
    {QStringLiteral("40 characters in mixed case"), LongName, {}},
    {QStringLiteral("Chinese and Japanese, 12 characters"), CjkName12, ShortCjkName},
    {QStringLiteral("12 wide capitals"), WideCapitals.left(12), {}},
    {QStringLiteral("40 capitals"), LongCapitals, {}},
};
// The name of the round's shape typed into the box `control` of `window`
// as its entry `entry` (0 the first), cut to the box's limit `maxLength`
// where it has one: an array's box "name(index)" at an odd index, and a
// box's odd entries, take the short name or the round's second.
QString nameFor(const QString &window, const QString &control, int maxLength, int round, int entry = 0);
// The round's names: its name, and its second or short one where it has
// one (for a run's answers typed in turn).
QStringList roundNames(int round);
// The round's long text for a multi-line box: its name, and its second
// name on a line of its own.
QString longTextFor(int round);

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
// What the round types, for a report: "round 6, a negative number (-1234.5),
// ampersands (R&D & test)".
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
    // For a name box: it takes the round's second name where others take
    // the first, so that every window shows both.
    bool second = false;
};

// What to type into the box `control` of window `window`, in round `round`,
// as the box's entry `entry`.
QString valueFor(const QString &window, const QString &control, int maxLength, int round, int entry = 0);
BoxKind kindOf(const QString &window, const QString &control);

// Why a number box may scroll its number, or an empty text where it may not.
QString narrowReason(const QString &window, const QString &control);

// Whether the walk runs this command (a button or menu item): not one that
// leaves the window, empties it, or starts a timed trial.
bool runs(const QString &window, const QWidget *button);
bool runs(const QString &window, const QAction *item);

// Whether the command (its caption) draws from the data typed, works it
// out or goes on to the next page of it (Draw, Next, Calculate, Show
// Results, ...): the walk saves before the first of these and opens the
// file again.
bool drawsOrGoesOn(const QString &caption);

// Whether the walk types into the windows this window opens and runs their
// commands (a main menu opens whole tools, each walked on its own).
bool followsOpenedWindows(const QString &window);

}  // namespace longestData
