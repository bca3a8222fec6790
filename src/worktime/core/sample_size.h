#pragma once
// The planning arithmetic of a work-sampling study: the z value of each
// confidence level, the number of observations for a limit of error, the
// limit of error of a number of observations, and the check of the number
// of observations to schedule. Values come in as the boxes read them and go
// out as the texts the window shows.

#include <QString>
#include <QStringList>
#include <optional>

namespace sampleSize {

// "0.90" .. "0.999", in list order.
const QStringList &confidenceLevels();
// z of the level at that list position; nullopt outside positions 0 to 5.
std::optional<double> zValue(int position);
// How a z label shows its value: "1.645", "1.96"; "" for no level chosen.
QString zText(std::optional<double> z);

enum class Refusal {
    None,
    ProbabilityOutOfRange,  // p not strictly between 0 and 1 in single precision
    InformationMissing,     // the limit of error or the sample size is 0 or less
};

struct Answer {
    Refusal refusal = Refusal::None;
    QString value;  // the number as the answer label shows it
};

// n = z^2 p (1 - p) / l^2, rounded up unless its fraction is below a
// thousandth: "246". No level chosen counts as z = 0.
Answer sampleSize(std::optional<double> z, double p, double limitOfError);
// l = sqrt(z^2 p (1 - p) / n), rounded to three decimals: "0.05".
Answer limitOfError(std::optional<double> z, double p, double observations);

// The number of observations to schedule: the whole part of the typed
// number, refused below 1 and from MaxObservations + 1 on.
constexpr int MaxObservations = 399;
enum class CountRefusal { None, NotAboveZero, TooMany };
struct ObservationCount {
    double count = 0;
    CountRefusal refusal = CountRefusal::None;
};
ObservationCount observationCount(double typed);

}  // namespace sampleSize
