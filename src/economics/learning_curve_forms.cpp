// The learning-curve windows by name.
#include "common/form.h"
#include "economics/economics_forms.h"
#include "economics/frm_lc_graph.h"
#include "economics/frm_lc_main.h"
#include "economics/frm_lc_re_graph.h"
#include "economics/frm_lc_reg.h"
#include "economics/frm_lc_tpt.h"

void registerLearningCurveForms()
{
    forms::registerForm(QStringLiteral("frmLCMain"), [] { return new frmLCMain; });
    forms::registerForm(QStringLiteral("frmLCTpt"), [] { return new frmLCTpt; });
    forms::registerForm(QStringLiteral("frmLCReg"), [] { return new frmLCReg; });
    forms::registerForm(QStringLiteral("frmLCGraph"), [] { return new frmLCGraph; });
    forms::registerForm(QStringLiteral("frmLCReGraph"), [] { return new frmLCReGraph; });
}
