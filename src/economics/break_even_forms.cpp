// The break-even windows by name.
#include "economics/economics_forms.h"

void registerBreakEvenForms() {}
