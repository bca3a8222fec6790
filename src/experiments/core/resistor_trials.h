#pragma once
// The resistor of the visual inspection experiment, apart from any window:
// where the leads and the body land for a chosen body width and five draws
// of ProgramRandom, and the report of a run. Lengths and places are twips
// in the inspection area's coordinates.

#include <QString>
#include <array>

#include "experiments/core/response_timing.h"

namespace visualInspection {

inline constexpr int FrameWidth = 9255;       // the inspection area
inline constexpr int PlacementMargin = 1000;  // left and top margin of the drawing
inline constexpr int InspectionYRange = 3000; // the band the resistor is placed in
inline constexpr int BodyHeight = 255;
inline constexpr int PauseSeconds = 3;

// 1000, 1500 or 2000 twips for the three size buttons.
int bodyWidthOfSize(int sizeIndex);

struct Resistor {
    int leadSign = 0;           // -1, 0 or 1
    int differenceLevel = 0;    // 0 to 4
    float leadDifference = 0;   // 0, 0.04, 0.08, 0.12 or 0.16
    double leftLeadLength = 0;  // whole twips
    double rightLeadLength = 0; // twips, fraction kept
    double x = 0;               // left end of the left lead (may lie left of the margin)
    double y = 0;               // 1000 to 3999
    int bodyWidth = 0;

    double bodyLeft() const { return x + leftLeadLength - 10; }
    double bodyTop() const { return y - BodyHeight / 2; }
    double rightLeadStart() const { return x + leftLeadLength + bodyWidth - 20; }
};

// r1 to r5 are successive draws, in this order.
Resistor placeResistor(int bodyWidth, float r1, float r2, float r3, float r4, float r5);

// The answers kept for each trial; slot i = trial i, slot 0 unused. Slots
// of trials not done yet hold zeros and empty words.
struct RunRecord {
    ResponseTimes times{};
    std::array<QString, MostTrials + 1> words;
    std::array<float, MostTrials + 1> leadDifferences{};
};

inline const QString SameWord = QStringLiteral("Same");
inline const QString DifferentWord = QStringLiteral("Different");

// The rows of trials 1 to trialCount, then the mean and deviation lines.
QString report(const RunRecord &run, int trialCount);

}  // namespace visualInspection
