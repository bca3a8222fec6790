#pragma once
// The questions of the CTD checklist: the six sections, the captions of the
// typed entries, the posture and miscellaneous items with their choices, and
// where each item's score is kept. The checklist window and its printed page
// both build their rows from these tables, so the two always ask the same
// questions.

#include <QString>
#include <QStringList>
#include <array>

namespace ctd {

constexpr int SectionCount = 6;
enum Section { TaskSection, FrequencySection, PostureSection, ForceSection, MiscSection, IndexSection };

struct SectionTexts {
    QString button;  // the section button's caption
    QString frame;   // the frame's caption, empty for none
};
// The texts of a section 0..5; empty texts for any other number.
SectionTexts sectionTexts(int section);

// Captions of the typed entries, by box index.
const QStringList &taskCaptions();       // txtGen(0..4)
const QStringList &frequencyCaptions();  // txtFreq(0..4)
const QStringList &forceCaptions();      // txtFor(0..1)
const QString &cyclesCaption();          // beside LblFreAns(0)
const QString &motionsCaption();         // beside LblFreAns(1)

constexpr int PostureSlots = 17;
constexpr int MiscSlots = 6;  // slots 0..4 are used
enum class Scale { Posture, Misc };

struct ChecklistItem {
    Scale scale;
    int slot;                // where the item's score is kept
    int captionIndex;        // LblPost(i) or LblMF(i)
    QString caption;         // the row caption
    QString arrayName;       // the choice labels' array ("LblWP")
    QStringList choices;     // index = score
    int centredChoice = -1;  // a choice whose caption is centred
};

constexpr int ItemCount = 22;
// Posture items in slot order, then the miscellaneous items in slot order.
const std::array<ChecklistItem, ItemCount> &checklistItems();

// The scores of the chosen answers, all 0 until chosen.
struct ItemScores {
    std::array<qint16, PostureSlots> PostureItemScores{};
    std::array<float, MiscSlots> MiscItemScores{};
};

// Records choice `index` of the item; false (nothing changed) for an index
// the item does not offer.
bool choose(ItemScores &scores, const ChecklistItem &item, int index);

// P, the sum of the posture scores, and M, the sum of the miscellaneous
// scores 0..4.
qint16 postureScore(const ItemScores &scores);
float miscScore(const ItemScores &scores);

}  // namespace ctd
