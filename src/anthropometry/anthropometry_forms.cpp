// The anthropometry windows by name.
#include "anthropometry/anthropometry_forms.h"

#include "anthropometry/frm_anthro.h"
#include "common/form.h"

void registerAnthropometryForms()
{
    forms::registerForm<frmanthro>();
}
