#pragma once
// The texts the printed CTD checklist gets when it is printed: the four
// factor values beside their sections, the date and the version line.

#include <QDate>
#include <QString>

namespace ctd {

struct FactorTexts {
    QString frequency;  // F / 10000
    QString posture;    // P / 10
    QString force;      // G / 10
    QString misc;       // M / 3
};
FactorTexts factorTexts(double handMotionsPerDay, int postureScore, double forceScore, float miscScore);

// "Mar 5 2001"
QString printDate(const QDate &date);

// "(KESTROVANIA  ver. 3.0.0)"
QString versionLine(const QString &versionText);

}  // namespace ctd
