// The shell's windows by name.
#include "shell/shell_forms.h"

#include "common/form.h"
#include "shell/frm_about.h"
#include "shell/frm_gn_main.h"
#include "shell/frm_splash.h"
#include "shell/help_topics.h"

namespace shell {

void registerShellForms()
{
    forms::registerForm(QStringLiteral("frmSplash"), [] { return new frmSplash; });
    forms::registerForm(QStringLiteral("frmGNMain"), [] { return new frmGNMain; });
    forms::registerForm(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    registerHelpTopics();
}

}  // namespace shell
