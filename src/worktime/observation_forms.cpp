// The observation grid and the foreign-element table by name.
#include "worktime/worktime_forms.h"

#include "common/form.h"
#include "worktime/frm_ts_fore.h"
#include "worktime/frm_ts_obs_in.h"

void registerObservationForms()
{
    forms::registerForm<frmTSObsIn>();
    forms::registerForm<frmTSFore>();
}
