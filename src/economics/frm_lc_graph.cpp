// The two-point graph's place, owner and memory.
#include "economics/frm_lc_graph.h"

#include "economics/frm_lc_tpt.h"

namespace {

// A function-local static, so the value typed in the two-point window outlives each graph window
// until the next openFresh.
double &typedByOpener()
{
    static double typed = 0.0;
    return typed;
}

}  // namespace

frmLCGraph::frmLCGraph()
    : LearningCurveGraphWindow(
          name(), QStringLiteral("Learning Curve (Graph)"), lc::GraphKind::TwoPoint, frmLCTpt::name(),
          memory(), {1980, 960, 3360, 4500, 960, 3720, 6600, QStringLiteral("Learning Curve Equation")})
{
}

void frmLCGraph::openFresh(double typedStandardTime)
{
    // Stored before the window is built again, so that offeredStandardTime already returns the new
    // value when the window asks for it.
    typedByOpener() = typedStandardTime;
    forms::unload(name());
    forms::show(name());
}

lc::GraphMemory &frmLCGraph::memory()
{
    // The same object for the whole run, held by reference as each window's m_memory.
    static lc::GraphMemory kept;
    return kept;
}

double frmLCGraph::offeredStandardTime() const
{
    return typedByOpener();
}
