#pragma once
// The regression learning-curve graph with the observed points, opened by
// frmLCReg.

#include "economics/frm_lc_graph_window.h"

class frmLCReGraph : public LearningCurveGraphWindow {
    Q_OBJECT
public:
    frmLCReGraph();
    static QString name() { return QStringLiteral("frmLCReGraph"); }

    // What the graph remembers from one opening to the next, for the run.
    static lc::GraphMemory &memory();
};
