#pragma once
// The short-term memory span experiment apart from its window: the random
// order of list lengths, the digit lists, positional scoring of an answer,
// the one-second countdown of a trial as a state machine, and the report.

#include <QString>

#include "common/core/laid_out_text.h"
#include <array>
#include <functional>

namespace memorySpan {

inline constexpr int ShortestList = 5;
inline constexpr int LongestList = 13;
inline constexpr int MemoriseTicks = 3;
// 9 lengths times 10 trials each.
inline constexpr int MostTrials = 90;

// A draw of the program's generator, 0 <= r < 1.
using Draw = std::function<float()>;

// A run's records; slot i is trial i, slot 0 is never used.
struct Run {
    std::array<int, MostTrials + 1> lengths{};
    std::array<QString, MostTrials + 1> shown;
    std::array<QString, MostTrials + 1> typed;
    std::array<int, MostTrials + 1> errors{};
};

// (longest - 4) x trialsEach, within 0 to MostTrials.
int trialCount(int longest, int trialsEach);

// Fills lengths 1 to trialCount(longest, trialsEach) so that every length
// from 5 to `longest` occurs exactly `trialsEach` times, in the order the
// draws give; a draw that names no free length (a full one, or one outside
// 0 to 1, NaN included) is discarded. Returns the order lines
// ("     1       7", one per trial).
QString drawListOrder(Run &run, int longest, int trialsEach, const Draw &draw);

// A list of that many digits, 0 to 9 (9 a little rarer, as it always was);
// a draw outside 0 to 1 gives the nearest digit, NaN gives 0.
QString drawDigits(int length, const Draw &draw);

// Positions 1 to the list's length where the answer, without its leading
// and trailing blanks, differs from the list; a missing position differs.
int countErrors(const QString &shown, const QString &typed);

// "Time Left:  3 sec".
QString timeLeftText(int seconds);
// "Wait 20 seconds and type the NUMBERS in the text box and click ANSWER".
QString retentionMessage(int seconds);

// The countdown of one trial, advanced by the window's one-second timer:
// three ticks with the list shown, then the retention period, then the
// answer step (the timer stops).
class Countdown {
public:
    enum class Phase { Retention = 0, Memorise = 1, Answering = 2 };
    enum class Step {
        Nothing,     // not counting
        Counted,     // the caption changed, the phase goes on
        ListHidden,  // the list goes, the retention period begins
        AnswerTime,  // the answer box opens; stop the timer
    };

    // A list is shown: its countdown begins at 3.
    void beginList();
    // One tick; `retentionSeconds` is the retention setting at this moment.
    Step tick(int retentionSeconds);
    void setRetention(int seconds) { m_retentionLeft = seconds; }

    Phase phase() const { return m_phase; }
    // The countdown caption after the last step.
    QString caption() const { return m_caption; }

private:
    Phase m_phase = Phase::Answering;
    int m_memoriseLeft = MemoriseTicks;
    int m_retentionLeft = 0;
    QString m_caption;
};

// The report of trials 1 to `trials`, with the detail lines for lengths 5
// to `longest`; each typed answer is a user's text in its row.
LaidOutText report(const Run &run, int trials, int longest);

}  // namespace memorySpan
