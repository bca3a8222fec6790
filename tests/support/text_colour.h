#pragma once
// The colour a control's text is drawn in, as its top-level window draws
// it where a user sees it.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>

class QWidget;

// The whole top-level window drawn at four times the screen's resolution,
// so that even the thin strokes of small letters cover whole pixels in
// their cores, in the colour they are drawn in.
QImage fineDrawing(QWidget *top);

// The colours the drawing shows in the control's place, less a few pixels
// of border and what its children cover, most common first.
QList<QPair<QRgb, int>> drawnColours(QWidget *control, const QImage &drawing);

// Of the colours drawn in the control's place, the one farthest from its
// face, the most common: the core of the text's strokes, not their
// smoothed edges, which lie between the two.
QColor shownTextColour(QWidget *control);
