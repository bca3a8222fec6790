#pragma once
// Line balancing by ranked positional weights: the follower matrix and the
// weights, the ranking, the task pool and the filling of stations, with
// extra workers for tasks longer than the cycle time. The whole working is
// written as report text for the result window.

#include <QString>

#include "methods/core/line_balancing_records.h"

// What the input window checks before it balances.
struct TaskTotals {
    float totalTime = 0.0f;  // sum of the times of tasks 1 to n, in task order
    int withTime = 0;        // tasks among 1 to n that have a time
    bool hasGap = false;     // a slot without a time lies before a task within 1 to n
};
TaskTotals taskTotals(const TaskList &tasks, int n);

// Tasks from 1 upward, up to the count, that have a time, stopping at the
// first that has none: what a data file holds.
int leadingTaskCount(const TaskList &tasks, int taskCount);

struct BalancingRun {
    enum Outcome {
        Done,
        InitialAssignmentError,  // no task is free of predecessors
        IncompleteTaskData,      // the pool ran empty with tasks unplaced
        // Refusals: nothing is written and the records are as they were.
        PredecessorError,  // a predecessor beyond the tasks
        TooManyStations,   // more stations than the station records
        TooLarge,          // workers or times beyond their fields
    };
    Outcome outcome = Done;
    QString headText;    // the weight matrix and the ranking headings
    QString bodyText;    // the ranked lines, the initial pool and the stations
    QString totalsText;  // the closing totals, written only when done
    int stations = 0;

    bool refused() const { return outcome >= PredecessorError; }
};

// Balances tasks 1 to n (1 to 100) at the cycle time (above 0): writes PW,
// WorkStNo and Assign of the tasks and the station records.
BalancingRun balanceLine(TaskList &tasks, StationList &stations, int n, float cycleTime);
