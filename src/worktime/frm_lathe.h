#pragma once
// The lathe window: diameter, feed and speed give the feed per minute, the
// length of cut the cutting time, and the allowance the standard time.

#include "worktime/standard_data_window.h"

class frmLathe : public StandardDataWindow {
    Q_OBJECT
public:
    frmLathe();
    static QString name();

    ControlArray<QLineEdit> txtLathe{QStringLiteral("txtLathe")};
    // Rows 0-6 are the boxes', 7 the result's.
    ControlArray<QLabel> LblLathe{QStringLiteral("LblLathe")};
    ControlArray<QLabel> Label2{QStringLiteral("Label2")};
    ControlArray<QLabel> LblUnits{QStringLiteral("LblUnits")};

protected:
    void formLoad() override;
};
