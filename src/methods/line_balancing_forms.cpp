// The line-balancing windows by name.
#include "common/form.h"
#include "methods/frm_lb_input.h"
#include "methods/frm_lb_res.h"
#include "methods/methods_forms.h"

void registerLineBalancingForms()
{
    forms::registerForm<frmLBInput>();
    forms::registerForm<frmLBRes>();
}
