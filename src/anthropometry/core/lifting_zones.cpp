// The lifting-zone table in millimetres and the zone weight limits.
#include "anthropometry/core/lifting_zones.h"

#include "heighttables/core/work_height_table.h"

namespace anthro {
namespace {

using Row = std::array<qint16, BodyMeasureCount>;
struct Population {
    Row fifthFemale;
    Row ninetyFifthMale;
};

constexpr std::array<Population, PopulationCount> LiftingZoneTable = {{
    {{{1565, 1272, 957, 716, 255, 295, 730}}, {{1925, 1604, 1237, 837, 325, 385, 910}}},  // North America
    {{{1432, 1060, 860, 620, 231, 274, 677}},
     {{1851, 1533, 1166, 797, 301, 382, 878}}},  // South/Central America
    {{{1415, 1041, 851, 613, 228, 270, 670}},
     {{1735, 1433, 1092, 748, 285, 360, 820}}},  // Latin America (Indian)
    {{{1545, 1233, 942, 668, 243, 290, 710}},
     {{1875, 1559, 1182, 807, 305, 390, 890}}},  // Latin America (European)
    {{{1563, 1292, 964, 715, 245, 300, 737}}, {{1895, 1577, 1215, 854, 320, 391, 903}}},  // Europe
    {{{1605, 1340, 988, 769, 255, 310, 740}}, {{1935, 1613, 1246, 873, 325, 400, 930}}},  // Northern Europe
    {{{1575, 1295, 973, 721, 255, 300, 740}}, {{1885, 1568, 1214, 837, 323, 390, 890}}},  // Central Europe
    {{{1565, 1314, 957, 715, 248, 300, 740}}, {{1875, 1559, 1201, 848, 320, 390, 890}}},  // Eastern Europe
    {{{1555, 1284, 973, 711, 238, 300, 740}},
     {{1855, 1541, 1186, 848, 315, 385, 880}}},  // Southeastern Europe
    {{{1555, 1267, 957, 711, 253, 300, 730}}, {{1915, 1595, 1224, 844, 315, 395, 910}}},  // France
    {{{1535, 1254, 942, 702, 248, 295, 720}}, {{1855, 1541, 1179, 848, 310, 385, 880}}},  // Iberian Peninsula
    {{{1486, 1200, 917, 680, 250, 303, 730}}, {{1820, 1509, 1176, 848, 315, 404, 929}}},  // Africa
    {{{1525, 1222, 942, 697, 253, 330, 750}}, {{1835, 1523, 1188, 848, 320, 400, 920}}},  // North Africa
    {{{1465, 1200, 904, 671, 248, 300, 720}}, {{1815, 1505, 1170, 848, 310, 400, 900}}},  // West Africa
    {{{1505, 1189, 927, 688, 255, 300, 740}},
     {{1805, 1496, 1171, 848, 315, 410, 950}}},  // Southeastern Africa
    {{{1461, 1160, 887, 582, 241, 281, 691}}, {{1809, 1500, 1152, 792, 302, 371, 877}}},  // Asia
    {{{1565, 1265, 957, 675, 255, 300, 740}}, {{1825, 1514, 1165, 784, 308, 375, 860}}},  // Near East
    {{{1475, 1198, 927, 637, 255, 280, 700}}, {{1795, 1487, 1155, 772, 305, 370, 850}}},  // North India
    {{{1415, 1116, 897, 611, 245, 275, 670}}, {{1745, 1442, 1126, 750, 300, 350, 840}}},  // South India
    {{{1525, 1201, 897, 567, 245, 295, 720}}, {{1845, 1532, 1170, 661, 303, 380, 900}}},  // North Asia
    {{{1455, 1149, 866, 680, 233, 280, 690}}, {{1735, 1433, 1092, 788, 285, 360, 840}}},  // South China
    {{{1465, 1152, 881, 705, 240, 280, 690}}, {{1745, 1442, 1102, 792, 288, 360, 820}}},  // Southeast Asia
    {{{1535, 1253, 927, 702, 248, 295, 750}}, {{1845, 1532, 1180, 838, 305, 380, 900}}},  // Japan
    {{{1585, 1310, 988, 724, 265, 300, 740}},
     {{1915, 1595, 1241, 848, 325, 400, 920}}},  // Australia (European)
}};

constexpr int Knuckle = 3;
constexpr int Knee = 4;
constexpr int ShortReach = 5;
// North America's population range keeps a shorter near reach than its
// small female's.
constexpr int NorthAmerica = 0;
constexpr qint16 NorthAmericaRangeShortReach = 230;

// The population range: heights and reaches of the small female, but the
// knuckle and knee of the large male, so the zones suit both.
Row populationRange(int populationIndex)
{
    const Population &p = LiftingZoneTable[populationIndex];
    Row row = p.fifthFemale;
    row[Knuckle] = p.ninetyFifthMale[Knuckle];
    row[Knee] = p.ninetyFifthMale[Knee];
    if (populationIndex == NorthAmerica) row[ShortReach] = NorthAmericaRangeShortReach;
    return row;
}

// Kilograms, zones 1 to 8.
constexpr std::array<double, ZoneCount> ZoneWeightLimits = {6.7, 13.4, 6.7, 16.8, 8.7, 13.4, 6.7, 6.7};

}  // namespace

std::optional<BodyMeasures> liftingZoneMeasures(int populationIndex, std::optional<PercentileChoice> choice,
                                                UnitSystem unit)
{
    if (!choice || populationIndex < 0 || populationIndex >= PopulationCount) return std::nullopt;
    const Population &p = LiftingZoneTable[populationIndex];
    Row row;
    switch (*choice) {
    case PercentileChoice::Fifth:
        row = p.fifthFemale;
        break;
    case PercentileChoice::NinetyFifth:
        row = p.ninetyFifthMale;
        break;
    case PercentileChoice::PopulationRange:
        row = populationRange(populationIndex);
        break;
    }
    BodyMeasures measures;
    for (int i = 0; i < BodyMeasureCount; ++i) measures[i] = lengthMember(row[i], unit);
    return measures;
}

ZoneLegend zoneLegend(UnitSystem unit)
{
    ZoneLegend legend;
    const bool english = unit == UnitSystem::English;
    legend.lengthUnit = english ? QStringLiteral("inches") : QStringLiteral("millimeters");
    legend.weightUnit = english ? QStringLiteral("pounds") : QStringLiteral("kilograms");
    for (int zone = 0; zone < ZoneCount; ++zone)
        legend.limits[zone] =
            QStringLiteral("(%1) ").arg(zone + 1) + signedText(weightMember(ZoneWeightLimits[zone], unit));
    return legend;
}

}  // namespace anthro
