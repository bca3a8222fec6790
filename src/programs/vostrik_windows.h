#pragma once
// The ergonomics program's windows by name: its frame with the lifting
// calculator and the anthropometry window inside it. The program and the
// tests that drive its real windows share this registration.
void registerVostrikWindows();
