// The flow process chart windows by name.
#include "methods/frm_fpc_input.h"
#include "methods/frm_fpc_summary.h"
#include "methods/methods_forms.h"

void registerFlowProcessForms()
{
    forms::registerForm(QStringLiteral("frmFPCInput"), [] { return new frmFPCInput; });
    forms::registerForm(QStringLiteral("frmFPSum"), [] { return new frmFPSum; });
}
