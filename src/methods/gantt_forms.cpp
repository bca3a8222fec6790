// The Gantt chart window by name.
#include "methods/methods_forms.h"

void registerGanttForms() {}
