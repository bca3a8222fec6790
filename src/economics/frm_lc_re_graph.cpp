// The regression graph's place and owner.
#include "economics/frm_lc_re_graph.h"

#include <QLineEdit>

frmLCReGraph::frmLCReGraph()
    : LearningCurveGraphWindow(
          QStringLiteral("frmLCReGraph"), QStringLiteral("Learning Curve (Regression Graph)"),
          lc::GraphKind::Regression, QStringLiteral("frmLCReg"),
          {990, 1080, 3480, 4680, 1080, 3480, 6720, QStringLiteral("Learning Curve Regression Equation")})
{
    txtStTime->setToolTip(QStringLiteral("You can change this standard time"));
}
