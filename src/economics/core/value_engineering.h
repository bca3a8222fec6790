#pragma once
// Value engineering by weighted ratings: up to five alternatives, A to E,
// rated 0 to 4 on up to ten factors weighted 1 to 10. Gives the weighted
// rating of a cell, the totals of an analysis and the message panel's text
// that names the best alternative or reports a tie.

#include <QString>

#include <array>
#include <optional>

namespace valueEngineering {

constexpr int FactorRows = 10;
constexpr int AlternativeCount = 5;
// A list's selected position when nothing is selected.
constexpr int NoSelection = -1;

// The letter of an alternative, "A" to "E".
QString letter(int alternative);

// Cell texts, by the sign-reserving conversion, from the lists' selected
// positions: a weight is its position + 1, a rating its position.
QString weightText(int weightPosition);
QString ratingText(int ratingPosition);
QString weightedRatingText(int ratingPosition, int weightPosition);

// The sheet as the analysis reads it from the window.
struct Sheet {
    std::array<int, FactorRows> weightPositions;
    std::array<std::array<int, FactorRows>, AlternativeCount> ratingPositions;
    std::array<std::array<QString, FactorRows>, AlternativeCount> weightedRatingCells;
    std::array<QString, AlternativeCount> names;

    Sheet();
};

struct Analysis {
    bool refused = false;  // no weight chosen, or no alternative rated in row 0
    int weightedFactorCount = 0;
    int ratedAlternativeCount = 0;
    std::array<bool, AlternativeCount> active{};
    std::array<double, AlternativeCount> totals{};
    // What the print layout's total cells get: active alternatives only.
    std::array<std::optional<QString>, AlternativeCount> totalCells;
    QString panelText;
};

Analysis analyse(const Sheet &sheet);

}  // namespace valueEngineering
