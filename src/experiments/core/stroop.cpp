// The Stroop test's colours, stimulus draws, records and report.
#include "experiments/core/stroop.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"

namespace stroop {

namespace {

// Names, Values and Nonwords share the colour index 0 to 3, so a colour's name, ink and scrambles
// must stay in the same row order in all three tables.
const char *const Names[ColourCount] = {"RED", "AQUA", "GREEN", "BLUE"};
const Rgb Values[ColourCount] = {{255, 0, 0}, {0, 255, 255}, {0, 255, 0}, {0, 0, 255}};
const char *const Nonwords[ColourCount][4] = {
    {"DER", "ERD", "EDR", "DRE"},
    {"AAUQ", "UAQA", "UAAQ", "QAAU"},
    {"REGEN", "ENGRE", "NEREG", "REENG"},
    {"EBUL", "BELU", "EUBL", "ULBE"},
};
// The caption order must agree with interference() and nonwords(): conditions 1 and 3 interfere,
// and conditions 2 and 3 show nonwords.
const char *const Conditions[ConditionCount] = {
    "Color-Words, No Interference",
    "Color-Words, Interference",
    "Color-Nonwords, No Interference",
    "Color-Nonwords, Interference",
};

// Every report line ends in CR LF, not a bare newline.
const QString CrLf = QStringLiteral("\r\n");

QString blanks(int count)
{
    // A negative count gives an empty string, so a name longer than its column just pushes the
    // next column right instead of failing.
    return QString(std::max(0, count), QLatin1Char(' '));
}

int digits(int value)
{
    // Counts the digits of the magnitude, so -5 and 5 both give 1; the report uses it to
    // right-align numbers.
    return int(QString::number(std::abs(value)).size());
}

// The whole part of r times n, kept inside 0 to n - 1.
int pick(const Draw &draw, double n)
{
    const double scaled = std::floor(double(draw()) * n);
    // ceil(n) - 1 is the highest whole part a draw below 1 can give. With n = 3.99 that is 3: r =
    // 0.76 gives floor(3.0324) = 3, BLUE, while r = 0.75 gives floor(2.9925) = 2. The clamp also
    // keeps the result in range if a draw reaches 1 or goes negative.
    return int(std::clamp(scaled, 0.0, std::ceil(n) - 1.0));
}

bool interference(int condition)
{
    return condition == 1 || condition == 3;
}

bool nonwords(int condition)
{
    return condition == 2 || condition == 3;
}

}  // namespace

QString colourName(int colour)
{
    // Out-of-range colours clamp to the ends of the table: -1 gives RED and 7 gives BLUE.
    return QString::fromLatin1(Names[std::clamp(colour, 0, ColourCount - 1)]);
}

Rgb colourValue(int colour)
{
    return Values[std::clamp(colour, 0, ColourCount - 1)];
}

QString nonword(int colour, int scramble)
{
    return QString::fromLatin1(Nonwords[std::clamp(colour, 0, ColourCount - 1)][std::clamp(scramble, 0, 3)]);
}

QString conditionCaption(int condition)
{
    return QString::fromLatin1(Conditions[std::clamp(condition, 0, ConditionCount - 1)]);
}

int answerForKey(QChar typed)
{
    // toUpper makes a lower-case key answer the same as its capital.
    switch (typed.toUpper().unicode()) {
    case 'X':
        return 1;
    case 'C':
        return 2;
    case 'V':
        return 3;
    // Z has no case of its own; it and every other character fall here and answer 0, RED.
    default:
        return 0;
    }
}

Stimulus drawStimulus(int condition, const Draw &draw)
{
    Stimulus s;
    // The colour is always drawn first. Without interference the ink stays equal to it, so the
    // word is shown in its own colour.
    s.colour = pick(draw, 4.0);
    s.ink = s.colour;
    // The ink is redrawn until it differs from the colour, so the number of draws per stimulus
    // varies. That changes which later draws the scramble and the following trials get from a
    // seeded generator.
    if (interference(condition)) {
        // 3.99 makes BLUE a little rarer as the other ink, as the test always did.
        do s.ink = pick(draw, 3.99);
        while (s.ink == s.colour);
    }
    // A scramble is drawn only in the nonword conditions, after the ink, so word conditions use
    // one draw fewer per stimulus.
    s.text = nonwords(condition) ? nonword(s.colour, pick(draw, 4.0)) : colourName(s.colour);
    return s;
}

void Run::start()
{
    // Only the per-colour totals are cleared. The per-trial arrays are overwritten by record() for
    // each trial, and report() reads only trials 1 to trialCount.
    counts.fill(0);
    errors.fill(0);
    timeSums.fill(0.0f);
    timeSquares.fill(0.0);
}

void Run::record(int trial, int colour, int answer, float seconds)
{
    // A trial outside 1 to MostTrials, or a colour outside 0 to 3, is dropped whole: no time,
    // count or error is kept for it.
    if (trial < 1 || trial > MostTrials || colour < 0 || colour >= ColourCount) return;
    times[trial] = seconds;
    stimuli[trial] = colour;
    answers[trial] = answer;
    timeSums[colour] += seconds;
    // The squares are summed in double precision for the deviation in report().
    timeSquares[colour] += double(seconds) * double(seconds);
    ++counts[colour];
    // The answer is scored against the colour the word indicates, not against its ink.
    const bool wrong = answer != colour;
    if (wrong) ++errors[colour];
    errorFlags[trial] = QLatin1Char(wrong ? 'Y' : 'N');
}

QString report(const Run &run, int trialCount, int condition)
{
    const int n = std::clamp(trialCount, 0, MostTrials);
    QString text = QStringLiteral("Condition: ") + conditionCaption(condition) + CrLf;
    text += QStringLiteral("Trial        Stimulus        Response        Errors(Y/N)      ") +
            QStringLiteral("RT(sec)") + CrLf + CrLf;
    float sum = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const QString stimulus = colourName(run.stimuli[i]);
        const QString answer = colourName(run.answers[i]);
        // Trial numbers are right-aligned in four columns, so trial 7 gets three blanks and trial
        // 100 gets one. The stimulus name is padded to 16 columns and the answer to 21, which
        // aligns the Y/N flag.
        text += blanks(4 - digits(i)) + numtext::strWhole(i) + blanks(8) + stimulus +
                blanks(16 - stimulus.size()) + answer + blanks(21 - answer.size()) +
                QString(run.errorFlags[i]) + blanks(12) + reportSeconds(run.times[i]) + CrLf;
        sum += run.times[i];
    }
    // Zero listed trials give a mean of 0 instead of dividing by zero.
    const float mean = n > 0 ? sum / float(n) : 0.0f;
    text += CrLf + blanks(10) + QStringLiteral("Average RT") + blanks(43) + reportSeconds(mean) + CrLf;
    text += CrLf + CrLf + blanks(5) + QStringLiteral("=== SUMMARY ===") + CrLf + CrLf + CrLf;
    text +=
        QStringLiteral("Stimulus Color       No of RTs       No of Errors     Mean RT (sec)    Std Dev RT") +
        CrLf + CrLf;
    for (int c = 0; c < ColourCount; ++c) {
        const int count = run.counts[c];
        const float colourMean = count > 0 ? run.timeSums[c] / float(count) : 0.0f;
        double deviation = 0.0;
        // A colour with one RT or none gets a deviation of 0, which also keeps count - 1 from
        // being zero.
        if (count > 1) {
            const double m = colourMean;
            // This is the sample variance, (sum of squares - n·mean²) / (n - 1). For times 1 and
            // 3: (10 - 2·4) / 1 = 2, and the deviation is about 1.414. A radicand pushed below
            // zero by rounding gives 0.
            const double radicand = (run.timeSquares[c] - count * m * m) / (count - 1);
            deviation = radicand > 0.0 ? std::sqrt(radicand) : 0.0;
        }
        const QString name = colourName(c);
        text += name + blanks(22 - name.size()) + blanks(5 - digits(count)) + numtext::strWhole(count) +
                blanks(15 - digits(run.errors[c])) + numtext::strWhole(run.errors[c]) + blanks(12) +
                reportSeconds(colourMean) + blanks(12) + reportSeconds(deviation) + CrLf;
    }
    return text;
}

}  // namespace stroop
