// The Pareto chart window by name.
#include "common/form.h"
#include "methods/frm_pareto.h"
#include "methods/methods_forms.h"

void registerParetoForms()
{
    forms::registerForm<frmPareto>();
}
