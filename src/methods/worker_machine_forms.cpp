// The worker-machine windows by name.
#include "methods/methods_forms.h"

void registerWorkerMachineForms() {}
