#pragma once
// A name or title the user typed, in a label that has no room to grow (a
// table row, an activity's box): shown on one line (common/core/
// one_line_text.h), whole where it fits the label's line, otherwise ended in
// "…" where the room ends, the whole text then being the label's tool tip so
// nothing of it is lost.

#include <QString>

#include <functional>

class QFont;
class QLabel;
class QLineEdit;

void showWholeOrElided(QLabel *label, const QString &text);

// The same for a line box that only shows a text (a printed page's copy of
// what the user typed elsewhere), where scrolling would cut either end.
void showWholeOrElided(QLineEdit *box, const QString &text);

// Shows `shown`: `whole` itself, then with no tool tip; or its start ended
// in "…", with `whole` as the tool tip.
void showShortened(QLabel *label, const QString &whole, const QString &shown);

// The longest start of `text` that, less the white space it ends in and
// followed by "…", `fits`; "…" alone where no start does. A control that
// cannot show a text whole shows this, the whole text as its tool tip.
QString startEndedInEllipsis(const QString &text, const std::function<bool(const QString &)> &fits);

// Whether the text, in the font, is no wider than `width` pixels.
bool fitsWidth(const QFont &font, const QString &text, int width);

// The width a label writes its line in: inside its frame and margin, less
// the indent it keeps from the side it is aligned to.
int lineRoom(const QLabel *label);

// The whole text a label stands for: its text, or, while it shows a
// shortening that showShortened put there, the text that was shortened.
QString wholeTextOf(const QLabel *label);
// The same for a line box that showWholeOrElided filled.
QString wholeTextOf(const QLineEdit *box);
