// The hand-tool table in millimetres.
#include "anthropometry/core/hand_tools.h"

#include "heighttables/core/work_height_table.h"

#include <array>

namespace anthro {
namespace {

// Grip span, handle length, handle diameter.
constexpr std::array<std::array<qint16, 3>, PopulationCount> HandToolTable = {{
    {75, 108, 43},  // North America
    {71, 103, 41},  // South/Central America
    {70, 102, 41},  // Latin America (Indian)
    {73, 108, 42},  // Latin America (European)
    {75, 108, 43},  // Europe
    {75, 114, 43},  // Northern Europe
    {75, 114, 43},  // Central Europe
    {73, 120, 42},  // Eastern Europe
    {75, 114, 43},  // Southeastern Europe
    {75, 114, 43},  // France
    {73, 108, 42},  // Iberian Peninsula
    {75, 108, 43},  // Africa
    {70, 132, 41},  // North Africa
    {75, 108, 43},  // West Africa
    {77, 108, 45},  // Southeastern Africa
    {75, 108, 43},  // Asia
    {74, 114, 43},  // Near East
    {70, 108, 41},  // North India
    {68, 108, 39},  // South India
    {77, 120, 45},  // North Asia
    {70, 120, 41},  // South China
    {73, 102, 42},  // Southeast Asia
    {66, 114, 38},  // Japan
    {75, 114, 43},  // Australia (European)
}};

}  // namespace

std::optional<HandToolSizes> handToolSizes(int populationIndex, UnitSystem unit)
{
    if (populationIndex < 0 || populationIndex >= PopulationCount) return std::nullopt;
    const auto &row = HandToolTable[populationIndex];
    return HandToolSizes{lengthMember(row[0], unit), lengthMember(row[1], unit), lengthMember(row[2], unit)};
}

}  // namespace anthro
