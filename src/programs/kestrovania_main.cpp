// The main program: the start-up window, then the main menu and its tools.
#include "common/controls.h"
#include "common/form.h"
#include "common/platform/platform.h"
#include "common/core/program_info.h"
#include "shell/frm_splash.h"
#include "programs/kestrovania_windows.h"

#ifdef KV_STARTUP_PROBE
#include "common/startup_probe.h"
#endif

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
#ifdef KV_STARTUP_PROBE
    startupProbe::install();
#endif
    setProgramInfo({QStringLiteral("Kestrovania"), KV_VERSION_MAJOR, KV_VERSION_MINOR, KV_VERSION_REVISION});
    installFontSubstitutes();
    installRealPlatform();
    // The program ends only from the main menu; a moment with every window
    // hidden (a tool handing back) must not end it.
    app.setQuitOnLastWindowClosed(false);

    registerKestrovaniaWindows();

    forms::show(frmSplash::name());
    return app.exec();
}
