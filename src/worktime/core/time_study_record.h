#pragma once
// The one stopwatch time study the program holds: header, cells by element
// and cycle, allowances, foreign elements and the flags the windows test.
// Every time-study window reads and writes this record; it holds no Qt
// widgets, so the file code and the arithmetic are tested without windows.

#include <QDate>
#include <QString>
#include <array>


struct TimeStudyRecord {
    static constexpr int MaxElements = 6;
    static constexpr int MaxCycles = 18;
    static constexpr int MaxForeign = 7;

    // Cells are indexed [element][cycle]; index 0 is never used.
    template <class T>
    using CellArray = std::array<std::array<T, MaxCycles + 1>, MaxElements + 1>;
    // Foreign-element slots 1..7; slot 0 is never used.
    template <class T>
    using ForeignArray = std::array<T, MaxForeign + 1>;

    QString StudyNo;
    QString StudyDate;    // as typed, nominally mm/dd/yy
    float StartTime = 0;  // minutes after midnight
    float FinishTime = 0;
    float StudyTime = 0;   // FinishTime - StartTime
    float BeforeTime = 0;  // minutes elapsed before the first element was timed
    float AfterTime = 0;
    float ElapsedTime = 0;  // BeforeTime + AfterTime
    QString OperationName;
    QString OperatorName;
    QString ObserverName;
    qint16 NumElements = 0;   // 1..6 once typed
    qint16 RatingMethod = 0;  // 0 speed overall, 1 speed per cell, 2 Westinghouse
    qint16 TimingMethod = 0;  // 0 snapback, 1 continuous
    // List positions of skill, effort, consistency and conditions; -1 for a
    // list left without a choice.
    std::array<qint16, 4> WestinghouseIndex{};
    qint16 OverallRating = 0;  // percent
    std::array<QString, MaxElements + 1> ElementDesc;
    // 1..18 once typed. The time-study window hands every value it sets on
    // to the program-wide NumCycles, which the two-point learning curve
    // shares.
    qint16 NumCycles = 0;
    // 1 personal needs, 2 basic fatigue, 3 variable fatigue, 4 special, 5 total.
    std::array<qint16, 6> Allowance{};
    QString Remarks;
    qint16 NumForeign = 0;  // 0..7

    CellArray<qint16> CellRating{};   // percent
    CellArray<qint16> CellReading{};  // watch reading, 1/100 min
    CellArray<qint16> CellOT{};       // observed time, 1/100 min
    CellArray<bool> CellOutlier{};
    CellArray<qint16> CellForeign{};  // foreign element of the cell, 0 for none
    CellArray<float> CellNT{};        // normal time, 1/100 min

    ForeignArray<qint16> ForeignW1{};
    ForeignArray<qint16> ForeignW2{};
    ForeignArray<qint16> ForeignOT{};
    ForeignArray<QString> ForeignDesc;
    ForeignArray<qint16> ForeignElement{};
    ForeignArray<qint16> ForeignCycle{};

    bool DataLoaded = false;        // a file was read in full
    bool WestinghouseDone = false;  // WestinghouseIndex holds a finished rating
    bool ObsEntered = false;        // the grid took observations
};

// The program-wide study.
TimeStudyRecord &timeStudy();

// "Element 1" .. "Element 6": the description an element gets when the
// element count is typed.
QString defaultElementDesc(int element);

void clearCell(TimeStudyRecord &rec, int element, int cycle);
void clearForeign(TimeStudyRecord &rec, int slot);

// The record part of a new study: "Study 1" of "Die Casting" dated today,
// no elements or cycles, overall rating 100, allowances 5, 4, 1, 0 (total
// 10), every cell and foreign slot cleared and every flag down.
void resetToSampleStudy(TimeStudyRecord &rec, const QDate &today);
