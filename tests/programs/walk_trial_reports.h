#pragma once
// The experiments' results windows with the results of a whole run, for the
// walk: a run of the most trials, its records filled as the experiment's
// window fills them, its report made by the experiment's own engine.

#include <QString>

#include <QStringList>

// Shows the results window with its report and returns true; false for a
// window that is no experiment's results window. Each round gives other
// response times: the slowest taken, the quickest, and a repeating fraction;
// where a run takes typed answers, its wrong ones are the round's names,
// given to `typed`.
bool showTrialResults(const QString &window, int round, QStringList *typed = nullptr);
