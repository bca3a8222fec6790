#pragma once
// The visual inspection experiment: after a pause and a beep a resistor is
// drawn; the participant answers Same (Z) or Different (/) about its leads.
// Closing it goes back to the main menu, not the hub.

#include "common/controls.h"
#include "experiments/core/resistor_trials.h"
#include "experiments/experiment_window.h"

class LineControl;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

class frmVisualInsp : public ExperimentWindow {
    Q_OBJECT
public:
    static QString name() { return experimentWindowName(Experiment::VisualInspection); }
    frmVisualInsp();

    QFrame *Shape3;
    QLabel *Label2;
    QScrollBar *HSBNTrials;
    QLabel *lblNTrials;
    QFrame *Shape4;
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    ControlArray<QPushButton> cmdSize{QStringLiteral("cmdSize")};
    QPushButton *cmdExperiment;
    QPushButton *cmdRes;
    QPushButton *cmdNew;
    QPushButton *cmdEXIT;
    QFrame *fraVisInsp;
    LineControl *Line1;
    LineControl *Line2;
    QFrame *Shape1;
    QLabel *Label5;
    QLabel *lblMsgPanel;
    QPushButton *cmdEqual;
    QPushButton *cmdUnequal;

    int trialCount() const { return m_trialCount; }
    int currentTrial() const { return m_currentTrial; }
    const visualInspection::Resistor &resistor() const { return m_resistor; }
    const visualInspection::RunRecord &run() const { return m_run; }

protected:
    void experimentLoad() override;
    bool formKeyPress(QKeyEvent *event) override;

private:
    void buildSettings(QWidget *central);
    void buildInspectionArea(QWidget *central);
    void startExperiment();
    void newExperiment();
    void viewResults();
    void presentResistor();
    void drawResistor();
    void respond(bool equal);
    void recordResponse(qint64 reading, bool equal);
    void setSettingsEnabled(bool on);
    void setResponseButtonsShown(bool on);

    int m_trialCount = 0;
    int m_currentTrial = 1;
    int m_sizeIndex = 0;
    int m_bodyWidth = 0;  // 0: no size chosen yet
    int m_leadWidth = 2;
    qint64 m_stimulusOnset = 0;
    bool m_onsetTaken = false;  // no resistor shown yet: the first comes at once
    visualInspection::Resistor m_resistor;
    visualInspection::RunRecord m_run;
};
