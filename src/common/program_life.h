#pragma once
// A program's own folder and its end, the same in both programs. The
// folder is where "temp.ott" and the ergonomics program live; tests point it
// at a scratch folder. Ending the program goes through one exit request so tests can see
// it made without the test process ending.

#include <QString>
#include <functional>

namespace programLife {

// The folder of the running program file, unless a test set another one.
QString programFolder();
// An empty folder goes back to the program file's own folder.
void setProgramFolder(const QString &folder);

// Ends the program at once: every window, shown or hidden, is discarded
// without its unload handling, then the exit request is made with code 0.
void endProgram();

// What endProgram() asks of the application; QCoreApplication::exit by default.
using ExitRequest = std::function<void(int exitCode)>;
void setExitRequest(ExitRequest request);

}  // namespace programLife
