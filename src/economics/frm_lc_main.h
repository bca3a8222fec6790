#pragma once
// The learning-curve hub: the idea in one line and the two methods. It is
// disabled, but stays shown, while a method window is open.

#include "common/form.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

class frmLCMain : public Form {
    Q_OBJECT
public:
    frmLCMain();
    static QString name() { return QStringLiteral("frmLCMain"); }

    QGroupBox *FrameLCDef = nullptr;
    QLabel *LblLCDef = nullptr;
    QPushButton *cmdTPT = nullptr;
    QLabel *LblTPT = nullptr;
    QPushButton *cmdLCRG = nullptr;
    QLabel *LblLCRG = nullptr;
    QPushButton *cmdGoBack = nullptr;

    QMenu *mnuWind = nullptr;
    QAction *mnuTP = nullptr;
    QAction *mnuReg = nullptr;
    QAction *mnuGoBack = nullptr;
    QAction *mnuHlp = nullptr;

protected:
    void formUnload() override;

private:
    void openMethod(const QString &window);
};
