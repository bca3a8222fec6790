#pragma once
// What a user could not read in a window: a visible text whose pixels do not
// stand out from the pixels around them by at least 3:1 (WCAG 2 contrast).
// The whole top-level window is grabbed as the screen shows it and each
// text read where its letters lie (support/text_contrast.h). Captions of
// labels, buttons and frames, the texts of boxes, the first written line of
// text pages, list items, tab captions and menu bars are measured; disabled
// controls (greyed on purpose) and empty texts are not.

#include <QStringList>

class QWidget;

// One line per text under 3:1 in the window (a shown top-level, or a
// window inside one); empty when all can be read.
QStringList illegibleTexts(QWidget *window);

// A test failure for each, naming the window.
void expectLegible(QWidget *window);

// The same on the desktop's light scheme and on a dark one, switched while
// the window is up, as a desktop switches its scheme; the scheme the test
// ran in is given back.
void expectLegibleOnLightAndDark(QWidget *window);
