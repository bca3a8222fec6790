// The observation grid and the foreign-element table by name.
#include "worktime/worktime_forms.h"

void registerObservationForms() {}
