// The value-engineering windows by name.
#include "economics/economics_forms.h"

#include "common/form.h"
#include "economics/frm_value_eng.h"
#include "economics/frm_value_eng_pr.h"

// Registers both the sheet and its hidden print layout, which the sheet fills before printing.
void registerValueEngineeringForms()
{
    forms::registerForm<frmValueEng>();
    forms::registerForm<frmValueEngPr>();
}
