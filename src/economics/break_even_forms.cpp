// The break-even windows by name.
#include "economics/economics_forms.h"

#include "common/form.h"
#include "economics/frm_break_even.h"

void registerBreakEvenForms()
{
    forms::registerForm<frmBreakEven>();
}
