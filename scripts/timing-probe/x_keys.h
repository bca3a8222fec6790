#pragma once
// Key presses through the X test extension, kept apart from Qt's headers
// (X's macros clash with Qt's names).

struct XKeys;

XKeys *openXKeys();  // nullptr when there is no X display
void closeXKeys(XKeys *keys);
void focusXWindow(XKeys *keys, unsigned long window);
// Sends the press and flushes it to the server at once.
void pressSpace(XKeys *keys);
// Sends the release and waits until the server has both.
void releaseSpace(XKeys *keys);
