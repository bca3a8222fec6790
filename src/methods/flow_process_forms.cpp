// The flow process chart windows by name.
#include "methods/methods_forms.h"

void registerFlowProcessForms() {}
