// Resistor placement and the report of the visual inspection experiment.
#include "experiments/core/resistor_trials.h"

#include "common/core/number_text.h"

namespace visualInspection {

namespace {

// Indexed by the difference level 0 to 4; level 0 makes both leads the same length.
constexpr std::array<float, 5> Differences{0.0f, 0.04f, 0.08f, 0.12f, 0.16f};

QString blanks(qsizetype count)
{
    // A count below zero, as when a cell's text is wider than its column, adds no blanks.
    return QString(qMax<qsizetype>(0, count), QLatin1Char(' '));
}

// The sign-reserving text of a single's whole part (on its decimal form):
// " 12", "-3".
QString signedWholeText(float value)
{
    // Used only to measure the whole part's width, so the decimal points of a column line up.
    return numtext::strWhole(numtext::truncWhole64(numtext::wholePartSingle(value)));
}

}  // namespace

int bodyWidthOfSize(int sizeIndex)
{
    // Size buttons 0, 1 and 2 give 1000, 1500 and 2000 twips.
    return 1000 + 500 * sizeIndex;
}

Resistor placeResistor(int bodyWidth, float r1, float r2, float r3, float r4, float r5)
{
    Resistor r;
    r.bodyWidth = bodyWidth;
    // A draw of exactly 0.5 gives sign 0, and with it a factor of 1: both leads are equal at any
    // difference level.
    r.leadSign = r1 < 0.5f ? -1 : (r1 > 0.5f ? 1 : 0);
    // The clamp keeps the index in the table for any draw: a draw of 0.63 gives 3.15, so level 3
    // and a difference of 0.12.
    r.differenceLevel = int(qBound(0.0, numtext::wholePartSingle(r2 * 5.0f), 4.0));
    r.leadDifference = Differences[size_t(r.differenceLevel)];
    // Between half and one and a half body widths: a 1000-twip body with r3 = 0.3 gets a left lead
    // of 800.
    r.leftLeadLength = numtext::wholePart(bodyWidth * (double(r3) + 0.5));
    const float factor = float(r.leadSign) * r.leadDifference + 1.0f;
    // Sign -1 at difference 0.12 gives a factor of 0.88, so a left lead of 800 gives a right lead
    // of 704.
    r.rightLeadLength = double(factor) * r.leftLeadLength;
    // This can go negative. With a 2000-twip body and long leads of 2999 and 3478, the result is
    // 9255 - 2000 - 2000 - 3478 - 2999 = -1222, which puts x left of the margin.
    const double freeWidth = FrameWidth - 2 * PlacementMargin - bodyWidth - r.rightLeadLength - r.leftLeadLength;
    r.x = PlacementMargin + numtext::wholePart(freeWidth * double(r4));
    r.y = numtext::wholePartSingle(r5 * float(InspectionYRange)) + PlacementMargin;
    return r;
}

QString report(const RunRecord &run, int trialCount)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = reportHeading(QStringLiteral("   Trial       RT(sec)        Response     Lead Difference"));
    const int trials = qBound(0, trialCount, MostTrials);
    for (int i = 1; i <= trials; ++i) {
        const QString trial = numtext::strWhole(i);
        const float time = run.times[size_t(i)];
        const QString &word = run.words[size_t(i)];
        const float difference = run.leadDifferences[size_t(i)];
        const QString percentWhole = signedWholeText(100.0f * difference);
        text += blanks(6 - QString::number(i).size()) + trial;
        // The padding counts only the whole part's characters, so the seconds stay aligned on
        // their decimal point.
        text += blanks(11 - signedWholeText(time).size()) + reportSeconds(time);
        text += blanks(8) + word;
        // The word and the percentage's whole part share a 20-column field, so the percent column
        // aligns whatever the word is.
        text += blanks(20 - word.size() - percentWhole.size()) + numtext::formatSingle(difference, "0.0%") + crlf;
    }
    text += reportGap();
    text += meanAndDeviationLines(AverageResponseTime, responseStatistics(run.times, trials));
    return text;
}

}  // namespace visualInspection
