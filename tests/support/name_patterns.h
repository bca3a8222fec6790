#pragma once
// Windows and controls named by pattern in the tests' lists: "*" stands for
// any run of characters, "?" for one, "[..]" for one of a set, and "#" for
// an index, a run of digits the match captures.

#include <QRegularExpression>
#include <QString>

namespace names {

// The pattern as an expression the whole name must match, compiled once.
const QRegularExpression &pattern(const char *pattern);

bool matches(const char *pattern, const QString &name);

}  // namespace names
