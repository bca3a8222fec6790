// The ergonomics program: its frame with the lifting calculator, or the
// anthropometry window when the main program asked for it.
#include "common/controls.h"
#include "common/form.h"
#include "common/platform/platform.h"
#include "common/core/program_info.h"
#include "lifting/frm_niosh.h"
#include "programs/vostrik_windows.h"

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
    setProgramInfo({QStringLiteral("Vostrik"), KV_VERSION_MAJOR, KV_VERSION_MINOR, KV_VERSION_REVISION});
    installFontSubstitutes();
    installRealPlatform();
    // The program ends by "E&xit" or by closing its frame, nothing else.
    app.setQuitOnLastWindowClosed(false);

    registerVostrikWindows();

    // The calculator is the start-up window; its load may hand over to
    // the anthropometry window at once.
    forms::show(frmNIOSH::name());
    return app.exec();
}
