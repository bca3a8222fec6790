// The worker-machine windows by name.
#include "common/form.h"
#include "methods/frm_man_mc.h"
#include "methods/methods_forms.h"

void registerWorkerMachineForms()
{
    forms::registerForm<frmManMC>();
}
