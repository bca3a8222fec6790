#pragma once
// The flow process chart summary: the present method from the entry window
// against a proposed method read from a second .fpz file, with the savings,
// a few free-text boxes and marks for the printed image.

#include "common/controls.h"
#include "common/form.h"
#include "methods/core/flow_process_summary.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmFPSum : public Form {
    Q_OBJECT
public:
    frmFPSum();
    static QString name() { return QStringLiteral("frmFPSum"); }

    // Written by the entry window's "Show Summary" right after showing this.
    void showPresent(const flowProcess::SummaryTexts &present);

    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    ControlArray<QLabel> Label2{QStringLiteral("Label2")};
    QLabel *Label3 = nullptr;
    ControlArray<QLabel> Label4{QStringLiteral("Label4")};
    ControlArray<QLabel> Label5{QStringLiteral("Label5")};
    ControlArray<QLabel> Label6{QStringLiteral("Label6")};
    ControlArray<QLabel> LblPres{QStringLiteral("LblPres")};
    ControlArray<QLabel> LblPro{QStringLiteral("LblPro")};
    ControlArray<QLabel> LblSav{QStringLiteral("LblSav")};
    ControlArray<QLineEdit> txtSum1{QStringLiteral("txtSum1")};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void ReadProposed();
    void printWindow();
    static void mark(ControlArray<QLabel> &labels, int chosen);
};
