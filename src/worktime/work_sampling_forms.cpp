// The work-sampling windows by name.
#include "worktime/worktime_forms.h"

void registerWorkSamplingForms() {}
