#pragma once
// The ergonomics program's side of the request file "temp.ott": is the
// anthropometry window asked for, and putting the file back to "Niosh" once
// that request has been served. QtCore only; the file is never deleted.

#include <QString>

namespace lifting {

// True when "temp.ott" is a plain file in the folder and its first field,
// read as the data files are read and with leading blanks removed, is
// exactly "Anthro". A missing, empty or unreadable file gives false.
bool anthropometryRequested(const QString &folder);

// Replaces the file's content with the single line "Niosh" CR LF. Returns
// 0 or the number of the run-time error the write failed with.
int resetToolRequest(const QString &folder);

}  // namespace lifting
