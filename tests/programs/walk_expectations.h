#pragma once
// What the walk over every window expects of the windows beyond their
// tree: how it answers a question so the work goes on, the refusals it
// meets on purpose (each with its reason), the commands that never become
// usable in a walk (each with its reason), and the windows a walk reaches
// only through another window, which gives them their data.

#include "common/platform/platform.h"

#include <QString>

namespace walkExpectations {

// The answer that lets the work go on: Yes to a Yes/No question unless its
// text asks to give the work up; OK to an OK/Cancel box; Cancel to a
// Retry/Cancel box, so no failing step is retried for ever.
MsgAnswer answerTo(const QString &window, const MessageRequest &request);

// Whether the box refuses the work (a warning, a stop, or a box titled as
// an error); a run-time error box ("Error: 11 …") is one of its own.
bool isRefusal(const MessageRequest &request);
bool isRunTimeError(const QString &text);

// Why the window refuses here on purpose, or an empty text where a refusal
// is a fault.
QString expectedRefusal(const QString &window, const QString &text);

// Why the command never runs in a walk, or an empty text where it must.
QString unreachedReason(const QString &window, const QString &command);

// Where the command runs among those that leave a screen of the window for
// another, which run after the others in this order: 0 for a command that
// leaves none, else 1 for the first to run, 2 for the next and so on.
int leavingTurn(const QString &window, const QString &command);

// The boxes of the window's table a command on a cell acts on, as an
// expression their names match; an empty text for a command on no cell.
QString cellsOf(const QString &window, const QString &command);

// Whether the command switches to another tool, walked on its own.
bool switchesTool(const QString &window, const QString &command);

// The window whose walk opens this one with the data it needs, or an empty
// text for a window that comes up on its own.
QString reachedFrom(const QString &window);

}  // namespace walkExpectations
