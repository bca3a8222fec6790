#pragma once
// The line-balancing records: one task of the line and one station as the
// balancing builds it. Plain records; the input window owns the lists and
// the balancing fills in what it finds.

#include <QString>
#include <QtGlobal>

#include <array>

namespace lb {
constexpr int MaxTasks = 100;
constexpr int MaxStations = 50;
constexpr int PredecessorSlots = 5;
constexpr int PageRows = 10;
constexpr int MaxPages = MaxTasks / PageRows;
}  // namespace lb

struct LBTask {
    QString TaskDesc;
    float TaskTime = 0.0f;  // a slot holds a task when this is above 0
    // Immediate predecessors IP(1) to IP(5); element 0 is never used. A value
    // below 1 names none, and the slots are independent of each other.
    std::array<qint16, lb::PredecessorSlots + 1> IP{};
    float PW = 0.0f;        // positional weight of the last balancing
    qint16 WorkStNo = 0;    // station of the last balancing; 0 = none
    qint16 Assign = 0;      // -1 once placed at a station
    qint16 NextTaskNo = 0;  // kept for the record's shape; never used

    static bool isSlot(int slot) { return slot >= 1 && slot <= lb::PredecessorSlots; }
    // The predecessor in slot 1 to 5; 0 for any other slot.
    qint16 predecessor(int slot) const { return isSlot(slot) ? IP[slot] : qint16(0); }
    void setPredecessor(int slot, qint16 value)
    {
        if (isSlot(slot)) IP[slot] = value;
    }
};

struct WorkStation {
    float WSTime = 0.0f;  // free time left at the station
    qint16 NoTasks = 0;
    qint16 NoWorkers = 0;
};

// Slot k holds task k (station k); slot 0 is never used.
using TaskList = std::array<LBTask, lb::MaxTasks + 1>;
using StationList = std::array<WorkStation, lb::MaxStations + 1>;
