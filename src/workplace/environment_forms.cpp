// The noise, illumination and heat-stress windows by name.
#include "workplace/workplace_forms.h"

void registerEnvironmentForms() {}
