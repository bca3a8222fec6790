#pragma once
// A window's image as it goes on paper. A form on paper shows a name from
// its first letter, and a caret or a selection is the screen's, not the
// page's: the image shows nothing selected and no focus drawn (caret, focus
// frame). Paper is white: the image shows the window as on a light desktop
// (classic_look.h), whatever the desktop's scheme. The window is as it was
// afterwards: its colours, its boxes' cursors, selections and scrolling, and
// its focus.
//
// Paper has no scrolling and no tool tip, so what the user typed prints as
// text over the image, whole: every box's text, and the whole text of a
// label that shows it shortened. In its own place it keeps its font where
// it fits, else a smaller one down to the legibility floor, else more lines
// in the place's room; where none of these holds it, the place shows its
// start ended in "…[n]" and the whole text follows as note "[n]" below the
// window's image, going on over the next pages where the page ends.

#include "common/platform/platform.h"

#include <QImage>

#include <optional>

class QWidget;

struct WindowPrint {
    QImage image;               // the window, its typed texts left out
    QList<PrintedText> texts;   // the typed texts to print over it, and the notes below it
};

WindowPrint windowPrint(QWidget *widget);

// A page as wide as it is tall shows an image wider than tall larger on its
// side (and never smaller): such an image prints landscape.
PageOrientation orientationFor(const QSize &image);

// Prints the widget's window print on the default printer, in the
// orientation that shows it larger, or the one a layout needs. 0, or the
// printer's error number.
int printWindowImage(QWidget *widget, std::optional<PageOrientation> orientation = std::nullopt);
