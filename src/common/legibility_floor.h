#pragma once
// The smallest text a window may step a font down to. The windows' own
// designs draw their smallest figures (the Pareto table, the Gantt chart's
// period numbers) in 6.75-point faces, 9 pixels on a screen of 96 dots an
// inch, whose digits stand about 6½ pixels high and read; stepped down
// further, to 6 points, digits stood about 5 pixels high and could not be
// told apart. A text that does not fit at the floor is given room by its
// window, or ends in "…" with the whole text as its tool tip.

#include <QFont>

#include <functional>
#include <optional>

constexpr int LegibleTextPixels = 9;

// The font one step smaller (three quarters of a point, or a pixel where
// the font is set in pixels); none where that step would pass the floor.
std::optional<QFont> smallerLegibleFont(const QFont &font);

// The font stepped down from the one given until `fits` holds for it; at
// the floor it stops, fitting or not. A font set in pixels steps a pixel at
// a time.
QFont stepFontDown(QFont font, const std::function<bool(const QFont &)> &fits);
