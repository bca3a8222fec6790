#pragma once
// The Westinghouse rating tables: four lists of classes, each class adding a
// fixed percentage, and the performance factor 100 plus the four chosen
// percentages.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace westinghouse {

// The lists in the order their positions are stored in WestinghouseIndex.
enum Factor { Skill, Effort, Consistency, Conditions };
constexpr int FactorCount = 4;

// The list's entries as shown: class code padded to five characters, then
// the class name ("A1   Superskill").
QStringList classTexts(Factor factor);

// The percentage of the class at a list position; nullopt outside the list.
std::optional<int> percentAt(Factor factor, int position);

// 100 plus the chosen percentages (0 for a list without a choice): 50..138.
int performanceFactor(const std::array<int, FactorCount> &chosenPercents);

// A percentage as the value labels show it, divided by 100 in plain form:
// 15 -> "0.15", -10 -> "-0.1", 0 -> "0", 138 -> "1.38", 100 -> "1".
QString rateText(int percent);

}  // namespace westinghouse
