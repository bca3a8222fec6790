#pragma once
// Which program is running: its title (used on message boxes that carry no
// title of their own) and the version numbers the build gave it.

#include <QString>

struct ProgramInfo {
    QString title;  // "Kestrovania" or "Vostrik"
    int major = 0;
    int minor = 0;
    int revision = 0;

    // Major, minor and revision joined by "." without blanks: "3.0.0".
    QString versionText() const;
};

const ProgramInfo &programInfo();
void setProgramInfo(const ProgramInfo &info);
