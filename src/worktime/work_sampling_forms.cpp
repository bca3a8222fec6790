// The work-sampling windows by name.
#include "common/form.h"
#include "worktime/frm_ws_main.h"
#include "worktime/frm_ws_res.h"
#include "worktime/frm_ws_rnd.h"
#include "worktime/worktime_forms.h"

// The sample-size, schedule and schedule-list windows are registered. The schedule window opens
// the list window by frmWSRes::name(), so the list window needs its registration.
void registerWorkSamplingForms()
{
    forms::registerForm<frmWSMain>();
    forms::registerForm<frmWSRnd>();
    forms::registerForm<frmWSRes>();
}
