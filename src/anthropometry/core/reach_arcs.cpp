// The reach-arc table in millimetres.
#include "anthropometry/core/reach_arcs.h"

#include "heighttables/core/work_height_table.h"

#include <array>

namespace anthro {
namespace {

// Infrequent 5th, infrequent 95th, frequent 5th, frequent 95th.
constexpr std::array<std::array<qint16, 4>, PopulationCount> ReachArcTable = {{
    {720, 900, 295, 385},  // North America
    {677, 878, 274, 382},  // South/Central America
    {660, 810, 270, 360},  // Latin America (Indian)
    {700, 880, 290, 390},  // Latin America (European)
    {737, 903, 300, 391},  // Europe
    {730, 920, 310, 400},  // Northern Europe
    {730, 880, 300, 390},  // Central Europe
    {730, 880, 300, 390},  // Eastern Europe
    {730, 870, 300, 385},  // Southeastern Europe
    {720, 900, 300, 395},  // France
    {710, 870, 295, 385},  // Iberian Peninsula
    {730, 929, 303, 404},  // Africa
    {740, 910, 330, 400},  // North Africa
    {710, 890, 300, 400},  // West Africa
    {730, 940, 300, 410},  // Southeastern Africa
    {691, 877, 281, 371},  // Asia
    {730, 850, 300, 375},  // Near East
    {690, 840, 280, 370},  // North India
    {660, 830, 275, 350},  // South India
    {710, 890, 295, 380},  // North Asia
    {680, 830, 280, 360},  // South China
    {680, 810, 280, 360},  // Southeast Asia
    {740, 890, 295, 380},  // Japan
    {730, 910, 300, 400},  // Australia (European)
}};

}  // namespace

std::optional<ReachArcs> reachArcs(int populationIndex, ReachFrequency frequency, UnitSystem unit)
{
    if (populationIndex < 0 || populationIndex >= PopulationCount) return std::nullopt;
    const auto &row = ReachArcTable[populationIndex];
    const int first = frequency == ReachFrequency::Infrequent ? 0 : 2;
    return ReachArcs{lengthMember(row[first], unit), lengthMember(row[first + 1], unit)};
}

std::optional<QString> reachArcText(const ReachArcs &arcs, std::optional<PercentileChoice> choice,
                                    const QString &suffix)
{
    if (!choice) return std::nullopt;
    return WorkHeightText(*choice == PercentileChoice::NinetyFifth ? arcs.high : arcs.low, suffix);
}

}  // namespace anthro
