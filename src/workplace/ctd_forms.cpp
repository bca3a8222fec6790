// The CTD checklist windows by name.
#include "common/form.h"
#include "workplace/frm_ctd.h"
#include "workplace/frm_ctdp.h"
#include "workplace/workplace_forms.h"

void registerCtdForms()
{
    forms::registerForm<frmCTD>();
    forms::registerForm<frmCTDP>();
}
