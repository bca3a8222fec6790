// The standard-data windows by name.
#include "worktime/worktime_forms.h"

#include "common/form.h"
#include "worktime/frm_drill.h"
#include "worktime/frm_lathe.h"
#include "worktime/frm_mill.h"

// Each standard-data window class is registered, so the registry can open it by its name.
void registerStandardDataForms()
{
    forms::registerForm<frmDrill>();
    forms::registerForm<frmLathe>();
    forms::registerForm<frmMill>();
}
