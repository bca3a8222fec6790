// The learning-curve windows by name.
#include "economics/economics_forms.h"

void registerLearningCurveForms() {}
