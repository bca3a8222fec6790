// The running program's identity, set once by main() from build settings.
#include "common/core/program_info.h"

namespace {
ProgramInfo &current()
{
    static ProgramInfo info{QStringLiteral("Kestrovania"), 0, 0, 0};
    return info;
}
}  // namespace

QString ProgramInfo::versionText() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

const ProgramInfo &programInfo()
{
    return current();
}

void setProgramInfo(const ProgramInfo &info)
{
    current() = info;
}
