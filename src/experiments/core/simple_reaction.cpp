// The simple reaction time's wait, colours and report.
#include "experiments/core/simple_reaction.h"

namespace simpleReaction {

namespace {

struct ColourButton {
    const char *caption;
    Rgb colour;
};

const ColourButton &button(int index)
{
    static const ColourButton buttons[ColourButtons] = {
        {"R", {255, 0, 0}},
        {"B", {0, 0, 255}},
        {"G", {0, 255, 0}},
        {"Y", {255, 255, 0}},
    };
    // An index outside 0 to ColourButtons - 1 reads slot 0 instead of past the table, which is how
    // colour() and colourCaption() fall back to red and "R".
    return buttons[(index >= 0 && index < ColourButtons) ? index : 0];
}

}  // namespace

float foreperiodSeconds(float draw)
{
    // A draw of 0.25 gives a wait of 3.25 seconds.
    return 3.0f + draw;
}

Rgb colour(int index)
{
    return button(index).colour;
}

QString colourCaption(int index)
{
    return QString::fromLatin1(button(index).caption);
}

QString report(const ResponseTimes &times, int trialCount)
{
    // The same clamped count bounds both the rows and the statistics, so the mean and deviation
    // cover exactly the trials listed.
    const int n = qBound(0, trialCount, MostTrials);
    QString text = reportHeading(QStringLiteral("    Trial     RT(sec)"));
    for (int i = 1; i <= n; ++i) text += trialRow(i, times[i]);
    text += reportGap();
    text += meanAndDeviationLines(AverageResponseTime, responseStatistics(times, n));
    return text;
}

}  // namespace simpleReaction
