#pragma once
// A window's image as it goes on paper. A form on paper shows a name from
// its first letter, and a caret or a selection is the screen's, not the
// page's: the image shows every line box scrolled to its start, nothing
// selected and no focus drawn (caret, focus frame). The window is as it was
// afterwards: its boxes' cursors, selections and scrolling, and its focus.

#include "common/platform/platform.h"

#include <QImage>

class QWidget;

QImage printedImage(QWidget *widget);

// A page as wide as it is tall shows an image wider than tall larger on its
// side (and never smaller): such an image prints landscape.
PageOrientation orientationFor(const QSize &image);

// Prints the widget's printed image on the default printer, in the
// orientation that shows it larger. 0, or the printer's error number.
int printWindowImage(QWidget *widget);
