#pragma once
// The foreign-element table: one row per foreign-element entry of the
// program-wide TimeStudyRecord, sorted by element and cycle when it loads,
// with the cell it belongs to and the two watch readings, the time and the
// description the analyst types. OK stores the rows; OK, Cancel and the
// close box all return to the observation grid.

#include "common/controls.h"
#include "common/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmTSFore : public Form {
    Q_OBJECT
public:
    frmTSFore();
    static QString name();

    static constexpr int Rows = 7;

    // Column headings.
    QLabel *Label4 = nullptr;    // "Element Number"
    QLabel *Label1 = nullptr;    // "Cycle Number"
    QLabel *Label2 = nullptr;    // "Number"
    QLabel *LblForW1 = nullptr;  // "W1"
    QLabel *LblForW2 = nullptr;  // "W2"
    QLabel *LblForOT = nullptr;  // "OT"
    QLabel *Label3 = nullptr;    // "Description"
    QLabel *Label5 = nullptr;    // "OBSERVATION"
    QLabel *Label6 = nullptr;    // "FOREIGN ELEMENT"

    // Row r = 0..6 shows entry r + 1.
    ControlArray<QLabel> LblOENo{QStringLiteral("LblOENo")};
    ControlArray<QLabel> LblOCNo{QStringLiteral("LblOCNo")};
    ControlArray<QLabel> LblForNo{QStringLiteral("LblForNo")};
    ControlArray<QLineEdit> Text1{QStringLiteral("Text1")};  // W1
    ControlArray<QLineEdit> Text2{QStringLiteral("Text2")};  // W2
    ControlArray<QLineEdit> Text3{QStringLiteral("Text3")};  // time OT
    ControlArray<QLineEdit> Text4{QStringLiteral("Text4")};  // description

    QPushButton *Command1 = nullptr;  // "OK"
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdPrint = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildWindow();
    void connectHandlers();
    void readingsChanged(int row);
    void ok();
    void printWindow();

    // True once OK has stored the rows: the grid is then shown without
    // being enabled by the table (it loads afresh, enabled).
    bool m_stored = false;
};
