// The time-study summary by name.
#include "common/form.h"
#include "worktime/frm_ts_summary.h"
#include "worktime/worktime_forms.h"

void registerSummaryForms()
{
    forms::registerForm<frmTSSummary>();
}
