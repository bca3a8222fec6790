// The work-sampling windows by name.
#include "common/form.h"
#include "worktime/frm_ws_main.h"
#include "worktime/frm_ws_res.h"
#include "worktime/frm_ws_rnd.h"
#include "worktime/worktime_forms.h"

void registerWorkSamplingForms()
{
    forms::registerForm(QStringLiteral("frmWSMain"), [] { return new frmWSMain; });
    forms::registerForm(QStringLiteral("frmWSRnd"), [] { return new frmWSRnd; });
    forms::registerForm(QStringLiteral("frmWSRes"), [] { return new frmWSRes; });
}
