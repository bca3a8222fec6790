// The value-engineering windows by name.
#include "economics/economics_forms.h"

void registerValueEngineeringForms() {}
