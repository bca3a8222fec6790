// Program folder and program end of either program.
#include "common/program_life.h"

#include "common/form.h"

#include <QCoreApplication>

namespace programLife {

namespace {

QString &folderOverride()
{
    // Empty until setProgramFolder gives a folder, so programFolder() falls back to the program
    // file's folder.
    static QString folder;
    return folder;
}

ExitRequest &exitRequest()
{
    static ExitRequest request = [](int code) { QCoreApplication::exit(code); };
    return request;
}

}  // namespace

QString programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}

void endProgram()
{
    // Every window is discarded before the exit request, so a replaced request still finds no
    // windows left.
    forms::discardAll();
    // setExitRequest may store an empty request; then nothing is called and the program keeps
    // running.
    if (exitRequest()) exitRequest()(0);
}

void setExitRequest(ExitRequest request)
{
    exitRequest() = std::move(request);
}

}  // namespace programLife
