#pragma once
// A name or title the user typed, in a label that has no room to grow (a
// table row, an activity's box): shown whole where it fits the label's line,
// otherwise ended in "…" where the room ends, the whole text then being the
// label's tool tip so nothing of it is lost.

class QLabel;
class QLineEdit;
class QString;

void showWholeOrElided(QLabel *label, const QString &text);

// The same for a line box that only shows a text (a printed page's copy of
// what the user typed elsewhere), where scrolling would cut either end.
void showWholeOrElided(QLineEdit *box, const QString &text);

// Shows `shown`: `whole` itself, then with no tool tip; or its start ended
// in "…", with `whole` as the tool tip.
void showShortened(QLabel *label, const QString &whole, const QString &shown);

// The whole text a label stands for: its text, or, while it shows a
// shortening that showShortened put there, the text that was shortened.
QString wholeTextOf(const QLabel *label);
// The same for a line box that showWholeOrElided filled.
QString wholeTextOf(const QLineEdit *box);
