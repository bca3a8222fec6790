// The work-measurement windows by name.
#include "worktime/worktime_forms.h"

void registerWorktimeForms() {}
