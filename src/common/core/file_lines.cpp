// Shared header, end and trailer lines of the data files and saved reports.
#include "common/core/file_lines.h"

#include "common/core/program_info.h"

namespace fileLines {

QString versionHeader()
{
    // The only header that follows the running program's version; productHeader and
    // ergonomicsProductHeader return constant text whatever version runs.
    return QStringLiteral("Kestrovania ver ") + programInfo().versionText();
}
QString productHeader()
{
    return QStringLiteral("Kestrovania ver 3.0");
}
QString ergonomicsProductHeader()
{
    return QStringLiteral("KESTROVANIA ver 3.0");
}
QString legacyHeader()
{
    return QStringLiteral("GARNOST ver 1.0");
}
QString endOfFileLine()
{
    return QStringLiteral("0,0,0,The End of File....");
}
QString quotedEndOfFileLine()
{
    return QStringLiteral("0,0,0,\"The End of File....\"");
}
QString zeroEndRow()
{
    return QStringLiteral("0,0,");
}

QString fileTrailerLine(const QString &fullName)
{
    // Eight dashes before the name and twelve after; the result trailer has five after and the
    // ergonomics trailer seven on each side, so each kind of file closes with its own exact line.
    return QStringLiteral("-------- The End of File ") + fullName + QStringLiteral(" ------------");
}

QString resultTrailerLine(const QString &fullName)
{
    return QStringLiteral("-------- The End of File ") + fullName + QStringLiteral(" -----");
}

QString ergonomicsReportTrailerLine(const QString &fullName)
{
    return QStringLiteral("------- The End of File ") + fullName + QStringLiteral(" -------");
}

}  // namespace fileLines
