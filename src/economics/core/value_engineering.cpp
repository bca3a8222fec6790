// The value-engineering analysis: counts, totals, the best alternative and
// the ties, and the texts they are reported in.
#include "economics/core/value_engineering.h"

#include "common/core/number_text.h"

namespace valueEngineering {

namespace {

const QString NewLine = QStringLiteral("\r\n");

bool selected(int position)
{
    return position >= 0;
}

}  // namespace

QString letter(int alternative)
{
    return QString(QChar('A' + alternative));
}

QString weightText(int weightPosition)
{
    return numtext::strWhole(weightPosition + 1);
}

QString ratingText(int ratingPosition)
{
    return numtext::strWhole(ratingPosition);
}

QString weightedRatingText(int ratingPosition, int weightPosition)
{
    return numtext::strWhole(static_cast<qint64>(ratingPosition) * (weightPosition + 1));
}

Sheet::Sheet()
{
    weightPositions.fill(NoSelection);
    for (auto &column : ratingPositions) column.fill(NoSelection);
}

Analysis analyse(const Sheet &sheet)
{
    Analysis a;
    for (int row = 0; row < FactorRows; ++row)
        if (selected(sheet.weightPositions[row])) ++a.weightedFactorCount;
    for (int k = 0; k < AlternativeCount; ++k) {
        a.active[k] = selected(sheet.ratingPositions[k][0]);
        if (a.active[k]) ++a.ratedAlternativeCount;
    }
    if (a.ratedAlternativeCount == 0 || a.weightedFactorCount == 0) {
        a.refused = true;
        return a;
    }

    for (int k = 0; k < AlternativeCount; ++k)
        for (int row = 0; row < FactorRows; ++row)
            a.totals[k] += numtext::lenientValue(sheet.weightedRatingCells[k][row]);

    // The totals line. It opens with A's total when A is rated; otherwise
    // with the single-alternative notice when that applies, else with its
    // own heading, so no earlier text is left in front of it.
    const QString onlyOne = QStringLiteral("You have entered data values for ONLY ONE alternative.");
    QString panel;
    if (a.active[0]) {
        a.totalCells[0] = numtext::strDouble(a.totals[0]);
        panel = QStringLiteral("Total Scores:     A=") + *a.totalCells[0];
    } else {
        panel = a.ratedAlternativeCount == 1 ? onlyOne : QStringLiteral("Total Scores:");
    }
    for (int k = 1; k < AlternativeCount; ++k) {
        if (!a.active[k]) continue;
        a.totalCells[k] = numtext::strDouble(a.totals[k]);
        panel += QStringLiteral("    ") + letter(k) + QStringLiteral("=") + *a.totalCells[k];
    }
    panel += NewLine;

    // The first of equal maxima wins; with every total 0 the best is A.
    int best = 0;
    double bestValue = 0;
    for (int k = 0; k < AlternativeCount; ++k) {
        if (a.totals[k] > bestValue) {
            bestValue = a.totals[k];
            best = k;
        }
    }
    int ties = 0;
    for (int k = 0; k < AlternativeCount; ++k)
        if (a.totals[k] == a.totals[best]) ++ties;

    if (ties > 1) {
        panel += QStringLiteral("There are ") + numtext::strWhole(ties) +
                 QStringLiteral(" alternatives having the same highest score.") + NewLine +
                 QStringLiteral("Please select more factors to be considered and try again.");
    } else if (a.ratedAlternativeCount >= 2) {
        panel += QStringLiteral("Alternative ") + letter(best) + QStringLiteral(", ") + sheet.names[best] +
                 (a.ratedAlternativeCount > 2 ? QStringLiteral(", has the highest score.")
                                              : QStringLiteral(", has a higher score."));
    }
    a.panelText = panel;
    return a;
}

}  // namespace valueEngineering
