#pragma once
// The Stroop test window: pick a condition and a number of trials, then name
// the colour each word indicates with the coloured buttons or Z, X, C, V.
// The stimuli and the report come from experiments/core/stroop.h.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/controls.h"
#include "experiments/core/stroop.h"
#include "experiments/experiment_window.h"

class frmStroop : public ExperimentWindow {
    Q_OBJECT
public:
    static QString name() { return experimentWindowName(Experiment::Stroop); }
    frmStroop();

    QFrame *fraCondition = nullptr;
    QLabel *Label1 = nullptr;
    ControlArray<QRadioButton> optCond{QStringLiteral("optCond")};
    ControlArray<QLabel> lblRed{QStringLiteral("lblRed")};
    ControlArray<QLabel> lblPurple{QStringLiteral("lblPurple")};
    ControlArray<QLabel> lblGreen{QStringLiteral("lblGreen")};
    ControlArray<QLabel> lblBlue{QStringLiteral("lblBlue")};
    QLabel *Label4 = nullptr;
    QFrame *Shape1 = nullptr;
    QLabel *lblStimulus = nullptr;
    ControlArray<QPushButton> cmdResp{QStringLiteral("cmdResp")};
    QFrame *Shape3 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblNTrials = nullptr;
    QScrollBar *HSBNTrials = nullptr;
    QPushButton *cmdResults = nullptr;
    QPushButton *cmdEndST = nullptr;
    QPushButton *cmdStart = nullptr;
    QLabel *lblMsgPanel = nullptr;

    // The run as far as it went: the window's own records.
    const stroop::Run &run() const { return m_run; }
    int trialCount() const { return TrialCount; }
    int currentTrial() const { return CurrentTrial; }
    // The ink of the word now shown.
    QColor stimulusInk() const;
    static QColor inkOf(int colour);

protected:
    void experimentLoad() override;
    bool formKeyPress(QKeyEvent *event) override;

private:
    void buildConditionFrame(QWidget *central);
    void buildResponseArea(QWidget *central);
    void resetStroopWindow();
    void startRun();
    void presentNextStimulus(bool newTrial);
    void showStimulus(bool newTrial);
    void respond(int answer);
    void completeStroopRun();
    void showReport();
    void setResponseButtonsEnabled(bool on);

    stroop::Run m_run;
    int TrialCount = 0;
    int CurrentTrial = 0;
    int ConditionIndex = 0;
    int StimulusColour = 0;
};
