#pragma once
// A window's print as one image, its typed texts drawn over it: the look of
// the window on its page (the notes below it left out), without the printer.

#include <QImage>

class QWidget;

QImage printedImage(QWidget *widget);
