#pragma once
// The first work-sampling window: the number of observations for a limit of
// error, the limit of error of a number of observations, and the number of
// observations that GENERATE hands to the random schedule.

#include <array>
#include <optional>

#include "common/controls.h"
#include "common/form.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class frmWSMain : public Form {
    Q_OBJECT
public:
    frmWSMain();
    static QString name();

    // Index 0: the sample-size frame; 1: the limit-of-error frame.
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    ControlArray<QLineEdit> txtMCP{QStringLiteral("txtMCP")};
    ControlArray<QComboBox> Combo1{QStringLiteral("Combo1")};
    ControlArray<QLabel> Lblz1{QStringLiteral("Lblz1")};
    ControlArray<QLineEdit> Text1{QStringLiteral("Text1")};
    ControlArray<QPushButton> cmdAns{QStringLiteral("cmdAns")};
    ControlArray<QLabel> LblAns{QStringLiteral("LblAns")};
    QLineEdit *Text3 = nullptr;
    QPushButton *Command2 = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuGoBack = nullptr;
    QAction *mnuHelp = nullptr;

protected:
    void formUnload() override;

private:
    void buildFrame(int i, QGroupBox *frame);
    void connectHandlers();
    void levelChosen(int i);
    void calculate(int i);
    void generate();

    // The frame's values, kept up to date by its boxes' change handlers.
    std::array<std::optional<double>, 2> m_z{};
    std::array<double, 2> m_p{};
    std::array<double, 2> m_x{};
};
