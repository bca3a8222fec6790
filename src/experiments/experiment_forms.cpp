// The cognitive experiments' windows by name.
#include "experiments/experiment_forms.h"

#include "common/form.h"
#include "experiments/frm_cog_exp.h"
#include "experiments/frm_crt_exp.h"
#include "experiments/frm_fitts_test.h"
#include "experiments/frm_memory_span.h"
#include "experiments/frm_psycho_exp.h"
#include "experiments/frm_srt_exp.h"
#include "experiments/frm_stroop.h"
#include "experiments/frm_visual_insp.h"
#include "experiments/results_windows.h"

void registerExperimentForms()
{
    // The hub's class is registered first, then the results windows through their own
    // registration, then each experiment window by its class.
    forms::registerForm<frmCogExp>();
    registerResultsWindows();
    forms::registerForm<frmSRTExp>();
    forms::registerForm<frmCRTExp>();
    forms::registerForm<frmPsychoExp>();
    forms::registerForm<frmFittsTest>();
    forms::registerForm<frmMemorySpan>();
    forms::registerForm<frmStroop>();
    forms::registerForm<frmVisualInsp>();
}
