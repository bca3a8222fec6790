#pragma once
// The two-point learning-curve graph, opened by frmLCTpt.

#include "economics/frm_lc_graph_window.h"

class frmLCGraph : public LearningCurveGraphWindow {
    Q_OBJECT
public:
    frmLCGraph();
    static QString name() { return QStringLiteral("frmLCGraph"); }

    // Opens the graph afresh, closing an open one first. The standard time
    // typed in the two-point window is the graph's when it has none yet.
    static void openFresh(double typedStandardTime);

    // What the graph remembers from one opening to the next, for the run.
    static lc::GraphMemory &memory();

protected:
    double offeredStandardTime() const override;
};
