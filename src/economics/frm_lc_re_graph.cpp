// The regression graph's place, owner and memory.
#include "economics/frm_lc_re_graph.h"

#include <QLineEdit>

#include "economics/frm_lc_reg.h"

// The shared memory() lets every new graph window take up what an earlier regression graph of this
// run left there. frmLCReg is passed as the window that opens it.
frmLCReGraph::frmLCReGraph()
    : LearningCurveGraphWindow(
          name(), QStringLiteral("Learning Curve (Regression Graph)"), lc::GraphKind::Regression,
          frmLCReg::name(), memory(),
          {990, 1080, 3480, 4500, 1080, 3480, 6720, QStringLiteral("Learning Curve Regression Equation")})
{
    txtStTime->setToolTip(QStringLiteral("You can change this standard time"));
}

lc::GraphMemory &frmLCReGraph::memory()
{
    // A function-local static is built on the first call and then kept for the rest of the run.
    static lc::GraphMemory kept;
    return kept;
}
