// The ergonomics program: lifting analysis and anthropometry.
#include "common/platform/platform.h"
#include "common/program_info.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setProgramInfo({QStringLiteral("Vostrik"), KV_VERSION_MAJOR, KV_VERSION_MINOR, KV_VERSION_REVISION});
    installRealPlatform();
    QMainWindow w;
    w.show();
    return app.exec();
}
