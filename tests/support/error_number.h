#pragma once
// Run-time errors as numbers, so a test can compare the error a call raises
// in one expectation, or in a table of cases.

#include <functional>

// The number of the RunTimeError the call raises; 0 when it raises none.
int errorOf(const std::function<void()> &call);
