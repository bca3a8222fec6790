#pragma once
// The request file by which the main program tells the ergonomics program
// which tool to open: "temp.ott" in the programs' folder, one line holding
// one of the two request words. The main program writes it, the ergonomics
// program reads it and puts it back to the calculator's word.

#include <QString>

namespace toolRequest {

inline const QString FileName = QStringLiteral("temp.ott");
inline const QString Niosh = QStringLiteral("Niosh");
inline const QString Anthro = QStringLiteral("Anthro");

}  // namespace toolRequest
