#pragma once
// The ergonomics program's own folder and its end. The folder is where it
// finds the request file "temp.ott"; tests point it at a scratch folder.
// Ending goes through one exit request so tests can see it made.

#include <QString>
#include <functional>

namespace lifting {

// The folder of the running program file, unless a test set another one.
QString programFolder();
// An empty folder goes back to the program file's own folder.
void setProgramFolder(const QString &folder);

// Ends the program at once: every window is discarded without its unload
// handling, then the exit request is made with code 0.
void endProgram();

using ExitRequest = std::function<void(int exitCode)>;
// QCoreApplication::exit by default.
void setExitRequest(ExitRequest request);

}  // namespace lifting
