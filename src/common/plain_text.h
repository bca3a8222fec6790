#pragma once
// What the user typed, or a file holds, shows as typed: a name such as
// "<b>bold</b> part" or "a < b > c" is never read as markup. A label shows
// plain text unless its window asks for rich text; a tool tip, which Qt reads
// as markup wherever it looks like markup, carries such a text escaped.

#include <QString>

class QWidget;

// The rule every control is made under: a label (or anything built on one)
// shows its text plain.
void showTextPlain(QWidget *control);

// The tool tip that shows `text` as it stands: the text itself, or, where Qt
// would take it for markup, the text escaped in a paragraph that keeps its
// blanks and line ends.
QString plainToolTip(const QString &text);

// The text a tool tip made by plainToolTip shows: its inverse.
QString textOfPlainToolTip(const QString &toolTip);
