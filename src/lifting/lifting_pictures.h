#pragma once
// The calculator's pictures: the go and stop signs of the verdicts and the
// lifting figure with the measured quantities, drawn rather than loaded so
// the program carries no image files. Also the side buttons, whose captions
// wrap onto several lines as their narrow column needs.

#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

QLabel *goSign(QWidget *parent, const QString &name);
QLabel *stopSign(QWidget *parent, const QString &name);
QLabel *liftingFigure(QWidget *parent);

// A button whose caption (text()) is shown word-wrapped and centred.
QPushButton *sideButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font);
