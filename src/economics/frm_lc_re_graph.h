#pragma once
// The regression learning-curve graph with the observed points, opened by
// frmLCReg.

#include "economics/frm_lc_graph_window.h"

class frmLCReGraph : public LearningCurveGraphWindow {
    Q_OBJECT
public:
    frmLCReGraph();
};
