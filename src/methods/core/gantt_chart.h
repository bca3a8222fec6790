#pragma once
// Where the Gantt chart's pieces stand, in twips inside the chart frame: the
// check line, each activity's scheduled and completed bars, the separators
// between period groups and the period numbers above them. The window only
// moves, sizes and shows its controls as this says.

#include <QList>
#include <QString>
#include <optional>

#include "methods/core/gantt_project.h"

namespace ganttChart {

// The chart area's left edge; the bars and separators start 3 twips inside.
constexpr int ChartLeft = 3480;
constexpr int ChartWidth = 5285;
constexpr int LineTop = 720;
constexpr int LineBottom = 5280;
constexpr int SeparatorTop = 420;
constexpr int LabelTop = 480;
constexpr int RowTop = 840;
constexpr int RowStep = 360;
// Controls of the separator and period-number arrays.
constexpr int PeriodControls = 32;

}  // namespace ganttChart

struct GanttBar {
    int left = 0;
    int width = 0;
    bool completedShown = false;  // no green bar at 0 percent
    int completedWidth = 0;
};

struct GanttPeriodLabel {
    int index = 0;  // which LblFig
    QString caption;
    int left = 0;
    int width = 0;
};

struct GanttSeparator {
    int index = 0;  // which Line1
    int x = 0;
};

struct GanttChart {
    int unitWidth = 0;  // u, twips per time unit
    int labelStep = 1;  // c, time units per numbered group
    int checkLineX = 0;
    QList<GanttBar> bars;  // activities 0 .. N - 1
    QList<GanttSeparator> separators;
    QList<GanttPeriodLabel> labels;
};

// The chart of a project that passed checkProject and checkActivities.
// nullopt when a place falls outside what a window can hold (a period so
// short that one time unit would be millions of twips wide).
std::optional<GanttChart> ganttChartOf(const GanttProject &p);
