// The line-balancing windows by name.
#include "methods/methods_forms.h"

void registerLineBalancingForms() {}
