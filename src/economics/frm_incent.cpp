// The incentives window: its boxes and plan options, the two views and the
// commands that switch between them, Show Graph's checks, Print Graph and
// the way back. The graph's labels and lines are in frm_incent_graph.cpp,
// the arithmetic in incentive_plans.h and incentive_graph.h.
#include "common/controls.h"
#include "economics/frm_incent.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/drawing_surface.h"
#include "common/printed_window.h"

namespace {

// A Participation refusal from checkInputs shows the first message. Any other refusal shows the
// base-rate message.
const QString ParticipationMessage = QStringLiteral("Worker Participation should be from ZERO to 100 %!!!");
const QString BaseRateMessage = QStringLiteral("Base Rate should be greater than ZERO!!");

// Plan boxes are always 285 twips tall and captions 255. Both helpers return the control they were
// given, so a call can create and place in one expression.
QLineEdit *planBox(QLineEdit *b, const QString &text, int left, int top, int width)
{
    b->setText(text);
    placeTwips(b, left, top, width, 285);
    return b;
}

QLabel *planCaption(QLabel *l, const QString &text, int left, int top, int width)
{
    l->setText(text);
    placeTwips(l, left, top, width, 255);
    return l;
}

}  // namespace

frmIncent::frmIncent() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral(" Incentives"));
    move(twips(405), twips(975));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(8745), twips(6105));
    // The plan-input view is the desktop's button face; the graph's white
    // page shows only in the graph view.
    setSystemFace(central, QPalette::Button);
    setCentralWidget(central);

    // Created first, so it lies under every label, line and shape.
    drawing = makeControl<DrawingSurface>(central, QStringLiteral("drawing"));
    // The surface covers the whole client area and passes clicks through to the controls stacked
    // above it.
    drawing->setGeometry(central->rect());
    drawing->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The inputs are built last so that the cover and the input frame stack above the graph's
    // labels and lines and hide them in the plan-input view.
    buildGraph(central);
    buildFormulas(central);
    buildLegends(central);
    buildInputs(central);
    buildMenus();
    connectHandlers();
}

void frmIncent::buildInputs(QWidget *central)
{
    // The cover spans 480 to 6975 across and 360 to 6015 down, under the input frame. ShowGraph
    // hides it to reveal the graph.
    Shape2 = makeControl<QFrame>(central, QStringLiteral("Shape2"));
    placeTwips(Shape2, 480, 360, 6495, 5655);
    setSystemFace(Shape2, QPalette::Button);

    // Opaque over the cover, in its colour: the inputs in the desktop's
    // button face and button text.
    fraInData = makeFrame(central, QStringLiteral("fraInData"), QString(), 600, 840, 6255, 4215);
    setSystemFace(fraInData, QPalette::Button);
    // The Label1 indices name the captions and do not follow placement order. Index 0 is in
    // fraInData; 3, 1, 4 and 2 are in Frame2.
    planCaption(Label1.add(fraInData, 0), QStringLiteral("Hourly Base Rate ($)"), 270, 285, 1755);
    txtBWage = planBox(makeControl<QLineEdit>(fraInData, QStringLiteral("txtBWage")), QString(), 2040, 240, 1215);

    fraDay = makeFrame(fraInData, QStringLiteral("fraDay"), QStringLiteral("SELECT Wage Plan"), 240, 720,
                       3975, 1095);
    const QString plans[] = {QStringLiteral("DAYWORK Plans"), QStringLiteral("STANDARD HOUR Plans"),
                             QStringLiteral("Incentive with Variable Participation")};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = optPlan.add(fraDay, i);
        option->setText(plans[i]);
        placeTwips(option, 480, 240 + 240 * i, 3375, 255);
    }
    optPlan[0]->setChecked(true);

    Frame2 = makeFrame(fraInData, QStringLiteral("Frame2"),
                       QStringLiteral("Incentive with Various Participation"), 240, 2280, 5535, 1575);
    planCaption(Label1.add(Frame2, 3), QStringLiteral("Hourly Base Rate ($)"), 1200, 360, 1755);
    planCaption(Label1.add(Frame2, 1), QStringLiteral("Worker Participation (%)"), 3000, 360, 2055);
    planCaption(Label1.add(Frame2, 4), QStringLiteral("Plan 1"), 480, 720, 615);
    planCaption(Label1.add(Frame2, 2), QStringLiteral("Plan 2"), 480, 1080, 615);
    // Boxes 0 and 1 take the plans' rates, which choosePlan fills from the base rate. Boxes 2 and
    // 3 take the participations and start at "0".
    planBox(txtPlan.add(Frame2, 0), QString(), 1440, 720, 855);
    planBox(txtPlan.add(Frame2, 1), QString(), 1440, 1080, 855);
    planBox(txtPlan.add(Frame2, 2), QStringLiteral("0"), 3360, 720, 1215);
    planBox(txtPlan.add(Frame2, 3), QStringLiteral("0"), 3360, 1080, 1215);
    Frame2->hide();

    // All command buttons share one column at left 7080. Only Command1, the way back, stays
    // visible after construction.
    const auto button = [central](const QString &name, const QString &text, int top) {
        return makeTextControl<QPushButton>(central, name, text, 7080, top, 1575, 375);
    };
    cmdShowGr = button(QStringLiteral("cmdShowGr"), QStringLiteral("Show Graph"), 2640);
    cmdShowWg = button(QStringLiteral("cmdShowWg"), QStringLiteral("Edit Plans"), 4680);
    cmdPrintGr = button(QStringLiteral("cmdPrintGr"), QStringLiteral("Print Graph"), 5160);
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("GO Back to Main"), 5640);
    for (QPushButton *b : {cmdShowGr, cmdShowWg, cmdPrintGr}) b->hide();
}

void frmIncent::buildMenus()
{
    // The lambda reads mnuWind when it is called, not when it is made, so every call must come
    // after mnuWind is assigned below.
    const auto item = [this](const QString &name, const QString &text) {
        return addMenuItem(mnuWind, name, text);
    };
    mnuWind = addNamedMenu(menuBar(), QStringLiteral("mnuWind"), QStringLiteral("&Tools"));
    mnuwge = item(QStringLiteral("mnuwge"), QStringLiteral("Wage &Plan"));
    mnuGrp = item(QStringLiteral("mnuGrp"), QStringLiteral("Show &Graph"));
    mnuBar1 = mnuWind->addSeparator();
    mnuBar1->setObjectName(QStringLiteral("mnuBar1"));
    mnuPrint = item(QStringLiteral("mnuPrint"), QStringLiteral("&Print Graph"));
    mnuBar = mnuWind->addSeparator();
    mnuBar->setObjectName(QStringLiteral("mnuBar"));
    mnuGB = item(QStringLiteral("mnuGB"), QStringLiteral("Go &Back to Main"));
}

void frmIncent::connectHandlers()
{
    // Each edit re-reads the base rate. Show Graph is visible only while that rate is above zero;
    // for example, "0" or an empty box hides it.
    formEvents::onChange(txtBWage, [this] {
        m_inputs.baseRate = numtext::lenientValue(txtBWage->text());
        cmdShowGr->setVisible(m_inputs.baseRate > 0);
    });
    // Each plan box keeps its own planInputs slot up to date, slot i for box i.
    for (int i = 0; i < 4; ++i)
        formEvents::onChange(
            txtPlan[i], [this, i] { m_inputs.planInputs[i] = numtext::lenientValue(txtPlan[i]->text()); });
    for (int i = 0; i < 3; ++i) formEvents::onOptionClick(optPlan[i], [this, i] { choosePlan(i); });

    formEvents::onClick(mnuGrp, [this] { ShowGraph(); });
    formEvents::onClick(cmdShowGr, [this] { ShowGraph(); });
    formEvents::onClick(mnuwge, [this] { showPlanInputs(); });
    formEvents::onClick(cmdShowWg, [this] { showPlanInputs(); });
    formEvents::onClick(mnuPrint, [this] { PrintGraph(); });
    formEvents::onClick(cmdPrintGr, [this] { PrintGraph(); });
    formEvents::onClick(Command1, [this] { goBack(); });
    formEvents::onClick(mnuGB, [this] { goBack(); });
}

void frmIncent::formLoad()
{
    ResetToPlanInput();
    mnuPrint->setEnabled(false);
    m_inputs.plan = incentive::Daywork;
}

void frmIncent::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}

void frmIncent::goBack()
{
    forms::unload(this);
}

// Both plans start from the base rate; their boxes' change handlers take the
// values over.
void frmIncent::choosePlan(int i)
{
    // The option's index is stored as the plan. Only the variable-participation plan shows Frame2.
    m_inputs.plan = qint16(i);
    if (i == incentive::VariableParticipation) {
        Frame2->show();
        const QString rate = numtext::strDouble(m_inputs.baseRate);
        txtPlan[0]->setText(rate);
        txtPlan[1]->setText(rate);
    } else {
        Frame2->hide();
    }
}

void frmIncent::showPlanInputs()
{
    ResetToPlanInput();
    mnuwge->setEnabled(false);
    mnuGrp->setEnabled(true);
    cmdShowGr->show();
    cmdPrintGr->hide();
    cmdShowWg->hide();
    fraInData->show();
    mnuPrint->setEnabled(false);
}

void frmIncent::ShowGraph()
{
    // For the variable plan, all four boxes are re-read right before the check, so planInputs
    // matches the boxes' current text.
    if (m_inputs.plan == incentive::VariableParticipation)
        for (int i = 0; i < 4; ++i) m_inputs.planInputs[i] = numtext::lenientValue(txtPlan[i]->text());
    const incentive::Gate gate = incentive::checkInputs(m_inputs);
    // The base rate returned by the check is stored whether or not the inputs are refused.
    m_inputs.baseRate = gate.baseRate;
    if (gate.refusal != incentive::Refusal::None) {
        ResetToPlanInput();
        showMessage(
            gate.refusal == incentive::Refusal::Participation ? ParticipationMessage : BaseRateMessage,
            ErrorTitle, MsgIcon::Question);
        return;
    }

    // The menus switch to the graph view before the graph is written.
    mnuGrp->setEnabled(false);
    mnuwge->setEnabled(true);
    // Hiding the input frame and its cover uncovers the drawing surface, which is given a white
    // background.
    fraInData->hide();
    Shape2->hide();
    drawing->setBackground(Qt::white);
    drawing->show();
    try {
        writeGraph(incentive::drawGraph(m_inputs));
    } catch (const RunTimeError &e) {
        ResetToPlanInput();
        showMessage(errorBoxText(e.number(), ErrorTextForm::Blank));
        return;
    }
    // The buttons switch to the graph view only after the graph has been written without error.
    cmdShowGr->hide();
    cmdPrintGr->show();
    cmdShowWg->show();
    mnuPrint->setEnabled(true);
}

void frmIncent::PrintGraph()
{
    // The two graph-view buttons are hidden while the image is taken and shown again afterwards,
    // whether or not printing fails.
    cmdPrintGr->hide();
    cmdShowWg->hide();
    const int error = printWindowImage(centralWidget());
    if (error) showMessage(errorBoxText(error));
    cmdPrintGr->show();
    cmdShowWg->show();
}
