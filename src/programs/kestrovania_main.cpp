// The main program: the start-up window, then the main menu.
#include "common/platform/platform.h"
#include "common/program_info.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setProgramInfo({QStringLiteral("Kestrovania"), KV_VERSION_MAJOR, KV_VERSION_MINOR, KV_VERSION_REVISION});
    installRealPlatform();
    QMainWindow w;
    w.show();
    return app.exec();
}
