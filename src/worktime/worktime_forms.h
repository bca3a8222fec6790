#pragma once
// Registers the work-measurement windows with the window registry.
void registerWorktimeForms();
