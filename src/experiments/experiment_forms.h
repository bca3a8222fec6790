#pragma once
// Registers the cognitive experiments' windows with the window registry.
void registerExperimentForms();
