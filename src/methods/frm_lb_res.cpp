// The line-balancing instance of the shared results window.
#include "methods/frm_lb_res.h"

#include <QFrame>

#include "methods/frm_lb_input.h"

// The shared results window's design for line balancing: its texts, file filter and clear item,
// owned by the input window. The rectangle is in twips: left 285, top 855, width 8730, height
// 5910.
ResultTextDesign frmLBRes::lineBalancingDesign()
{
    ResultTextDesign design;
    design.name = name();
    design.caption = QStringLiteral("Line Balancing Results");
    design.filter = QStringLiteral("Line Balancing Result Files (*.txt)|*.txt");
    design.clearItemName = QStringLiteral("mnuNew");
    design.clearItemCaption = QStringLiteral("&New");
    design.savedTitle = QStringLiteral("Line Balancing Results");
    design.printTitle = QStringLiteral("LINE BALANCING RESULT");
    design.spacing = BannerStyle::LineBalancing;
    design.owner = frmLBInput::name();
    design.enabler = ResultTextDesign::OwnerEnables;
    design.twips = QRect(285, 855, 8730, 5910);
    return design;
}

frmLBRes::frmLBRes() : ResultTextWindow(lineBalancingDesign()) {}

void frmLBRes::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first, and the rules are widened to the central widget's
    // new width afterwards; each keeps its position and height.
    ResultTextWindow::resizeEvent(event);
    if (!centralWidget()) return;
    for (int i : Line1.indexes()) {
        QFrame *rule = Line1[i];
        rule->setGeometry(rule->x(), rule->y(), centralWidget()->width(), rule->height());
    }
}
