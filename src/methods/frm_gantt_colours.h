#pragma once
// The colours of the Gantt chart window; the system colours it names take
// their classic values.

#include <QColor>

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

}  // namespace ganttColours
