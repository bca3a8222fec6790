#pragma once
// The fixed first, end-of-data and closing lines that several tools' data
// files and saved reports share, kept in one place so that every writer and
// every header check agrees on them.

#include <QString>

namespace fileLines {

QString versionHeader();            // "Kestrovania ver " and the running program's version
QString productHeader();            // "Kestrovania ver 3.0"
QString ergonomicsProductHeader();  // "KESTROVANIA ver 3.0"
QString legacyHeader();             // "GARNOST ver 1.0"
QString endOfFileLine();            // 0,0,0,The End of File....
QString quotedEndOfFileLine();      // 0,0,0,"The End of File...."
QString zeroEndRow();               // 0,0,

// Closing lines around the full file name as the file dialog gave it.
QString fileTrailerLine(const QString &fullName);              // data files
QString resultTrailerLine(const QString &fullName);            // saved result texts
QString ergonomicsReportTrailerLine(const QString &fullName);  // the ergonomics program's report

}  // namespace fileLines
