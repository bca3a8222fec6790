#pragma once
// Registers the calculator's secondary windows: the advice window, a child
// of the ergonomics frame, and the multiplier report window.
void registerCalculatorWindows();
