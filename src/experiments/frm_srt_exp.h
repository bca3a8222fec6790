#pragma once
// The simple reaction time experiment: after a wait of 3 seconds and a
// random fraction, a coloured circle appears in the white panel and the
// person answers with any key or "Response Button"; a run of 2 to 100 trials
// gives a report of the times with their mean and standard deviation.

#include <QColor>

#include "common/controls.h"
#include "experiments/reaction_window.h"

class LineControl;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class SrtStimulusCircle;

// The colour of the colour button of that index.
QColor circleColour(int index);

class frmSRTExp : public ReactionWindow {
    Q_OBJECT
public:
    frmSRTExp();
    static QString name() { return experimentWindowName(Experiment::SimpleReaction); }

    QFrame *Shape3 = nullptr;
    QLabel *Label2 = nullptr;
    QScrollBar *HSBNTrials = nullptr;
    QLabel *lblNTrials = nullptr;
    QFrame *Shape4 = nullptr;
    QLabel *Label4 = nullptr;
    ControlArray<QPushButton> cmdColor{QStringLiteral("cmdColor")};
    QLabel *Label3 = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdResults = nullptr;
    QPushButton *cmdEndSR = nullptr;
    QFrame *Shape2 = nullptr;
    LineControl *Line1 = nullptr;
    LineControl *Line2 = nullptr;
    SrtStimulusCircle *Shape1 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command1 = nullptr;
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};

protected:
    void experimentLoad() override;
    bool formKeyPress(QKeyEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void presentTrial() override;
    void hideStimulus() override;

private:
    void buildLayout(QWidget *client);
    void start();
    void respond();
    void viewResults();
};
