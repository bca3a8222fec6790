#pragma once
// Sums and differences of typed decimals as they come out on paper. A typed
// decimal is held as a nearby binary value (0.01 is a little off a
// hundredth), and adding such values piles their errors up until they show:
// 75 rows of 0.01 added in single precision read 0.7499996, and
// 99999.99 - 98765.43 reads 1234.56000000001. Here each value counts as its
// decimal form (15 significant digits, 7 for a single: what it shows), the
// values are added in double precision and the result is rounded once to
// the most fraction digits any of them has. Callers convert the result to
// the precision they keep.

namespace numtext {

// The fraction digits of a value's decimal form: 2 for 99999.99, 0 for 15,
// 0 for infinities and NaN.
int decimalPlaces(double v);
int decimalPlacesSingle(float v);

// The single its decimal form reads back as: a value typed with more
// digits than a single shows is kept as the file it is saved to holds it,
// so the same data read back gives the same figures.
float singleAsShown(float v);

class DecimalSum {
public:
    void add(double v);
    // A single counts as the 7-digit decimal it shows: 0.01f adds 0.01.
    void addSingle(float v);
    // The total at the most fraction digits of the values added; a total
    // beyond the double range comes back infinite, as the plain sum would.
    double value() const;

private:
    double m_total = 0.0;
    int m_places = 0;
};

// a - b at the fraction digits of the readings: 99999.99 - 98765.43 is
// 1234.56.
double decimalDifference(double a, double b);

}  // namespace numtext
