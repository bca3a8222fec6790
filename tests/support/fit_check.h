#pragma once
// What a user would see cut off in a window: a visible named control or
// caption that lies (partly) outside its parent or outside the window's
// client area, or a caption (label, button, check box, option button, frame
// title; named or not) that does not fit its control, a word-wrapped label
// whose lines are taller than the label included; or a box whose text does
// not show whole, its start and its end (a cut number reads as another); or
// a number in a label that comes closer to a side than the label's inner
// margin (support/whole_texts.h).
// A button whose caption wraps says so with the dynamic property
// "wordWrap"; a control placed outside on purpose (a hidden default button)
// carries "outsideByDesign". The window must be shown so its layout is final.

#include <QStringList>

class QWidget;

// One line per problem; empty when everything is whole and readable.
QStringList fitProblems(QWidget *window);

// A test failure for each problem, naming the window; and one for each
// caption whose room is not free (support/free_room.h), so every window a
// test checks whole is checked clear as well.
void expectFits(QWidget *window);
