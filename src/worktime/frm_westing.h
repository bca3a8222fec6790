#pragma once
// The Westinghouse rating window: one class chosen from each of four lists
// gives the performance factor that OK stores as the study's overall rating.

#include <array>

#include "common/controls.h"
#include "common/form.h"
#include "worktime/core/westinghouse.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class frmWesting : public Form {
    Q_OBJECT
public:
    frmWesting();
    static QString name();

    QComboBox *cmbSkill = nullptr;
    QComboBox *cmbEffrt = nullptr;
    QComboBox *cmbConsist = nullptr;
    QComboBox *cmbCondit = nullptr;
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    // Value labels of skill, effort, consistency, conditions, then the factor.
    ControlArray<QLabel> LblRate{QStringLiteral("LblRate")};
    QFrame *Line1 = nullptr;
    QPushButton *cmdDone = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    QComboBox *list(westinghouse::Factor factor) const;
    void classChosen(westinghouse::Factor factor);
    void done();

    // The percentage chosen in each list, 0 while a list has no choice.
    std::array<int, westinghouse::FactorCount> m_chosen{};
    // 0 until the first choice after the window opened.
    int m_performanceFactor = 0;
};
