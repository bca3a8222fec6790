#pragma once
// Registers the anthropometry window.
void registerAnthropometryForms();
