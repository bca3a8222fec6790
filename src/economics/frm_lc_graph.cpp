// The two-point graph's place and owner.
#include "economics/frm_lc_graph.h"

frmLCGraph::frmLCGraph()
    : LearningCurveGraphWindow(
          QStringLiteral("frmLCGraph"), QStringLiteral("Learning Curve (Graph)"), lc::GraphKind::TwoPoint,
          QStringLiteral("frmLCTpt"),
          {1980, 960, 3360, 4560, 960, 3720, 6600, QStringLiteral("Learning Curve Equation")})
{
}
