// The work-measurement windows by name.
#include "worktime/worktime_forms.h"

#include "common/form.h"
#include "worktime/frm_time_study.h"
#include "worktime/frm_westing.h"

// The time-study and Westing windows are registered directly. Each tool's own function then
// registers the rest, so this one call covers every work-measurement window.
void registerWorktimeForms()
{
    forms::registerForm<frmTimeStudy>();
    forms::registerForm<frmWesting>();
    registerObservationForms();
    registerSummaryForms();
    registerStandardDataForms();
    registerWorkSamplingForms();
}
