// The economic-analysis windows by name.
#include "economics/economics_forms.h"

void registerEconomicsForms()
{
    registerBreakEvenForms();
    registerIncentiveForms();
    registerLearningCurveForms();
    registerValueEngineeringForms();
}
