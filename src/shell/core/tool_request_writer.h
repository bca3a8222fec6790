#pragma once
// Writing the request file "temp.ott" that tells the ergonomics program
// which of its tools to open: one line, the request word and CR LF, so the
// file is 7 bytes for "Niosh" and 8 for "Anthro". QtCore only.

#include <QString>

namespace shell {

// Replaces "temp.ott" in the folder as a whole. Returns 0, or the number
// of the run-time error the write failed with; a failed write leaves an
// earlier file whole.
int writeToolRequest(const QString &folder, const QString &requestWord);

}  // namespace shell
