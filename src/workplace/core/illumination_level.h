#pragma once
// The recommended illuminance in footcandles for a type of visual activity
// (categories A to I), weighted by the workers' age, the reflectance of the
// task background and, for categories D to I, the importance of speed and
// accuracy; and the verdict on the level the user measured.

#include <QString>
#include <QStringList>

#include <array>

#include "workplace/core/environment_message.h"

namespace illumination {

constexpr int CategoryCount = 9;
constexpr int WeightClasses = 3;
// Categories from D on (index 3) weigh speed and accuracy.
constexpr int FirstSpeedCategory = 3;

// Footcandles by weight class (0 low, 1 middle, 2 high) and category.
inline constexpr std::array<std::array<float, CategoryCount>, WeightClasses> IlluminanceTable = {{
    {2, 5, 10, 20, 50, 100, 200, 500, 1000},
    {3, 7.5f, 15, 30, 75, 150, 300, 750, 1500},
    {5, 10, 20, 50, 100, 200, 500, 1000, 2000},
}};

// The entries of the choice lists, in list order.
QStringList categoryNames();
QStringList ageChoices();
QStringList reflectanceChoices();
QStringList speedChoices();

// The description of a category; empty for an index beyond the list.
QString categoryDescription(int category);

// The list indexes of the choices; -1 where nothing is chosen.
struct Choices {
    int category = -1;
    int age = -1;
    int reflectance = -1;
    int speed = -1;
};

// Age and reflectance weigh list index - 1 each (an empty box -2); a chosen
// speed takes their place for categories D to I.
int weight(const Choices &choices);
// 0 for a negative weight, 1 for 0, 2 for a positive one.
int weightClass(int weight);

// The recommendation for a chosen category (0 to 8).
float recommendedLevel(const Choices &choices);

// The verdict on the current level, given the recommendation as its label
// shows it.
EnvironmentMessage verdict(const QString &recommendationText, double currentLevel);

// Shown instead of a verdict when no category is chosen.
EnvironmentMessage noCategoryMessage();

}  // namespace illumination
