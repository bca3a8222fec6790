// The incentive windows by name.
#include "economics/economics_forms.h"

void registerIncentiveForms() {}
