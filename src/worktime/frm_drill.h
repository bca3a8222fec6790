#pragma once
// The drill press window: diameter, feed and speed give the feed per minute,
// the length (and, drilling through, the drill's lead) the cutting time, and
// the allowance the standard time. The only window of the three with a help
// menu.

#include "worktime/standard_data_window.h"

class QFrame;
class QGroupBox;
class QRadioButton;

class frmDrill : public StandardDataWindow {
    Q_OBJECT
public:
    frmDrill();
    static QString name();

    // "Operation Type": blind holes (0) or drilling through (1).
    QGroupBox *Frame1 = nullptr;
    ControlArray<QRadioButton> optOType{QStringLiteral("optOType")};
    // The lead of the drill, shown only while drilling through.
    QFrame *FraLead = nullptr;
    QLineEdit *txtLead = nullptr;
    ControlArray<QLineEdit> txtDrill{QStringLiteral("txtDrill")};
    // Rows 0-6 are the boxes', 7 the result's, 8 the lead's.
    ControlArray<QLabel> LblDrill{QStringLiteral("LblDrill")};
    ControlArray<QLabel> Label2{QStringLiteral("Label2")};
    ControlArray<QLabel> LblUnits{QStringLiteral("LblUnits")};
    QAction *mnuHlp = nullptr;

    // The lead counted in the cutting time: 0 while drilling blind holes.
    double DrillLead = 0.0;

protected:
    void formLoad() override;

private:
    void buildOperationType();
    void operationChosen(int option);
};
