#pragma once
// The line-balancing input window: the task count and cycle time, the task
// grid ten rows a page, the .lbd file, and the balancing whose report goes
// to the results window frmLBRes.

#include "common/controls.h"
#include "common/form.h"
#include "methods/core/lb_task_page.h"
#include "methods/core/line_balancing_records.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class frmLBInput : public Form {
    Q_OBJECT
public:
    frmLBInput();
    static QString name() { return QStringLiteral("frmLBInput"); }

    QLineEdit *txtNoTask = nullptr;
    QLineEdit *txtCycleTime = nullptr;
    // Row r of the grid (1 to 10 from the top) is index r - 1.
    ControlArray<QLabel> Label10{QStringLiteral("Label10")};
    ControlArray<QLineEdit> txtTaskTime{QStringLiteral("txtTaskTime")};
    ControlArray<QLineEdit> txtIP1{QStringLiteral("txtIP1")};
    ControlArray<QLineEdit> txtIP2{QStringLiteral("txtIP2")};
    ControlArray<QLineEdit> txtIP3{QStringLiteral("txtIP3")};
    ControlArray<QLineEdit> txtIP4{QStringLiteral("txtIP4")};
    ControlArray<QLineEdit> txtIP5{QStringLiteral("txtIP5")};
    ControlArray<QLineEdit> txtTaskDes{QStringLiteral("txtTaskDes")};
    QPushButton *cmdPrev = nullptr;
    QPushButton *cmdNext = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuGoBack = nullptr;
    QMenu *mnuCalc = nullptr;
    QAction *mnuCal = nullptr;
    QAction *mnuHelp = nullptr;

    // The window's data, for the balancing and for tests.
    const TaskList &tasks() const { return m_tasks; }
    const StationList &stations() const { return m_stations; }
    qint16 LBTaskCount = 0;
    float LBCycleTime = 0.0f;
    int LBPage = 1;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildGrid(QWidget *central);
    void buildMenus();
    void connectHandlers();

    // Grid operations.
    QLineEdit *predecessorBox(int slot, int row) const;  // slot 1 to 5, row 1 to 10
    void setRowEnabled(int row, bool enabled);
    void ClearTaskPage();
    void ShowTaskPage(int page);
    bool CommitTaskPage();
    void UpdatePageButtons();
    void ResetTaskData();
    void CheckPredecessorRow(int row);
    TaskPageText pageText() const;

    // Handlers.
    void fileNew();
    void openFile();
    void saveFile();
    void taskCountLeft();
    void taskTimeChanged(int row);
    void predecessorLeft(int slot, int row);
    void nextPage();
    void previousPage();
    void calculate();

    // Takes the typed count into LBTaskCount; false (with the message) when
    // it names more tasks than the window holds.
    bool takeTaskCount();

    QString m_filter;
    TaskList m_tasks{};
    StationList m_stations{};
};
