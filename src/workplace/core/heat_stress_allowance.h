#pragma once
// Heat stress: the wet bulb globe temperature (WBGT) from three thermometer
// readings, and from the WBGT and the worker's metabolic heat the rest
// allowance and the work-rest cycle per hour for unacclimatized workers.

#include <QString>
#include <QStringList>

#include <optional>

#include "workplace/core/environment_message.h"

namespace heatStress {

// Temperature units by index: 0 Fahrenheit, 1 Celsius.
constexpr int Fahrenheit = 0;
constexpr int Celsius = 1;
QStringList temperatureUnitNames();
// Metabolic rate units by index: kcal/h, Btu/h, Watts.
QStringList rateUnitNames();

// The readings as typed (lenient conversion); nothing when the WBGT is
// beyond the single range.
std::optional<float> indoorWbgt(const QString &nwb, const QString &gt);
std::optional<float> outdoorWbgt(const QString &nwb, const QString &gt, const QString &db);

// "83.0 °F": the WBGT to one decimal and the unit's name; the unit index is
// taken as Fahrenheit when it names no unit.
QString wbgtText(float wbgt, int temperatureUnit);

// What the message label shows for a WBGT the readings cannot give.
EnvironmentMessage wbgtOutOfRangeMessage();

// The recommendation from the WBGT label's text, the unit in effect, the
// typed metabolic heat and the chosen rate unit (-1 for none).
EnvironmentMessage recommendation(const QString &wbgtLabel, int temperatureUnit, const QString &metabolic,
                                  int rateUnit);

// The label's text after "Clear" and at load.
EnvironmentMessage clearedMessage();

}  // namespace heatStress
