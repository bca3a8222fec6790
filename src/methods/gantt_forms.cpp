// The Gantt chart window by name.
#include "common/form.h"
#include "methods/frm_gantt.h"
#include "methods/methods_forms.h"

void registerGanttForms()
{
    forms::registerForm<frmGantt>();
}
