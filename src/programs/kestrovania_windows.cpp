// Where the main menu meets the tools: the one place that links the shell
// and every tool library, so each tool window's name comes from its class.
// Tools whose windows do not name themselves yet are written out here, once.
#include "programs/kestrovania_windows.h"

#include "worktime/frm_drill.h"
#include "worktime/frm_lathe.h"
#include "worktime/frm_mill.h"
#include "worktime/frm_time_study.h"
#include "worktime/frm_ws_main.h"
#include "worktime/help_window_names.h"

shell::ToolWindows kestrovaniaToolWindows()
{
    return {
        .ctdChecklist = QStringLiteral("frmCTD"),
        .noise = QStringLiteral("frmNoise"),
        .illumination = QStringLiteral("frmIllumination"),
        .heatStress = QStringLiteral("frmHeatStress"),
        .pareto = QStringLiteral("frmPareto"),
        .gantt = QStringLiteral("frmGantt"),
        .flowProcessChart = QStringLiteral("frmFPCInput"),
        .workerMachine = QStringLiteral("frmManMC"),
        .lineBalancing = QStringLiteral("frmLBInput"),
        .timeStudy = frmTimeStudy::name(),
        .drill = frmDrill::name(),
        .lathe = frmLathe::name(),
        .mill = frmMill::name(),
        .workSampling = frmWSMain::name(),
        .simpleReactionTime = QStringLiteral("frmSRTExp"),
        .choiceReactionTime = QStringLiteral("frmCRTExp"),
        .psychophysics = QStringLiteral("frmPsychoExp"),
        .fittsTapping = QStringLiteral("frmFittsTest"),
        .memorySpan = QStringLiteral("frmMemorySpan"),
        .stroopTest = QStringLiteral("frmStroop"),
        .visualInspection = QStringLiteral("frmVisualInsp"),
        .breakEven = QStringLiteral("frmBreakEven"),
        .incentives = QStringLiteral("frmIncent"),
        .learningCurve = QStringLiteral("frmLCMain"),
        .valueEngineering = QStringLiteral("frmValueEng"),
        .valueEngineeringPrintLayout = QStringLiteral("frmValueEngPr"),
        .timeStudyHelp = worktimeHelp::timeStudyDataEntry(),
        .standardDataHelp = worktimeHelp::standardData(),
        .workSamplingHelp = worktimeHelp::workSampling(),
    };
}
