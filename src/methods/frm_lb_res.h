#pragma once
// The line-balancing results window: the shared results window with the
// line-balancing texts; the input window writes the report into it.

#include "common/result_text_window.h"

class frmLBRes : public ResultTextWindow {
    Q_OBJECT
public:
    frmLBRes();
    static QString name() { return QStringLiteral("frmLBRes"); }

    static ResultTextDesign lineBalancingDesign();

protected:
    // The engraved rule under the menu bar spans the window, whatever its
    // width, and no further.
    void resizeEvent(QResizeEvent *event) override;
};
