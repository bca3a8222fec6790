#pragma once
// The work height for one operator from his or her stature, by posture and
// task, and the stature bar's ends and position in either unit. The bar
// runs in whole inches or whole millimetres; a change of unit converts its
// position once, rounding a half to the even neighbour, so 68 inches become
// 1727 millimetres and 1727 millimetres 68 inches again.

#include "heighttables/core/unit_text.h"
#include "heighttables/core/work_height_table.h"

#include <QString>

#include <optional>

namespace anthro {

struct StatureResult {
    double operatorStature;  // OperatorStature: the stature in millimetres
    QString statureHeight;   // StatureHeight: the height's "0.0" inch or "0" millimetre text
};

// Nothing for Monitoring, for no task, and for heavy work seated.
std::optional<StatureResult> StatureRegression(Posture posture, std::optional<WorkTask> task, int barPosition,
                                               UnitSystem unit);

// The bar's ends as the design has them: the top end is the tallest. The
// ends of one unit are those of the other converted to the nearest whole
// number: 75 and 54 inches, 1905 and 1372 millimetres.
struct StatureBarEnds {
    int top;
    int bottom;
    QString upperCaption;
    QString lowerCaption;
};
StatureBarEnds statureBarEnds(UnitSystem unit);
constexpr int StatureBarSmallStep = 1;
constexpr int StatureBarLargeStep = 5;
constexpr int StatureAtStart = 68;

// The bar after a change into the unit `to`: its ends, and the position
// converted from the other unit to the nearest whole number.
struct StatureBarSwitch {
    StatureBarEnds ends;
    int position;
};
StatureBarSwitch switchStatureBar(int position, UnitSystem to);

}  // namespace anthro
