// The incentive windows by name.
#include "common/form.h"
#include "economics/economics_forms.h"
#include "economics/frm_incent.h"

void registerIncentiveForms()
{
    forms::registerForm<frmIncent>();
}
