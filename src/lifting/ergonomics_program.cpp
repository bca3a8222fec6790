// Program folder and program end of the ergonomics program.
#include "lifting/ergonomics_program.h"

#include "common/form.h"

#include <QCoreApplication>

namespace lifting {

namespace {

// Empty until setProgramFolder stores a folder; programFolder reads an empty value as no override
// and falls back to the program file's folder.
QString &folderOverride()
{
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

void setProgramFolder(const QString &folder) { folderOverride() = folder; }

void endProgram()
{
    forms::discardAll();
    // The windows are discarded first; an empty request, which setExitRequest may store, then
    // skips the exit call.
    if (exitRequest()) exitRequest()(0);
}

void setExitRequest(ExitRequest request) { exitRequest() = std::move(request); }

}  // namespace lifting
