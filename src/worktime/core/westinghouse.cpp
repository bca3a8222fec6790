// The four Westinghouse class tables.
#include "worktime/core/westinghouse.h"

#include <span>

#include "common/core/number_text.h"

namespace westinghouse {
namespace {

// One class of a rating list: the text its list shows and the percentage that choosing it adds to
// the performance factor.
struct RatingClass {
    const char *text;
    int percent;
};

// Each table runs from the best class down to the worst. A class's position in its table is both
// the row classTexts lists it at and the position percentAt reads, so the two functions always
// agree on which class a position means.
constexpr RatingClass SkillClasses[] = {
    {"A1   Superskill", 15}, {"A2   Superskill", 13}, {"B1   Excellent", 11}, {"B2   Excellent", 8},
    {"C1   Good", 6},        {"C2   Good", 3},        {"D    Average", 0},    {"E1   Fair", -5},
    {"E2   Fair", -10},      {"F1   Poor", -16},      {"F2   Poor", -22},
};
constexpr RatingClass EffortClasses[] = {
    {"A1   Excessive", 13}, {"A2   Excessive", 12}, {"B1   Excellent", 10}, {"B2   Excellent", 8},
    {"C1   Good", 5},       {"C2   Good", 2},       {"D    Average", 0},    {"E1   Fair", -4},
    {"E2   Fair", -8},      {"F1   Poor", -12},     {"F2   Poor", -17},
};
constexpr RatingClass ConsistencyClasses[] = {
    {"A    Perfect", 4}, {"B    Excellent", 3}, {"C    Good", 1},
    {"D    Average", 0}, {"E    Fair", -2},     {"F    Poor", -4},
};
constexpr RatingClass ConditionsClasses[] = {
    {"A    Ideal", 6},   {"B    Excellent", 4}, {"C    Good", 2},
    {"D    Average", 0}, {"E    Fair", -3},     {"F    Poor", -7},
};

// A Factor value outside the four enumerators falls through the switch to an empty span. For such
// a value classTexts then gives an empty list and percentAt gives nullopt.
std::span<const RatingClass> classesOf(Factor factor)
{
    switch (factor) {
    case Skill:
        return SkillClasses;
    case Effort:
        return EffortClasses;
    case Consistency:
        return ConsistencyClasses;
    case Conditions:
        return ConditionsClasses;
    }
    return {};
}

}  // namespace

QStringList classTexts(Factor factor)
{
    QStringList texts;
    for (const RatingClass &c : classesOf(factor)) texts << QString::fromLatin1(c.text);
    return texts;
}

std::optional<int> percentAt(Factor factor, int position)
{
    const auto classes = classesOf(factor);
    // Positions are checked against the chosen table's own length. Consistency has six classes, so
    // positions 0..5 give a percentage, while 6 or -1 give nullopt.
    if (position < 0 || position >= static_cast<int>(classes.size())) return std::nullopt;
    return classes[static_cast<size_t>(position)].percent;
}

// Example: skill A1 (15), effort C1 (5), consistency D (0) and conditions E (-3) give 100 + 15 + 5
// + 0 - 3 = 117.
int performanceFactor(const std::array<int, FactorCount> &chosenPercents)
{
    int factor = 100;
    for (int percent : chosenPercents) factor += percent;
    return factor;
}

QString rateText(int percent)
{
    // The division is done in floating point, so 15 becomes 0.15 and not the integer 0.
    return numtext::plainDouble(percent / 100.0);
}

}  // namespace westinghouse
