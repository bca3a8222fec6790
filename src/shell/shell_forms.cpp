// The shell's windows by name.
#include "shell/shell_forms.h"

#include "common/form.h"
#include "shell/artwork.h"
#include "shell/frm_about.h"
#include "shell/frm_gn_main.h"
#include "shell/frm_splash.h"
#include "shell/help_topics.h"

#include <QApplication>

namespace shell {

void registerShellForms()
{
    // The program's icon: the help windows and any other window without an
    // icon of its own show it too.
    QApplication::setWindowIcon(programIcon());
    forms::registerForm(QStringLiteral("frmSplash"), [] { return new frmSplash; });
    forms::registerForm(QStringLiteral("frmGNMain"), [] { return new frmGNMain; });
    forms::registerForm(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    registerHelpTopics();
}

}  // namespace shell
