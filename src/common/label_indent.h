#pragma once
// How far a label writes its text in from the side it is aligned to: its
// own indent, or, where it has none and a frame, half an "x" of its font
// less its margin, as the label itself lays it out.

class QFont;
class QLabel;

int labelIndent(const QLabel *label, const QFont &font);
