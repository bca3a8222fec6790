#pragma once
// Registers the economic-analysis windows with the window registry.
void registerEconomicsForms();

// Each tool registers its own windows.
void registerBreakEvenForms();        // break-even analysis
void registerIncentiveForms();        // wage incentive plans and their graph
void registerLearningCurveForms();    // learning-curve hub, methods, graphs
void registerValueEngineeringForms(); // value engineering and its print layout
