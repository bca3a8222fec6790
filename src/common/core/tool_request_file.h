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

// Replaces "temp.ott" in the folder as a whole with the word and CR LF, so
// the file is 7 bytes for "Niosh" and 8 for "Anthro". Returns 0, or the
// number of the run-time error the write failed with; a failed write leaves
// an earlier file whole.
int write(const QString &folder, const QString &requestWord);

}  // namespace toolRequest
