#pragma once
// What the timed experiments share, apart from any window: response times
// from monotonic clock readings, the too-fast and too-slow checks with the
// texts of their boxes, ResponseStatistics, and the rows and tail lines of
// a results report.
//
// Usage in a response handler (the window side is TrialTiming):
//     const float time = responseSeconds(onset, reading);      // 0 when equal
//     ResponseVerdict v = judgeResponse(time, ResponseCheck::PressSpace);
//     ...
//     QString report = reportHeading(heading);
//     for (int i = 1; i <= n; ++i) report += trialRow(i, times[i]);
//     report += reportGap();
//     report += meanAndDeviationLines(AverageResponseTime, responseStatistics(times, n));

#include <QString>
#include <QtGlobal>
#include <array>

// Slot i holds the time of trial i; slot 0 is never used.
using ResponseTimes = std::array<float, 101>;
inline constexpr int MostTrials = 100;

// Seconds from the onset reading to a later reading, in single precision;
// exactly 0 when the readings are equal, never negative.
float responseSeconds(qint64 onsetNanoseconds, qint64 readingNanoseconds);
// The reading a foreperiod of that many seconds, begun at start, must pass.
qint64 foreperiodEnd(qint64 startNanoseconds, float waitSeconds);

enum class ResponseCheck {
    Plain,       // simple reaction time: = 0 too fast, > 10 s too slow
    PressSpace,  // choice reaction time, psychophysics: the same, "Press <Space>." added
    Stroop,      // below 0.001 s is an error; no upper limit
    None,        // Fitts, memory span, visual inspection check nothing
};
enum class ResponseVerdict { Accepted, TooFast, TooSlow };

ResponseVerdict judgeResponse(float seconds, ResponseCheck check);

// The box that rejects a response: "TOO FAST" / "TOO SLOW" with the stop
// icon, or Stroop's "Error" without an icon; OK only.
struct RejectionBox {
    QString title;
    QString text;
    bool stopIcon = true;
};
RejectionBox rejectionBox(ResponseVerdict verdict, ResponseCheck check);

// Mean and sample standard deviation; the deviation is 0 for one time or
// none, and 0 when rounding makes its radicand negative.
struct ResponseSummary {
    float mean = 0.0f;
    double standardDeviation = 0.0;
};
ResponseSummary responseStatistics(const float *times, int count);
// Over slots 1 to count of a run's times.
ResponseSummary responseStatistics(const ResponseTimes &times, int count);

// "#0.0000": 0.2500, 10.0000.
QString reportSeconds(float seconds);
QString reportSeconds(double seconds);

// The heading line(s) and the empty line after them.
QString reportHeading(const QString &heading);
// One trial row: the trial number ending in column 7, the time from column
// 15, then (choice reaction time, psychophysics) 7 blanks and the word.
QString trialRow(int trial, float seconds, const QString &word = QString());
// The two empty lines after the last row.
QString reportGap();
inline const QString AverageResponseTime = QStringLiteral("Average Response Time: ");
inline const QString AverageTappingTime = QStringLiteral("Average Tapping Time: ");
// The mean line under its label and the "Standard Deviation: " line.
QString meanAndDeviationLines(const QString &meanLabel, const ResponseSummary &summary);

// "Number of Trials Done: 0" at a start, "Number of Trials Done:  3" after.
QString trialsDoneText(int done);
QString trialsDoneAtStartText();
// "Number of Trials Left: " and the text given (the bar's value in the plain
// conversion, or TrialCount sign-reserved when the window loads).
QString trialsLeftText(const QString &count);
