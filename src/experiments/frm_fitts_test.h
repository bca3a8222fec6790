#pragma once
// The Fitts tapping task window: set the targets' size and distance and the
// number of trials, then tap the green target 100 times per trial. Target
// places, the run and the report come from experiments/core/fitts_targets.h.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "common/controls.h"
#include "experiments/core/fitts_targets.h"
#include "experiments/experiment_window.h"

// A plain area that takes mouse clicks itself (a target, or the task area
// around them), so a click on a target never reaches the area below it.
class TapSurface : public QFrame {
public:
    using QFrame::QFrame;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class frmFittsTest : public ExperimentWindow {
    Q_OBJECT
public:
    static QString name() { return experimentWindowName(Experiment::Fitts); }
    frmFittsTest();

    QFrame *Shape4 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    QScrollBar *HSBTSize = nullptr;
    QLabel *lblAreaSize = nullptr;
    QFrame *Shape1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QScrollBar *HSBTDist = nullptr;
    QLabel *Label9 = nullptr;
    QFrame *Shape3 = nullptr;
    QLabel *Label2 = nullptr;
    QScrollBar *HSBNTrials = nullptr;
    QLabel *lblNTrials = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label10 = nullptr;
    TapSurface *fraTaskArea = nullptr;
    ControlArray<TapSurface> Target{QStringLiteral("Target")};
    QLabel *Label11 = nullptr;
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdResults = nullptr;
    QPushButton *cmdEndPP = nullptr;

    const fitts::TappingRun &run() const { return m_run; }
    // Where the targets stand now, in twips of the task area.
    const fitts::TargetLayout &layout() const { return m_layout; }

protected:
    void experimentLoad() override;

private:
    void buildSettings(QWidget *central);
    void buildTaskArea(QWidget *central);
    void layoutTargets();
    void startRun();
    void presentTrial();
    void tap(const std::function<fitts::TappingRun::Outcome(qint64)> &action);
    void showTargetColours();
    void finishRun();
    void showReport();

    fitts::TappingRun m_run;
    fitts::TargetLayout m_layout;
};
