#pragma once
// The regression learning-curve window: up to 100 observed points typed ten
// to a page, the fit that opens the regression graph, and the .lcd files.

#include "common/controls.h"
#include "common/core/paged_rows.h"
#include "common/form.h"
#include "economics/core/learning_curve.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class frmLCReg : public Form {
    Q_OBJECT
public:
    frmLCReg();
    static QString name() { return QStringLiteral("frmLCReg"); }

    QLabel *Label9 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    ControlArray<QLabel> Label10{QStringLiteral("Label10")};  // row numbers of the page
    ControlArray<QLineEdit> Text2{QStringLiteral("Text2")};   // cycle numbers
    ControlArray<QLineEdit> Text3{QStringLiteral("Text3")};   // working times
    QPushButton *cmdPrev = nullptr;
    QPushButton *cmdNext = nullptr;
    QLabel *Label1 = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuReg = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuhlp = nullptr;

    PagedRows PageNo{lc::RowsPerPage};  // the page shown: PageNo.page
    double RowCount = 0.0;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildMenus();
    void connectHandlers();

    // Commands (frm_lc_reg.cpp).
    void New();
    void Regression();
    void NextPage();
    void PreviousPage();
    void fillPage();
    void firstPage();
    void cycleChanged(int index);
    void timeChanged(int index);

    // File commands (frm_lc_reg_file.cpp).
    void Open();
    void Save();
};
