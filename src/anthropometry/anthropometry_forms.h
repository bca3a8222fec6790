#pragma once
// Registers the anthropometry window. The program hands in how a new window
// takes its place in the frame that holds its tools; without it the window
// stands on its own.

#include <functional>

class Form;

void registerAnthropometryForms(const std::function<void(Form *)> &placeInFrame = {});
