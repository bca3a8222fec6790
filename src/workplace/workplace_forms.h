#pragma once
// Registers the workplace-check windows with the window registry.
void registerWorkplaceForms();

// Each tool registers its own windows.
void registerCtdForms();          // CTD checklist and its printed checklist
void registerEnvironmentForms();  // noise, illumination, heat stress
