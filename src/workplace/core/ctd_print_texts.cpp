// The factor values, date and version line of the printed CTD checklist.
#include "workplace/core/ctd_print_texts.h"

#include "common/core/number_text.h"
#include "workplace/core/ctd_risk_index.h"

namespace ctd {

using numtext::strDouble;
using numtext::wholePart;

// Each figure is cut before dividing, not rounded. F 13500.7 gives 13500 / 10000 = 1.35, P 5 gives
// 50 / 100 = 0.5, and G 20.04 gives 2004 / 1000 = 2.004.
FactorTexts factorTexts(double handMotionsPerDay, int postureScore, double forceScore, float miscScore)
{
    return {strDouble(wholePart(handMotionsPerDay) / 10000), strDouble(wholePart(10.0 * postureScore) / 100),
            strDouble(wholePart(100 * forceScore) / 1000), strDouble(miscFactor(miscScore))};
}

QString printDate(const QDate &date)
{
    return numtext::formatDate(date, QStringLiteral("mmm d yyyy"));
}

QString versionLine(const QString &versionText)
{
    return QStringLiteral("(KESTROVANIA  ver. ") + versionText + QLatin1Char(')');
}

}  // namespace ctd
