#pragma once
// Registers the methods-analysis windows with the window registry.
void registerMethodsForms();

// Each tool registers its own windows.
void registerParetoForms();          // Pareto chart
void registerGanttForms();           // Gantt chart
void registerFlowProcessForms();     // flow process chart, its file and summary
void registerWorkerMachineForms();   // worker-machine analysis and activity chart
void registerLineBalancingForms();   // line balancing and its result window
