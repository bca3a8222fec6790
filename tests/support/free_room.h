#pragma once
// Whether a caption's room is free: the letters of a visible label, as it
// paints them, must not meet what another visible control paints (a
// button, a box, a frame's border or title) nor a graph's lines and plot
// frame, and another caption's letters on its line keep at least 2 pixels
// from its own: closer, the two read as one word. Each control's own
// painting is rendered alone, without its children or background, and what
// an opaque control above it covers is left out, so a label over a blank
// part of a wide control passes and one under a cover is not read. The few
// places where a window puts a caption on a graph's line on purpose are
// named, with the reason, in one list in free_room.cpp. The window must be
// shown.

#include <QStringList>

class QWidget;

// One line per caption and what it meets; empty when every room is free.
// Only the captions named, where names are given.
QStringList crowdedCaptions(QWidget *window, const QStringList &captions = {});

// A test failure for each, naming the window.
void expectFreeRoom(QWidget *window);
