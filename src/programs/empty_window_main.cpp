// The benchmark's yardstick: an empty Qt Widgets main window with the
// start-up probe, built like the two programs.
#include "common/startup_probe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    startupProbe::install();
    QMainWindow w;
    w.show();
    return app.exec();
}
