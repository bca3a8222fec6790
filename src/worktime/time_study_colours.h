#pragma once
// The colours of the time-study windows, named as the desktop names them.

#include <QColor>

namespace timeStudyColours {

inline QColor darkBlue()
{
    return QColor(0, 0, 128);
}
// The desktop's inactive-border colour: a description box that is not in use.
inline QColor inactiveBorder()
{
    return QColor(212, 208, 200);
}
inline QColor totalBand()
{
    return QColor(0, 128, 0);
}

}  // namespace timeStudyColours
