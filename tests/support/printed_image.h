#pragma once
// A window's print as one image, its typed texts drawn over it: the page's
// look without the printer.

#include <QImage>

class QWidget;

QImage printedImage(QWidget *widget);
