#pragma once
// The colours of the Gantt chart window, named as the desktop names them,
// and how a control takes one as its background.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ganttColours {

// A row or name label that is not in use.
inline QColor inactiveBorder()
{
    return QColor(212, 208, 200);
}
inline QColor inUse()
{
    return QColor(255, 255, 255);
}
inline QColor completed()
{
    return QColor(0, 255, 0);
}
inline QColor checkLine()
{
    return QColor(255, 0, 0);
}
inline QColor printButton()
{
    return QColor(128, 128, 255);
}

// The background of a label, or of a box's text area.
inline void paintBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

}  // namespace ganttColours
