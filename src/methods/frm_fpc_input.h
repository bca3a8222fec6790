#pragma once
// The flow process chart entry window: 15 rows a page of description,
// symbol list with its picture, distance and time; paging, units, the .fpz
// file commands, printing and the summary.

#include "common/controls.h"
#include "common/form.h"
#include "methods/core/flow_process_chart.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmFPCInput : public Form {
    Q_OBJECT
public:
    frmFPCInput();
    static QString name() { return QStringLiteral("frmFPCInput"); }

    ControlArray<QLineEdit> txtDesc{QStringLiteral("txtDesc")};
    ControlArray<QComboBox> lstFPC{QStringLiteral("lstFPC")};
    ControlArray<QLabel> imgSym{QStringLiteral("imgSym")};
    ControlArray<QLineEdit> txtDist{QStringLiteral("txtDist")};
    ControlArray<QLineEdit> txtTime{QStringLiteral("txtTime")};
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    // The hidden symbol drawings the row pictures copy.
    QLabel *imgOper = nullptr;
    QLabel *imgTrans = nullptr;
    QLabel *imgStor = nullptr;
    QLabel *imgDelay = nullptr;
    QLabel *imgInsp = nullptr;
    QPushButton *cmdPrevi = nullptr;
    QPushButton *cmdMore = nullptr;
    QPushButton *cmdSumm = nullptr;
    QPushButton *cmdPrint = nullptr;
    QLabel *LblPage = nullptr;

    QAction *mnuNew = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuSaveAs = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuEnglish = nullptr;
    QAction *mnuMetric = nullptr;
    QAction *mnuHlp = nullptr;

    const flowProcess::Chart &chart() const { return m_chart; }

protected:
    void formLoad() override;
    void formUnload() override;

private:
    // layout
    void buildWindow();
    void buildMenus();
    void connectHandlers();
    void FillSymbolList(int i);
    QLabel *symbolPicture(int code) const;

    // handlers
    void ClearPage();
    void ShowPageRows(int last);
    void showPage();
    void showPicture(int i, int code);
    void selectSymbol(int i, int code);
    void listChoice(int i);
    void nextPage();
    void previousPage();
    void setPreviousPage();
    void newChart();
    void setUnit(int unit);
    void showSummary();
    static void recommend(const QString &text);

    // file and printer
    void openChart();
    void saveChart();
    void printWindow();

    flowProcess::Chart m_chart;
    // Set while the window fills or clears the rows' boxes itself, so their
    // change handlers store nothing.
    bool m_filling = false;
};
