// The methods-analysis windows by name.
#include "methods/methods_forms.h"

void registerMethodsForms()
{
    registerParetoForms();
    registerGanttForms();
    registerFlowProcessForms();
    registerWorkerMachineForms();
    registerLineBalancingForms();
}
