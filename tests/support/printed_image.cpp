/*
 * Paints a window's print texts over its print image and returns the combined image.
 */
#include "support/printed_image.h"

#include "common/printed_window.h"

#include <QPainter>

QImage printedImage(QWidget *widget)
{
    WindowPrint print = windowPrint(widget);
    QPainter painter(&print.image);
    drawPrintedTexts(painter, print.texts);
    return print.image;
}
