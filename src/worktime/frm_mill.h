#pragma once
// The milling window: cutter diameter and speed give the cutter's speed in
// revolutions, feed per tooth and teeth the feed of the work, the length of
// cut the cutting time, and the allowance the standard time. The chip
// thickness gives the number of teeth instead, when it is wanted.

#include "worktime/standard_data_window.h"

class frmMill : public StandardDataWindow {
    Q_OBJECT
public:
    frmMill();
    static QString name();

    ControlArray<QLineEdit> txtMilling{QStringLiteral("txtMilling")};
    QLineEdit *txtChip = nullptr;
    // Rows 0-8 are the boxes', 9 the chip thickness's, 10 the result's.
    ControlArray<QLabel> LblMilling{QStringLiteral("LblMilling")};
    ControlArray<QLabel> Label2{QStringLiteral("Label2")};
    ControlArray<QLabel> LblUnits{QStringLiteral("LblUnits")};

    double ChipThickness = 0.0;

protected:
    void formLoad() override;
};
