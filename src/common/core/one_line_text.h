#pragma once
// A user's text where the window shows one line of it (a label that shows a
// name, a table row, the printed copy of a line box): a pasted line break
// shows there as a blank, as a line box shows it, rather than as a second
// line the place has no room for. The text itself stays as typed.

#include <QString>

// The text with each line feed, carriage return, line separator and
// paragraph separator as a blank.
QString oneLineText(const QString &text);
