// The illuminance table, its weights and the verdict texts.
#include "workplace/core/illumination_level.h"

#include "common/core/number_text.h"

namespace illumination {

QStringList categoryNames()
{
    return {QStringLiteral("A - Public Areas"),
            QStringLiteral("B - Simple Orientation"),
            QStringLiteral("C - Simple Visual Task"),
            QStringLiteral("D - Easy Reading / Rough Assembly"),
            QStringLiteral("E - Medium Reading / assembly"),
            QStringLiteral("F - Poor Reading / Fine Assembly"),
            QStringLiteral("G - Very Fine Task"),
            QStringLiteral("H - Very Exacting Task"),
            QStringLiteral("I - Extreme Task")};
}

// weight counts an age as its index minus one: "< 40" weighs -1, "40-55" weighs 0 and "> 55"
// weighs +1.
QStringList ageChoices()
{
    return {QStringLiteral("< 40"), QStringLiteral("40-55"), QStringLiteral("> 55")};
}

// Counted like age: "> 70 %" weighs -1, "30-70 %" weighs 0 and "< 30 %" weighs +1, so a darker
// background raises the weight.
QStringList reflectanceChoices()
{
    return {QStringLiteral("  > 70 %"), QStringLiteral("30-70 %"), QStringLiteral("  < 30 %")};
}

// Weighs index minus one, like age and reflectance, but only for categories from
// FirstSpeedCategory on.
QStringList speedChoices()
{
    return {QStringLiteral("Not Important"), QStringLiteral("Important"), QStringLiteral("Critical")};
}

QString categoryDescription(int category)
{
    static const QStringList descriptions = {
        QStringLiteral("Public areas with dark surroundings (General lighting throughout room or area)."),
        QStringLiteral(
            "Simple orientation for short temporary visits (General lighting throughout room or area)."),
        QStringLiteral("Working spaces where visual tasks are performed only occasionally (General lighting "
                       "throughout room or area)."),
        QStringLiteral(
            "Performance of visual tasks of high contrast or large size, e.g., reading printed "
            "material, typed originals, handwriting in ink and xerography; rough bench and machine "
            "work; ordinary inspection; rough assembly (Illuminance on task)."),
        QStringLiteral("Performance of visual tasks of medium contrast or small size, e.g., reading "
                       "medium-pencil handwriting, poorly printed or reproduced material; medium bench and "
                       "machine work; difficult inspection; medium assembly (Illuminance on task)."),
        QStringLiteral(
            "Performance of visual tasks of low contrast or very small size, e.g., reading "
            "handwriting in hard pencil on poor-quality paper and very poorly reproduced material; "
            "highly difficult inspection (Illuminance on task)."),
        QStringLiteral("Performance of visual tasks of low contrast and very small size over a prolonged "
                       "period, e.g., fine assembly; very difficult inspection; fine bench and machine work; "
                       "extra fine assembly (Illuminance on task via a combination of general and "
                       "supplementary local lighting)."),
        QStringLiteral(
            "Performance of very prolonged and exacting visual tasks, e.g., the most difficult "
            "inspection; extra fine bench and machine work; extra fine assembly (Illuminance on task "
            "via a combination of general and supplementary local lighting)."),
        QStringLiteral("Performance of very special visual tasks of extremely low contrast and small size, "
                       "e.g., surgical procedures (Illuminance on task via a combination of general and "
                       "supplementary local lighting)."),
    };
    // Out-of-range indexes, including the -1 of an empty list, give an empty string rather than
    // failing.
    return category >= 0 && category < descriptions.size() ? descriptions[category] : QString();
}

int weight(const Choices &choices)
{
    // A chosen speed replaces the age and reflectance terms rather than adding to them, and only
    // from category D on. In categories A to C a chosen speed is ignored. For example, category E
    // (4) with "Critical" (2) weighs 1.
    if (choices.speed >= 0 && choices.category >= FirstSpeedCategory) return choices.speed - 1;
    // For example, "40-55" (1) and "< 30 %" (2) give 0 + 1 = 1. An unchosen box (-1) adds -2, so
    // with nothing chosen the weight is -4.
    return (choices.age - 1) + (choices.reflectance - 1);
}

int weightClass(int weight)
{
    // Only the sign counts: -4 and -1 both give class 0, and 1 and 2 both give class 2.
    if (weight < 0) return 0;
    return weight == 0 ? 1 : 2;
}

float recommendedLevel(const Choices &choices)
{
    // Only the category is checked. The other choices can be -1, but weightClass always returns 0
    // to 2, so the row index stays inside the table.
    if (choices.category < 0 || choices.category >= CategoryCount) return 0.0f;
    // For example, category D (3) with speed "Important" (1) weighs 0, giving class 1 and 30
    // footcandles.
    return IlluminanceTable[weightClass(weight(choices))][choices.category];
}

EnvironmentMessage verdict(const QString &recommendationText, double currentLevel)
{
    // The recommendation arrives as the label's text and is parsed again leniently below, so the
    // comparison uses the figure the user sees.
    const QString fc = recommendationText + QStringLiteral(" fc");
    // A current level of exactly zero is taken as no measurement: only the recommendation is
    // shown, in blue.
    if (currentLevel == 0.0)
        return {QStringLiteral("Recommended Illumination Level is ") + fc, MessageTone::Blue};
    // The test is strictly greater, so a level equal to the recommendation counts as sufficient.
    // For example, "30" against 25 gives the red line "Increase the illuminance level to 30 fc".
    if (numtext::lenientValue(recommendationText) > currentLevel)
        return {QStringLiteral("Current Illumination Level is NOT sufficient !!") + LabelLineBreak +
                    QStringLiteral("Increase the illuminance level to ") + fc,
                MessageTone::Red};
    return {QStringLiteral("Current Illumination Level is sufficient enough for the current activity!!"),
            MessageTone::Blue};
}

EnvironmentMessage noCategoryMessage()
{
    return {QStringLiteral("No type of activity is selected!!") + LabelLineBreak +
                QStringLiteral("Select a category first."),
            MessageTone::Red};
}

}  // namespace illumination
