// The CTD checklist's questions and the scores of the chosen answers.
#include "workplace/core/ctd_checklist.h"

namespace ctd {

// Rows follow the Section enum; an index outside 0..5 gets default texts with both strings empty.
SectionTexts sectionTexts(int section)
{
    static const SectionTexts texts[SectionCount] = {
        {QStringLiteral("TASK INFORMATION"), QString()},
        {QStringLiteral("FREQUENCY FACTORS"), QStringLiteral("(scale by 10,000)")},
        {QStringLiteral("POSTURE FACTORS"), QStringLiteral("(scale by 10)")},
        {QStringLiteral("FORCE     FACTORS"), QStringLiteral("(scale by 15% of maximum force)")},
        {QStringLiteral("MISCELLANEOUS FACTORS"), QStringLiteral("(scale by 3)")},
        {QStringLiteral("CALCULATE     CTD INDEX"), QString()},
    };
    if (section < 0 || section >= SectionCount) return {};
    return texts[section];
}

const QStringList &taskCaptions()
{
    static const QStringList captions = {QStringLiteral("Job Title"), QStringLiteral("Department"),
                                         QStringLiteral("Job Description"), QStringLiteral("VCR Counter"),
                                         QStringLiteral("Analyst")};
    return captions;
}

const QStringList &frequencyCaptions()
{
    static const QStringList captions = {QStringLiteral("Cycle Time (in seconds; obtained from videotape)"),
                                         QStringLiteral("Amount of Total Working Time (in hours)"),
                                         QStringLiteral("Amount of Breaks and Lunch (in minutes)"),
                                         QStringLiteral("Number of Parts per Day (optional)"),
                                         QStringLiteral("Number of Hand Motions per Cycle")};
    return captions;
}

const QStringList &forceCaptions()
{
    static const QStringList captions = {QStringLiteral("Grip or Pinch Force Used on Task"),
                                         QStringLiteral("Max Grip or Pinch Force")};
    return captions;
}

const QString &cyclesCaption()
{
    static const QString caption = QStringLiteral("Number of Cycles per day");
    return caption;
}

const QString &motionsCaption()
{
    static const QString caption = QStringLiteral("Number of Hand Motions per Day");
    return caption;
}

// The static array is built once, on the first call. posture() takes a separate caption index,
// while misc() uses the slot as its caption index and defaults to no centred choice. That gives 17
// posture items in slots 0..16 and 5 miscellaneous items in slots 0..4, 22 in all.
const std::array<ChecklistItem, ItemCount> &checklistItems()
{
    // A choice's index is its score, so the order sets the scoring. With noYes, " Yes" scores 1;
    // with yesNo (power grip, balance), " Yes" scores 0.
    const QStringList noYes = {QStringLiteral(" No"), QStringLiteral(" Yes")};
    const QStringList yesNo = {QStringLiteral(" Yes"), QStringLiteral(" No")};
    // Four choices scoring 0 to 3, the highest score any item gives.
    const QStringList angles90 = {QStringLiteral(" 0"), QStringLiteral(" < 45"), QStringLiteral(" < 90"),
                                  QStringLiteral(" > 90")};
    const auto posture = [](int slot, int captionIndex, const char *caption, const char *array,
                            const QStringList &choices) {
        return ChecklistItem{
            Scale::Posture, slot, captionIndex, QString::fromLatin1(caption), QString::fromLatin1(array),
            choices};
    };
    // Only Type of Action passes a centred choice: 1, "Intermittent".
    const auto misc = [](int slot, const char *caption, const char *array, const QStringList &choices,
                         int centred = -1) {
        return ChecklistItem{
            Scale::Misc, slot,   slot, QString::fromLatin1(caption), QString::fromLatin1(array),
            choices,     centred};
    };
    static const std::array<ChecklistItem, ItemCount> items = {
        posture(0, 0, "Working Posture", "LblWP", {QStringLiteral(" Sit"), QStringLiteral(" Stand")}),
        posture(1, 1, "Hand Posture 1: pulp pinch", "LblHP1", noYes),
        posture(2, 2, "Hand Posture 2: lateral pinch", "LblHP2", noYes),
        posture(3, 3, "Hand Posture 3: palm pinch", "LblHP3", noYes),
        posture(4, 4, "Hand Posture 4: finger press", "LblHP4", noYes),
        posture(5, 5, "Hand Posture 5: power grip", "LblHP5", yesNo),
        posture(6, 6, "Type of Reach", "LblTR", {QStringLiteral(" Horizontal"), QStringLiteral(" Up/Down")}),
        posture(7, 7, "Hand Deviation 1: flexion", "LblHD1", noYes),
        posture(8, 8, "Hand Deviation 2: extension", "LblHD2", noYes),
        posture(9, 9, "Hand Deviation 3: rad. dev.", "LblHD3", noYes),
        posture(10, 10, "Hand Deviation 4: ulnar dev.", "LblHD4", noYes),
        posture(11, 11, "Forearm Rotation", "LblFR", {QStringLiteral(" Neutral"), QStringLiteral(" In/Out")}),
        posture(12, 12, "Elbow Angle", "LblEA", {QStringLiteral(" = 90"), QStringLiteral(" <> 90")}),
        posture(13, 13, "Shoulder Abduction", "LblSA", angles90),
        posture(14, 14, "Shoulder Flexion", "LblSF",
                {QStringLiteral(" 0"), QStringLiteral(" < 90"), QStringLiteral(" < 180"),
                 QStringLiteral(" > 180")}),
        posture(15, 15, "Back Angle", "LblBA", angles90),
        // The caption array has no member 16: Balance is captioned by LblPost(17).
        posture(16, 17, "Balance", "LblBL", yesNo),
        misc(0, "Sharp Edge", "LblSE", noYes),
        misc(1, "Glove", "LblGL", noYes),
        misc(2, "Vibration", "LblVI", noYes),
        misc(3, "Type of Action", "LblTA",
             {QStringLiteral(" Dynamic"), QStringLiteral("Intermittent"), QStringLiteral("Static")}, 1),
        misc(4, "Temperature", "LblTE", {QStringLiteral(" Warm"), QStringLiteral(" Cold")}),
    };
    return items;
}

// The index is checked against the item's choices and the slot against its scale's array before
// anything is written. On either failure the scores stay unchanged. For example, Shoulder Flexion
// with index 2 (" < 180") stores 2 in PostureItemScores[14], while index 4 returns false.
bool choose(ItemScores &scores, const ChecklistItem &item, int index)
{
    if (index < 0 || index >= item.choices.size()) return false;
    if (item.scale == Scale::Posture) {
        if (item.slot < 0 || item.slot >= PostureSlots) return false;
        scores.PostureItemScores[item.slot] = static_cast<qint16>(index);
    } else {
        if (item.slot < 0 || item.slot >= MiscSlots) return false;
        scores.MiscItemScores[item.slot] = static_cast<float>(index);
    }
    return true;
}

// Sums all 17 posture slots. For example, Sit (0) + pulp pinch Yes (1) + Shoulder Abduction " <
// 90" (2) gives P = 3.
qint16 postureScore(const ItemScores &scores)
{
    int sum = 0;
    for (qint16 s : scores.PostureItemScores) sum += s;
    return static_cast<qint16>(sum);  // at most 17 items of at most 3
}

// Only slots 0..4 are added, so slot 5 never counts. For example, Glove Yes (1) + Type of Action
// Static (2) gives M = 3, which miscFactor turns into 1.
float miscScore(const ItemScores &scores)
{
    float sum = 0;
    for (int slot = 0; slot <= 4; ++slot) sum += scores.MiscItemScores[slot];
    return sum;
}

}  // namespace ctd
