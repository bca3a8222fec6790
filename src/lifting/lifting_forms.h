#pragma once
// Registers the ergonomics program's frame and calculator windows.
void registerLiftingForms();
