#pragma once
// The program's pictures, drawn rather than shipped: the start-up logo
// (a stopwatch over a work-station bench) and the window icon.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace shell {

QPixmap logoPicture(const QSize &size);
QIcon programIcon();

}  // namespace shell
