// The standing and seated work-height rows and their lookup.
#include "heighttables/core/work_height_table.h"

#include <array>

namespace anthro {
namespace {

// Heavy, Moderate, Precision, Monitoring.
using StandingRow = std::array<WorkHeightPair, 4>;
// Moderate, Precision, Monitoring.
using SeatedRow = std::array<WorkHeightPair, 3>;

constexpr std::array<StandingRow, PopulationCount> Standing = {{
    {{{757, 1062}, {923, 1137}, {1054, 1337}, {1447, 1825}}},  // North America
    {{{681, 1000}, {855, 1072}, {947, 1260}, {1339, 1721}}},   // South/Central America
    {{{672, 935}, {862, 1004}, {939, 1181}, {1323, 1583}}},    // Latin America (Indian)
    {{{763, 1014}, {915, 1086}, {1038, 1277}, {1432, 1742}}},  // Latin America (European)
    {{{785, 1043}, {912, 1117}, {1061, 1313}, {1426, 1790}}},  // Europe
    {{{809, 1070}, {941, 1145}, {1087, 1347}, {1471, 1834}}},  // Northern Europe
    {{{793, 1042}, {930, 1116}, {1071, 1312}, {1457, 1790}}},  // Central Europe
    {{{778, 1030}, {905, 1104}, {1054, 1298}, {1404, 1754}}},  // Eastern Europe
    {{{793, 1017}, {920, 1090}, {1071, 1282}, {1433, 1740}}},  // Southeastern Europe
    {{{778, 1050}, {910, 1125}, {1054, 1323}, {1429, 1810}}},  // France
    {{{763, 1011}, {918, 1084}, {1038, 1274}, {1418, 1717}}},  // Iberian Peninsula
    {{{738, 1009}, {896, 1081}, {1010, 1271}, {1390, 1720}}},  // Africa
    {{{763, 1019}, {921, 1092}, {1038, 1284}, {1424, 1730}}},  // North Africa
    {{{725, 1003}, {879, 1075}, {996, 1264}, {1363, 1709}}},   // West Africa
    {{{748, 1004}, {916, 1076}, {1021, 1266}, {1428, 1719}}},  // Southeastern Africa
    {{{708, 988}, {872, 1059}, {977, 1245}, {1369, 1706}}},    // Asia
    {{{778, 999}, {943, 1071}, {1055, 1259}, {1476, 1717}}},   // Near East
    {{{748, 990}, {874, 1061}, {1021, 1248}, {1379, 1717}}},   // North India
    {{{717, 965}, {837, 1035}, {988, 1217}, {1325, 1682}}},    // South India
    {{{717, 1003}, {908, 1075}, {988, 1264}, {1419, 1723}}},   // North Asia
    {{{687, 935}, {875, 1007}, {955, 1181}, {1367, 1611}}},    // South China
    {{{702, 943}, {873, 1013}, {972, 1291}, {1382, 1645}}},    // Southeast Asia
    {{{748, 1012}, {915, 1085}, {1021, 1275}, {1434, 1742}}},  // Japan
    {{{809, 1066}, {950, 1141}, {1087, 1342}, {1473, 1811}}},  // Australia (European)
}};

// Two seated cells look odd and are kept as published: Latin America
// (European) precision work has its high value below its low one, and
// Latin America (Indian) alone has different lows for moderate and
// precision work.
constexpr std::array<SeatedRow, PopulationCount> Seated = {{
    {{{591, 730}, {591, 855}, {1024, 1310}}},  // North America
    {{{559, 707}, {559, 841}, {957, 1276}}},   // South/Central America
    {{{518, 608}, {520, 732}, {941, 1160}}},   // Latin America (Indian)
    {{{582, 722}, {582, 563}, {1005, 1300}}},  // Latin America (European)
    {{{581, 735}, {581, 851}, {999, 1298}}},   // Europe
    {{{600, 735}, {600, 880}, {1043, 1325}}},  // Northern Europe
    {{{621, 731}, {621, 855}, {1051, 1300}}},  // Central Europe
    {{{599, 714}, {599, 835}, {1007, 1290}}},  // Eastern Europe
    {{{560, 705}, {560, 830}, {985, 1275}}},   // Southeastern Europe
    {{{562, 707}, {562, 840}, {1000, 1290}}},  // France
    {{{578, 718}, {578, 827}, {985, 1280}}},   // Iberian Peninsula
    {{{565, 694}, {565, 778}, {950, 1209}}},   // Africa
    {{{593, 688}, {593, 789}, {1005, 1230}}},  // North Africa
    {{{546, 656}, {546, 726}, {922, 1180}}},   // West Africa
    {{{557, 667}, {557, 784}, {992, 1200}}},   // Southeastern Africa
    {{{562, 668}, {562, 805}, {954, 1226}}},   // Asia
    {{{601, 691}, {601, 788}, {1040, 1230}}},  // Near East
    {{{550, 630}, {550, 756}, {969, 1190}}},   // North India
    {{{527, 612}, {527, 693}, {925, 1120}}},   // South India
    {{{564, 654}, {564, 810}, {1010, 1240}}},  // North Asia
    {{{548, 648}, {548, 743}, {942, 1170}}},   // South China
    {{{572, 652}, {572, 745}, {984, 1175}}},   // Southeast Asia
    {{{600, 665}, {600, 868}, {1022, 1270}}},  // Japan
    {{{596, 705}, {596, 840}, {1037, 1285}}},  // Australia (European)
}};

int lastOfFirstHalf(Posture posture)
{
    return posture == Posture::Standing ? LastFirstStandPop : LastSeatedFirstPop;
}

}  // namespace

bool inFirstHalf(Posture posture, int populationIndex)
{
    return populationIndex >= 0 && populationIndex <= lastOfFirstHalf(posture);
}

bool inSecondHalf(Posture posture, int populationIndex)
{
    return populationIndex > lastOfFirstHalf(posture) && populationIndex < PopulationCount;
}

std::optional<WorkHeightPair> LookupWorkHeights(Posture posture, int populationIndex,
                                                std::optional<WorkTask> task)
{
    if (!task || populationIndex < 0 || populationIndex >= PopulationCount) return std::nullopt;
    if (posture == Posture::Standing) return Standing[populationIndex][static_cast<int>(*task)];
    if (*task == WorkTask::Heavy) return std::nullopt;
    return Seated[populationIndex][static_cast<int>(*task) - 1];
}

}  // namespace anthro
