#pragma once
// The NIOSH lifting calculator, the ergonomics program's start-up window.
// Its load at the program's start first serves the request of the main
// program: when the anthropometry window was asked for, it hands over to
// it at once. A load by a switch from that window stays the calculator.
// Otherwise it holds one lifting analysis and shows one of four screens:
// task entry, lifting data, single-task results and job results. The
// analysis itself and every calculation live in the engine; the window
// reads its controls into the analysis and shows what the engine leaves.
//
// The code is split by concern: layout (frm_niosh_layout.cpp), the task
// list and screens (frm_niosh_screens.cpp), data entry and units
// (frm_niosh_entry.cpp), the results screens and reports
// (frm_niosh_results.cpp) and the .nio files (frm_niosh_file.cpp).

#include "common/controls.h"
#include "common/form.h"
#include "lifting/core/task_items.h"

#include <QString>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

class frmNIOSH : public Form {
    Q_OBJECT
public:
    frmNIOSH();
    static QString name();

    // The analysis as the engine keeps it; tests read it as a user would
    // read the screens.
    const lifting::NioshAnalysis &analysis() const { return m_analysis; }
    int figureShown() const { return FigureShown; }

    // Menus.
    QMenu *mnufile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuexit = nullptr;
    QMenu *mnuapplications = nullptr;
    QAction *mnuworkstation = nullptr;
    QAction *mnuniosh = nullptr;
    QAction *mnuabout = nullptr;

    // Task entry screen.
    QGroupBox *frametasks = nullptr;
    QLineEdit *txtNames = nullptr;
    QLineEdit *txttasks = nullptr;
    QListWidget *lsttasks = nullptr;
    QPushButton *cmdAddTasks = nullptr;
    QPushButton *cmdDel = nullptr;
    QPushButton *cmdEditTask = nullptr;
    QPushButton *cmdCalJob = nullptr;
    QGroupBox *frameunits = nullptr;
    ControlArray<QRadioButton> optUnit{QStringLiteral("optUnit")};
    QGroupBox *frameduration = nullptr;
    QScrollBar *vsbdura = nullptr;
    QLabel *lbldura = nullptr;

    // Lifting data screen.
    QGroupBox *framedata = nullptr;
    QLabel *lbltaskname = nullptr;
    QPushButton *cmdfigure = nullptr;
    QScrollBar *vsbload = nullptr;
    QScrollBar *vsbmaxload = nullptr;
    QScrollBar *vsbfreq = nullptr;
    ControlArray<QScrollBar> vsbhoriz{QStringLiteral("vsbhoriz")};
    ControlArray<QScrollBar> vsbvert{QStringLiteral("vsbvert")};
    ControlArray<QScrollBar> vsbassy{QStringLiteral("vsbassy")};
    QLabel *lblload = nullptr;
    QLabel *lblmaxload = nullptr;
    QLabel *lblfreq = nullptr;
    ControlArray<QLabel> lblhoriz{QStringLiteral("lblhoriz")};
    ControlArray<QLabel> lblvert{QStringLiteral("lblvert")};
    ControlArray<QLabel> lblassy{QStringLiteral("lblassy")};
    QLabel *lbllmax = nullptr;
    QLabel *lbllmin = nullptr;
    QLabel *lblmlmax = nullptr;
    QLabel *lblmlmin = nullptr;
    QLabel *lblhmax = nullptr;
    QLabel *lblhmin = nullptr;
    QLabel *lblvmax = nullptr;
    QLabel *lblvmin = nullptr;
    ControlArray<QRadioButton> optCoup{QStringLiteral("optCoup")};
    QCheckBox *chkDest = nullptr;
    QLabel *pictniosh = nullptr;

    // Single-task results screen.
    QGroupBox *frameSRes = nullptr;
    QLabel *lblSTaskN = nullptr;
    QLabel *lblSRWL = nullptr;
    QLabel *lblSFIRWL = nullptr;
    QLabel *lblSLI = nullptr;
    QLabel *lblSFILI = nullptr;
    QLabel *lblRecom = nullptr;
    QLabel *pictGO1 = nullptr;
    QLabel *pictStop1 = nullptr;
    QPushButton *cmdDetRes = nullptr;
    QPushButton *cmdSTOK = nullptr;

    // Job results screen.
    QGroupBox *FrameResults = nullptr;
    ControlArray<QLabel> lblTask{QStringLiteral("lblTask")};
    ControlArray<QLabel> lblRWL{QStringLiteral("lblRWL")};
    ControlArray<QLabel> lblLI{QStringLiteral("lblLI")};
    ControlArray<QLabel> lblFIRWL{QStringLiteral("lblFIRWL")};
    ControlArray<QLabel> lbFILI{QStringLiteral("lbFILI")};
    QLabel *lblCLI = nullptr;
    QLabel *lbldecision = nullptr;
    QLabel *pictgo = nullptr;
    QLabel *pictstop = nullptr;
    QPushButton *cmdSeeMul = nullptr;

    // Weight heads of both results screens: 0 and 1 on the job screen,
    // 2 and 3 on the single-task screen.
    ControlArray<QLabel> lblweight{QStringLiteral("lblweight")};

    // Side buttons.
    QPushButton *cmdTop = nullptr;
    QPushButton *cmdPrev = nullptr;
    QPushButton *cmdRec = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdCalTask = nullptr;

protected:
    void formLoad() override;

private:
    // Layout.
    void buildMenus();
    void buildTaskEntryScreen(QWidget *client);
    void buildDataScreen(QWidget *client);
    void buildSingleResultsScreen(QWidget *client);
    void buildJobResultsScreen(QWidget *client);
    void buildSideButtons(QWidget *client);
    void connectHandlers();
    void connectEntryHandlers();

    // Load and state.
    bool DispatchToolRequest();
    void ResetAnalysis();
    void switchToAnthropometry();
    // Calculator and frame widths, with the side buttons' column.
    void setWidths(bool figure);
    void showTaskEntryScreen();

    // Task list and screens.
    void lsttasksClick();
    // Appends a name to the task list, whole where the list's line holds it.
    void addTaskName(const QString &name);
    void cmdAddTasksClick();
    void cmdDelClick();
    void cmdEditTaskClick();
    void cmdNextClick();
    void cmdPrevClick();
    void cmdTopClick();
    void cmdSTOKClick();
    void cmdfigureClick();
    void cmdPrintClick();
    void cmdCalJobClick();
    void cmdCalTaskClick();
    void cmdRecClick();
    void showCurrentTask();
    void SyncInputsToTask();
    void ShowTaskLabels();

    // Data entry and units.
    void weightBarChange(QScrollBar *bar);
    void frequencyBarChange();
    enum class PairedBar { Horizontal, Vertical, Angle };
    void pairedBarChange(PairedBar which, int index);
    void durationChange();
    void chkDestClick();
    void optCoupClick(int index);
    void optUnitClick(int index);
    void ShowDefaultInputs();
    void InitTaskDefaults();
    void ShowTaskInputs();
    void setDestinationBarsEnabled(bool enabled);
    void selectUnit(int index);
    void positionOriginInputs(const lifting::TaskItems &task);
    static void setBarRange(QScrollBar *bar, const lifting::BarRange &range);
    // Positions a bar as the program does: its handler runs only when the
    // value really changes. Values beyond the bar's range take its nearest
    // end.
    static void positionBar(QScrollBar *bar, double value);

    // Results and reports.
    void CalSingleTask();
    void Calculator();
    void showJobRows();
    void cmdDetResClick();
    void cmdSeeMulClick();
    void showReport(const QString &text);

    // Files.
    void mnuNewClick();
    void mnuOpenClick();
    void mnuSaveClick();

    lifting::NioshAnalysis m_analysis;
    QString m_filter;
    QString WeightLabel;
    QString LengthLabel;
    int FigureShown = 0;
    QWidget *m_client = nullptr;
};
