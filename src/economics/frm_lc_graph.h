#pragma once
// The two-point learning-curve graph, opened by frmLCTpt.

#include "economics/frm_lc_graph_window.h"

class frmLCGraph : public LearningCurveGraphWindow {
    Q_OBJECT
public:
    frmLCGraph();
};
