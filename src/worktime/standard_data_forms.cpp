// The standard-data windows by name.
#include "worktime/worktime_forms.h"

void registerStandardDataForms() {}
