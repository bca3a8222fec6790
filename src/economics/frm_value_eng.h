#pragma once
// The value-engineering sheet: alternatives A to E rated on up to ten
// weighted factors, the weighted ratings shown as they are chosen, the
// analysis of the totals and the print through the hidden layout window
// frmValueEngPr. The arithmetic is in value_engineering.h.

#include <array>

#include "common/controls.h"
#include "common/form.h"
#include "economics/core/value_engineering.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class frmValueEng : public Form {
    Q_OBJECT
public:
    frmValueEng();
    static QString name() { return QStringLiteral("frmValueEng"); }

    QLineEdit *txtPlant = nullptr;
    QLineEdit *txtProj = nullptr;
    QLineEdit *txtDate = nullptr;
    QLineEdit *txtAnalyst = nullptr;
    ControlArray<QLabel> lblTable{QStringLiteral("lblTable")};
    ControlArray<QTextEdit> txtAlter{QStringLiteral("txtAlter")};  // names, several lines each
    ControlArray<QLineEdit> txtFactor{QStringLiteral("txtFactor")};
    ControlArray<QComboBox> Combo1{QStringLiteral("Combo1")};  // weights
    ControlArray<QComboBox> cmbRtA{QStringLiteral("cmbRtA")};  // ratings of A to E
    ControlArray<QComboBox> cmbRtB{QStringLiteral("cmbRtB")};
    ControlArray<QComboBox> cmbRtC{QStringLiteral("cmbRtC")};
    ControlArray<QComboBox> cmbRtD{QStringLiteral("cmbRtD")};
    ControlArray<QComboBox> cmbRtE{QStringLiteral("cmbRtE")};
    ControlArray<QLabel> lblWtRtA{QStringLiteral("lblWtRtA")};  // weighted ratings of A to E
    ControlArray<QLabel> lblWtRtB{QStringLiteral("lblWtRtB")};
    ControlArray<QLabel> lblWtRtC{QStringLiteral("lblWtRtC")};
    ControlArray<QLabel> lblWtRtD{QStringLiteral("lblWtRtD")};
    ControlArray<QLabel> lblWtRtE{QStringLiteral("lblWtRtE")};
    ControlArray<QLineEdit> txtComm{QStringLiteral("txtComm")};
    QLabel *lblMsgPanel = nullptr;
    QLabel *Picture1 = nullptr;
    QPushButton *cmdAnalyze = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdGoBack = nullptr;

    QAction *mnuNew = nullptr;
    QAction *mnuEval = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuGB = nullptr;
    QAction *mnuHelp = nullptr;

    // The values of the last analysis.
    int WeightedFactorCount = 0;
    int RatedAlternativeCount = 0;
    std::array<bool, valueEngineering::AlternativeCount> AlternativeActive{};
    std::array<double, valueEngineering::AlternativeCount> AlternativeTotal{};

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildHeader(QWidget *central);
    void buildFactorRows(QWidget *central);
    void buildPanelAndButtons(QWidget *central);
    void buildMenus();
    void connectHandlers();

    std::array<ControlArray<QComboBox> *, valueEngineering::AlternativeCount> ratingLists();
    std::array<ControlArray<QLabel> *, valueEngineering::AlternativeCount> weightedRatingCells();

    void newSheet();
    void ratingChosen(int alternative, int row);
    void weightChosen(int row);
    void analyse();
    void print();
    void copyToLayout();
};
