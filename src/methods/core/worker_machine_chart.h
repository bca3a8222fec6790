#pragma once
// The geometry of a worker-machine activity chart: which elements of the
// window's bar, tick and label pools a solution's chart uses, and where each
// goes, in twips. Bars, idle bars and ticks are placed inside the chart's
// frame; tick labels and row labels on the window.

#include <QString>

#include <vector>

#include "methods/core/worker_machine_analysis.h"

namespace workerMachine {

// Pool sizes of the window: each chart uses one block of every pool.
constexpr int ColourBarPool = 48;  // elements 23s .. 23s + 23 serve chart s
constexpr int IdleBarPool = 24;    // 11s + 1 .. 11s + 10
constexpr int TickPool = 22;       // lines, tick labels and row labels: 11s .. 11s + 10
constexpr int ChartBlock = 11;

// Chart frames and their contents.
constexpr int ChartLeft = 3360;
constexpr int ChartTop = 2040;
constexpr int ChartPitch = 2400;  // between the tops of chart 0 and chart 1
constexpr int ChartWidth = 4575;
constexpr int ChartHeight = 2055;
constexpr int BarHeight = 135;
constexpr int RowLabelLeft = 2760;
constexpr int RowLabelWidth = 615;
constexpr int LabelHeight = 255;
constexpr int TickLabelWidth = 375;

// Why a solution gets no chart.
enum class ChartGate {
    Drawn,
    TooManyRows,    // ten rows at most
    CycleTooShort,  // below 0.1 minutes
    CycleTooLong,   // above 400 minutes
};

enum class BarColour { Red, Blue, Green };

struct Bar {
    BarColour colour;
    int element;
    int left, top, width;
};
struct IdleBar {
    int element;
    int left, top, width;
};
struct Tick {
    int element;
    int x, top, bottom;
};
struct TickLabel {
    int element;
    int left, top;
    QString caption;
};
struct RowLabel {
    int element;
    int top;
    QString caption;
};

struct Chart {
    ChartGate gate = ChartGate::Drawn;
    float timeScale = 0;  // chart units per minute: 10, 1 or 0.1
    int unit = 0;         // twips per chart unit
    int tickStep = 0;     // chart units between ticks
    std::vector<IdleBar> idleBars;
    std::vector<Bar> bars;
    std::vector<Tick> ticks;
    std::vector<TickLabel> tickLabels;
    std::vector<RowLabel> rowLabels;
};

// The chart of solution s (0 or 1) for the window's stored times.
Chart activityChart(const Inputs &in, const Solution &solution, int s);

}  // namespace workerMachine
