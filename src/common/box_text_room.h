#pragma once
// How wide a text a line box shows without scrolling it. A box writes its
// line 2 pixels in from either side of its contents and scrolls once the
// text, one pixel and the cursor after it are wider than that; a scrolled
// box cuts one end of its text off.

class QLineEdit;

int boxTextRoom(const QLineEdit *box);
