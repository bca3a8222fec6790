#pragma once
// The heat-stress window: three thermometer readings give the WBGT indoors
// or outdoors, and the WBGT with the worker's metabolic heat gives the rest
// allowance and the work-rest cycle per hour.

#include "common/form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmHeatStress : public Form {
    Q_OBJECT
public:
    frmHeatStress();
    static QString name() { return QStringLiteral("frmHeatStress"); }

    QGroupBox *fraWBGT = nullptr;
    QLineEdit *txtNWB = nullptr;
    QLineEdit *txtGT = nullptr;
    QLineEdit *txtDB = nullptr;
    QComboBox *Combo1 = nullptr;  // the temperature unit
    QPushButton *cmdIndoor = nullptr;
    QPushButton *cmdOutdoors = nullptr;
    QLabel *lblWBGT = nullptr;
    QLabel *lblMeta = nullptr;
    QLineEdit *txtMetabolic = nullptr;
    QComboBox *cmbUnit = nullptr;  // the metabolic rate unit
    QPushButton *cmdShowRec = nullptr;
    QLabel *lblRecomHeat = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdExit = nullptr;

    // The temperature unit in effect: 0 Fahrenheit, 1 Celsius. The unit
    // names themselves come from heat_stress_allowance.h.
    int TempUnitIndex = 0;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildWbgt(QWidget *client);
    void ClearHeatStress();
    void showWbgt(bool outdoors);
    void showRecommendation();
};
