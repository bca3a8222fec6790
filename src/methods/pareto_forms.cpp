// The Pareto chart window by name.
#include "methods/methods_forms.h"

void registerParetoForms() {}
