#pragma once
// The CTD checklist window: five sections of entries shown one at a time,
// and a sixth that calculates and shows the CTD risk index with its formula
// and a coloured legend. The entries are mirrored into the printed
// checklist frmCTDP, which "PRINT" sends to the printer.

#include "common/controls.h"
#include "common/form.h"
#include "workplace/core/ctd_checklist.h"
#include "workplace/frm_ctd_choices.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmCTDP;

class frmCTD : public Form {
    Q_OBJECT
public:
    frmCTD();
    static QString name() { return QStringLiteral("frmCTD"); }

    ControlArray<QPushButton> cmdCTD{QStringLiteral("cmdCTD")};
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdCancel = nullptr;
    ControlArray<QGroupBox> fraCTD{QStringLiteral("fraCTD")};
    ControlArray<QLabel> LblGen{QStringLiteral("LblGen")};
    ControlArray<QLineEdit> txtGen{QStringLiteral("txtGen")};
    ControlArray<QLineEdit> txtFreq{QStringLiteral("txtFreq")};
    ControlArray<QLabel> LblFreAns{QStringLiteral("LblFreAns")};
    ControlArray<QLabel> LblFF{QStringLiteral("LblFF")};
    ControlArray<QLineEdit> txtFor{QStringLiteral("txtFor")};
    ControlArray<QLabel> LblTT{QStringLiteral("LblTT")};
    ControlArray<QLabel> Label4{QStringLiteral("Label4")};  // the legend
    CtdChoiceLabels choices;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildSectionButtons(QWidget *central);
    void buildTaskSection();
    void buildFrequencySection();
    void buildForceSection();
    void buildIndexSection();
    void connectHandlers();

    void showSection(int index);
    void chooseItem(int item, int index);
    void frequencyChanged();
    void forceChanged(int index);
    void calculateIndex();
    void refuseForces(const QString &message);
    void showVerdict(double index);
    void printChecklist();

    // The printed checklist, created hidden on first use.
    frmCTDP *layout();

    ctd::ItemScores m_items;
    double HandMotionsPerDay = 0;
    double ForceScore = 0;
    qint16 PostureScore = 0;
    float MiscScore = 0;
    double CTDIndex = 0;
    // The free room of each frequency answer: from its caption's last letter
    // to the answer's right edge, where a long count widens it.
    QRect m_answerRoom[2];
};
