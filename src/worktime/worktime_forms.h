#pragma once
// Registers the work-measurement windows with the window registry.
void registerWorktimeForms();

// Each tool of the subsystem registers its own windows.
void registerObservationForms();   // observation grid and foreign elements
void registerSummaryForms();       // summary and time check
void registerStandardDataForms();  // drilling, lathe and milling
void registerWorkSamplingForms();  // sample size, schedule, schedule list
