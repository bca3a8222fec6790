#pragma once
// The line-length judgment: two horizontal lines, one shorter by the chosen
// percentage; the subject names the longer one with U or B or a button.
// Each answer is timed and scored; a run gives a report with the score,
// the percentage correct and the mean and deviation of the times.

#include "common/controls.h"
#include "experiments/core/line_length.h"
#include "experiments/reaction_window.h"

class LineControl;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

class frmPsychoExp : public ReactionWindow {
    Q_OBJECT
public:
    frmPsychoExp();
    static QString name() { return experimentWindowName(Experiment::Psychophysics); }

    QFrame *Shape4 = nullptr;
    QLabel *Label3 = nullptr;
    QScrollBar *HSBPercent = nullptr;
    QLabel *lblPercent = nullptr;
    QFrame *Shape3 = nullptr;
    QLabel *Label2 = nullptr;
    QScrollBar *HSBNTrials = nullptr;
    QLabel *lblNTrials = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdResults = nullptr;
    QPushButton *cmdEndPP = nullptr;
    ControlArray<QFrame> fraLine{QStringLiteral("fraLine")};
    ControlArray<LineControl> StimulusLine{QStringLiteral("StimulusLine")};
    QLabel *Label5 = nullptr;
    QLabel *lblRespMsg = nullptr;
    ControlArray<QPushButton> cmdPsycho{QStringLiteral("cmdPsycho")};
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};

protected:
    void experimentLoad() override;
    bool formKeyPress(QKeyEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void presentTrial() override;
    void hideStimulus() override;
    void scoreResponse(int trial) override;
    void setOwnRunControlsEnabled(bool idle) override;
    void finishOwnRun() override;

private:
    void buildLayout(QWidget *client);
    void start();
    void answer(int line);
    void typed(const QString &character);
    void checkResponse(qint64 reading, int line);
    void viewResults();
    void setLinesVisible(bool visible);
    void placeLines(const lineLength::LinePair &pair);

    TrialWords m_trialResponse;
    double m_shortRatio = 1.0;
    int m_longerLine = 0;
    int m_responseLine = 0;
    int m_correctCount = 0;
    int m_wrongCount = 0;
};
