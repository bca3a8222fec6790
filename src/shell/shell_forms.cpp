// The shell's windows by name.
#include "shell/shell_forms.h"

#include "common/form.h"
#include "shell/artwork.h"
#include "shell/frm_about.h"
#include "shell/frm_gn_main.h"
#include "shell/frm_splash.h"
#include "shell/hand_off_table.h"
#include "shell/help_topics.h"

#include <QApplication>

namespace shell {

void registerShellForms(const ToolWindows &tools)
{
    setToolWindows(tools);
    // The program's icon: the help windows and any other window without an
    // icon of its own show it too.
    QApplication::setWindowIcon(programIcon());
    forms::registerForm<frmSplash>();
    forms::registerForm<frmGNMain>();
    forms::registerForm<frmAbout>();
    registerHelpTopics();
}

}  // namespace shell
