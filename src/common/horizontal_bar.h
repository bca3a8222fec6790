#pragma once
// Horizontal scroll bars as the windows are designed: the value grows to the
// right, and the keys move it the way they point. Right, Down and Page Down
// raise the value; Left, Up and Page Up lower it; Home and End go to the
// minimum and the maximum. Tab or a click gives the bar the focus. A plain
// QScrollBar takes no focus and its keys run the other way round on a
// horizontal bar, so every horizontal bar is made here.
//
// Usage:
//     HSBPercent = makeHorizontalBar(client, QStringLiteral("HSBPercent"), {0, 50, 10, 10});
//     placeTwips(HSBPercent, 240, 600, 1935, 375);

#include <QString>

class QScrollBar;
class QWidget;

struct ScrollRange {
    int minimum;
    int maximum;
    int value;
    int largeChange;
};

// A named horizontal bar with that range and value; small change 1.
QScrollBar *makeHorizontalBar(QWidget *parent, const QString &name, const ScrollRange &range);
