#pragma once
// What the incentive graph's captions and formulas share when they take
// their room: the gap kept around letters and how far controls have moved.

#include <QList>
#include <QRect>

class QWidget;

namespace incentRoom {

// Letters of two captions, or of a caption and a line, keep this far apart.
constexpr int Gap = 2;
// The drawing's lines and the formulas' bars are placed in twips.
constexpr qreal TwipsPerPixel = 15;

// The places grown by the gap on every side.
QList<QRect> withGap(QList<QRect> places);

// Controls that move together, the given pixels left of their design
// places, from where the last move left them.
void shiftLeft(const QList<QWidget *> &controls, int &shifted, int left);

}  // namespace incentRoom
