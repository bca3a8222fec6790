#pragma once
// The two program-wide values of the main program that more than one tool
// touches. Each tool sets a value before it reads it, so nothing passes
// between tools through them.

#include <QtGlobal>

struct ProgramState {
    qint16 NumCycles = 0;    // time study cycles; two-point learning curve's second cycle
    qint16 LBKeepTasks = 0;  // cleared by the main menu before line balancing opens
};

ProgramState &programState();
