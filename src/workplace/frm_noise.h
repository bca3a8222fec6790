#pragma once
// The noise window: up to eight exposures of a working day, a sound level in
// dB and the hours spent at it, give the OSHA noise dose or the equivalent
// eight-hour TWA level, judged in the coloured message panel.

#include "common/controls.h"
#include "common/form.h"
#include "workplace/core/noise_dose.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmNoise : public Form {
    Q_OBJECT
public:
    frmNoise();
    static QString name() { return QStringLiteral("frmNoise"); }

    QGroupBox *fraNoiseLevel = nullptr;
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};  // the case numbers 1 to 8
    ControlArray<QLineEdit> txtSLevel{QStringLiteral("txtSLevel")};
    ControlArray<QLineEdit> txtDuration{QStringLiteral("txtDuration")};
    QLabel *lblMsgPanel = nullptr;
    QPushButton *cmdNoiseDose = nullptr;
    QPushButton *Command1 = nullptr;  // the TWA calculation
    QPushButton *cmdExit = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildExposureRows(QWidget *client);
    noiseDose::Exposures exposures() const;
};
