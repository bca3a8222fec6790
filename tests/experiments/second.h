#pragma once
// One second in the nanoseconds the trials are timed in.

#include <QtGlobal>

inline constexpr qint64 Second = 1'000'000'000;
