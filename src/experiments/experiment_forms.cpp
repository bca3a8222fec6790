// The cognitive experiments' windows by name.
#include "experiments/experiment_forms.h"

#include "common/form.h"

void registerExperimentForms() {}
