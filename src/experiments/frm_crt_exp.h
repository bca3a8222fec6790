#pragma once
// The choice reaction time experiment: after a 3-second wait a digit of the
// chosen range (two, four or eight alternatives) is shown and the subject
// answers with the number key or the digit button; each answer is timed and
// scored, and a run gives a report of times, words, mean and deviation.

#include "common/controls.h"
#include "experiments/core/choice_reaction.h"
#include "experiments/reaction_window.h"

class LineControl;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

class frmCRTExp : public ReactionWindow {
    Q_OBJECT
public:
    frmCRTExp();
    static QString name() { return experimentWindowName(Experiment::ChoiceReaction); }

    QFrame *Shape4 = nullptr;
    QLabel *Label3 = nullptr;
    ControlArray<QRadioButton> optNoAlt{QStringLiteral("optNoAlt")};
    QFrame *Shape3 = nullptr;
    QLabel *Label2 = nullptr;
    QScrollBar *HSBNTrials = nullptr;
    QLabel *lblNTrials = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdResults = nullptr;
    QPushButton *cmdEndSR = nullptr;
    QFrame *Shape2 = nullptr;
    LineControl *Line1 = nullptr;
    LineControl *Line2 = nullptr;
    QLabel *lblDisplay = nullptr;
    QLabel *Label5 = nullptr;
    ControlArray<QPushButton> cmdCRExp{QStringLiteral("cmdCRExp")};
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};

protected:
    void experimentLoad() override;
    bool formKeyPress(QKeyEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void presentTrial() override;
    void hideStimulus() override;
    void scoreResponse(int trial) override;
    void setOwnRunControlsEnabled(bool idle) override;

private:
    void buildLayout(QWidget *client);
    void start();
    void answer(double digit);
    void viewResults();

    TrialWords m_trialResponse;
    choiceReaction::DigitRange m_range;
    int m_shownDigit = 0;
    double m_responseDigit = 0;
};
