#pragma once
// The colours of the time-study windows, named as the desktop names them,
// and the colours the observation grid gives a cell's marks. The engines
// know only the marks; what they look like is the windows' business.

#include <QColor>

namespace timeStudyColours {

inline QColor darkBlue()
{
    return QColor(0, 0, 128);
}
// The classic inactive-border colour: a description box that is not in use.
inline QColor inactiveBorder()
{
    return QColor(212, 208, 200);
}
inline QColor totalBand()
{
    return QColor(0, 128, 0);
}

// The background of a cell's observed-time box by its marks.
inline QColor plainCell()
{
    return QColor(255, 255, 255);
}
inline QColor foreignCell()
{
    return QColor(128, 255, 255);
}
inline QColor outlierCell()
{
    return QColor(255, 255, 0);
}
inline QColor foreignAndOutlierCell()
{
    return QColor(255, 0, 0);
}
// A box the study does not use.
inline QColor unusedCell()
{
    return QColor(192, 192, 192);
}
inline QColor markedCell(bool foreign, bool outlier)
{
    if (foreign) return outlier ? foreignAndOutlierCell() : foreignCell();
    return outlier ? outlierCell() : plainCell();
}
}  // namespace timeStudyColours
