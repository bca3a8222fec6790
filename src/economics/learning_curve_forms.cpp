// The learning-curve windows by name.
#include "common/form.h"
#include "economics/economics_forms.h"
#include "economics/frm_lc_graph.h"
#include "economics/frm_lc_main.h"
#include "economics/frm_lc_re_graph.h"
#include "economics/frm_lc_reg.h"
#include "economics/frm_lc_tpt.h"

// Adds each of the five learning-curve window types to the forms registry, so the rest of the
// program can open them by name.
void registerLearningCurveForms()
{
    forms::registerForm<frmLCMain>();
    forms::registerForm<frmLCTpt>();
    forms::registerForm<frmLCReg>();
    forms::registerForm<frmLCGraph>();
    forms::registerForm<frmLCReGraph>();
}
