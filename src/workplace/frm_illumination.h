#pragma once
// The illumination window: a type of visual activity and the workers' age,
// the background's reflectance and (categories D to I) the importance of
// speed and accuracy give the recommended illuminance, which is judged
// against the level the user measured. It is left by its close box.

#include "common/form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmIllumination : public Form {
    Q_OBJECT
public:
    frmIllumination();
    static QString name() { return QStringLiteral("frmIllumination"); }

    QLineEdit *Text1 = nullptr;  // the current illuminance in fc
    QGroupBox *fraActivity = nullptr;
    QComboBox *cmbCategory = nullptr;
    QLabel *lblDescAct = nullptr;
    QGroupBox *fraChar = nullptr;
    QComboBox *cmbAge = nullptr;
    QComboBox *cmbReflect = nullptr;
    QComboBox *cmbSpeed = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *lblRecIll = nullptr;
    QLabel *lblCompare = nullptr;

    // What the speed box shows when no speed is chosen.
    static inline const QString SpeedPrompt = QStringLiteral("Speed/Accuracy");

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildActivity(QWidget *client);
    void buildCharacteristics(QWidget *client);
    void categoryChosen();
    void calculate();
    void clearSpeed();
    int speedIndex() const;
};
