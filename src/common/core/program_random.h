#pragma once
// ProgramRandom: the one uniform generator of the main program. It starts
// from the same fixed state at every start; a few windows reseed it from the
// clock. Draws are singles with 0 <= r < 1.

#include <QList>

namespace programRandom {

float next();
void seedFromClock();
void seed(double value);
// Back to the state of a fresh start.
void reset();
// Tests: the next draws come from this list, in order (then the generator).
void setFixedSequence(const QList<float> &values);

}  // namespace programRandom
