// Where the main menu meets the tools: the one place that links the shell
// and every tool library, so each tool window's name comes from its class
// (the experiments' from their table).
#include "programs/kestrovania_windows.h"

#include "economics/economics_forms.h"
#include "economics/frm_break_even.h"
#include "economics/frm_incent.h"
#include "economics/frm_lc_main.h"
#include "economics/frm_value_eng.h"
#include "economics/frm_value_eng_pr.h"
#include "economics/help_windows.h"
#include "experiments/core/experiments.h"
#include "experiments/experiment_forms.h"
#include "methods/frm_fpc_input.h"
#include "methods/frm_gantt.h"
#include "methods/frm_lb_input.h"
#include "methods/frm_man_mc.h"
#include "methods/frm_pareto.h"
#include "methods/help_windows.h"
#include "methods/methods_forms.h"
#include "shell/shell_forms.h"
#include "shell/tool_placeholders.h"
#include "workplace/frm_ctd.h"
#include "workplace/frm_heat_stress.h"
#include "workplace/frm_illumination.h"
#include "workplace/frm_noise.h"
#include "workplace/workplace_forms.h"
#include "worktime/frm_drill.h"
#include "worktime/frm_lathe.h"
#include "worktime/frm_mill.h"
#include "worktime/frm_time_study.h"
#include "worktime/frm_ws_main.h"
#include "worktime/help_window_names.h"
#include "worktime/worktime_forms.h"

// Builds the shell's table of tool window names. Most come from each tool class's name(), the
// seven experiments come from experimentWindowName by their Experiment value, and the help windows
// come from each library's help names, so the shell can open any tool by name alone.
shell::ToolWindows kestrovaniaToolWindows()
{
    // Designated initializers must appear in the same order as the members are declared in
    // shell::ToolWindows, so a new entry goes in at the matching place.
    return {
        .ctdChecklist = frmCTD::name(),
        .noise = frmNoise::name(),
        .illumination = frmIllumination::name(),
        .heatStress = frmHeatStress::name(),
        .pareto = frmPareto::name(),
        .gantt = frmGantt::name(),
        .flowProcessChart = frmFPCInput::name(),
        .workerMachine = frmManMC::name(),
        .lineBalancing = frmLBInput::name(),
        .timeStudy = frmTimeStudy::name(),
        .drill = frmDrill::name(),
        .lathe = frmLathe::name(),
        .mill = frmMill::name(),
        .workSampling = frmWSMain::name(),
        .simpleReactionTime = experimentWindowName(Experiment::SimpleReaction),
        .choiceReactionTime = experimentWindowName(Experiment::ChoiceReaction),
        .psychophysics = experimentWindowName(Experiment::Psychophysics),
        .fittsTapping = experimentWindowName(Experiment::Fitts),
        .memorySpan = experimentWindowName(Experiment::MemorySpan),
        .stroopTest = experimentWindowName(Experiment::Stroop),
        .visualInspection = experimentWindowName(Experiment::VisualInspection),
        .breakEven = frmBreakEven::name(),
        .incentives = frmIncent::name(),
        .learningCurve = frmLCMain::name(),
        .valueEngineering = frmValueEng::name(),
        .valueEngineeringPrintLayout = frmValueEngPr::name(),
        .timeStudyHelp = worktimeHelp::timeStudyDataEntry(),
        .standardDataHelp = worktimeHelp::standardData(),
        .workSamplingHelp = worktimeHelp::workSampling(),
        .flowProcessChartHelp = methodsHelp::FlowProcessChart,
        .lineBalancingHelp = methodsHelp::LineBalancing,
        .breakEvenHelp = economicsHelp::BreakEven,
        .learningCurveHelp = economicsHelp::LearningCurve,
        .valueEngineeringHelp = economicsHelp::ValueEngineering,
    };
}

void registerKestrovaniaTools()
{
    registerWorktimeForms();
    registerMethodsForms();
    registerEconomicsForms();
    registerWorkplaceForms();
    registerExperimentForms();
}

void registerKestrovaniaWindows()
{
    shell::registerShellForms(kestrovaniaToolWindows());
    registerKestrovaniaTools();
    // Tools whose windows are not registered by now get their stand-ins.
    shell::registerToolPlaceholders();
}
