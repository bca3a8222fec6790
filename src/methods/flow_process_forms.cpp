// The flow process chart windows by name.
#include "methods/frm_fpc_input.h"
#include "methods/frm_fpc_summary.h"
#include "methods/methods_forms.h"

void registerFlowProcessForms()
{
    forms::registerForm<frmFPCInput>();
    forms::registerForm<frmFPSum>();
}
