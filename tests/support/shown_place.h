#pragma once
// What of a control's place the screen shows, as a grab of its top-level
// window sees it: shared by the checks that look for colours and texts in
// the grab.

#include <QRect>
#include <QRegion>

class QWidget;

// Qt's own parts of a control (named "qt_..."), which no window names.
bool isQtInternal(const QWidget *w);

// A control that paints all of its place, hiding its parent's face there.
bool coversItsPlace(const QWidget *w);

// The part of rect (in the control's coordinates) that the top-level window
// shows, less what other controls cover, the control's own children
// included; in the top-level window's coordinates.
QRegion shownPart(QWidget *control, const QRect &rect, QWidget *top);
