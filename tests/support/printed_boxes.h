#pragma once
// Whether a box printed its text from its start: the place of the box on the
// printed image shows what it prints with no focus, nothing selected and
// its cursor at the start, as a form on paper shows a name.

#include <QImage>

class QLineEdit;
class QWidget;

// `printed` is the image of `printedWidget`, taken while `box` was inside it;
// it is compared with the widget as it prints with the box unfocused,
// nothing selected and its cursor at the start (as the box is left).
void expectBoxPrintedFromItsStart(const QImage &printed, QWidget *printedWidget, QLineEdit *box);

// The place of `part` on the printed image of `printedWidget` shows what the
// widget shows there now: the figures on paper are those on screen.
void expectPrintedAsShown(const QImage &printed, QWidget *printedWidget, QWidget *part);

// Gives the box the focus, as a user's click does, and selects the middle of
// its text, leaving the cursor at the end.
void focusAndSelectPartOf(QLineEdit *box);
