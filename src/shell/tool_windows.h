#pragma once
// The windows of other libraries that the main menu opens, and the names of
// the help windows those libraries open. The shell links
// none of the tools: the program, which links every one of them, hands their
// names in, each taken from its window class, so a tool's window name is
// written once, in its own class.

#include <QString>

namespace shell {

struct ToolWindows {
    // Ergonomics
    QString ctdChecklist, noise, illumination, heatStress;
    // Quantitative methods
    QString pareto, gantt, flowProcessChart, workerMachine, lineBalancing;
    // Work measurement
    QString timeStudy, drill, lathe, mill, workSampling;
    // Cognitive experiments
    QString simpleReactionTime, choiceReactionTime, psychophysics, fittsTapping, memorySpan, stroopTest,
        visualInspection;
    // Applications
    QString breakEven, incentives, learningCurve, valueEngineering;
    // Value engineering's print layout, which goes before the main menu returns.
    QString valueEngineeringPrintLayout;
    // The help windows that the tools' own windows open too; the shell
    // builds them under these names.
    QString timeStudyHelp, standardDataHelp, workSamplingHelp;
    QString flowProcessChartHelp, lineBalancingHelp;
    QString breakEvenHelp, learningCurveHelp, valueEngineeringHelp;
};

// The names the program handed in (registerShellForms); empty before.
const ToolWindows &toolWindows();

}  // namespace shell
