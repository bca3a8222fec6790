// The CTD checklist windows by name.
#include "workplace/workplace_forms.h"

void registerCtdForms() {}
