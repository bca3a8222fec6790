#pragma once
// The recommended work-surface heights of 24 populations: for a standing
// operator by four task types, for a seated one by three (heavy work is
// for standing workstations only). Each entry is a pair of whole
// millimetres, low for the 5th percentile female and high for the 95th
// percentile male, kept exactly as published, even where a pair is odd.

#include <QtGlobal>

#include <optional>

namespace anthro {

constexpr int PopulationCount = 24;

enum class Posture { Standing, Seated };
enum class WorkTask { Heavy, Moderate, Precision, Monitoring };

struct WorkHeightPair {
    qint16 low;
    qint16 high;
    friend bool operator==(const WorkHeightPair &, const WorkHeightPair &) = default;
};

// The rows are kept in two halves per posture: the standing lookup answers
// populations 0 to 12 itself and hands the rest on, the seated one 0 to 14.
constexpr int LastFirstStandPop = 12;
constexpr int LastSeatedFirstPop = 14;
bool inFirstHalf(Posture posture, int populationIndex);
bool inSecondHalf(Posture posture, int populationIndex);

// The pair for the posture, population and task; nothing for an index
// outside 0 to 23, no task, or heavy work seated.
std::optional<WorkHeightPair> LookupWorkHeights(Posture posture, int populationIndex,
                                                std::optional<WorkTask> task);

}  // namespace anthro
