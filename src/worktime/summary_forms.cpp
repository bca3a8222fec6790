// The time-study summary by name.
#include "worktime/worktime_forms.h"

void registerSummaryForms() {}
