#pragma once
// The Gantt chart window: the project information, the activity entry and
// the chart take turns in one window; its menus open and save .gcd files
// and print the chart. Every box hands its value to the GanttProject record
// through its change handler.

#include "common/controls.h"
#include "common/form.h"
#include "methods/core/gantt_chart.h"
#include "methods/core/gantt_file.h"
#include "methods/core/gantt_project.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class frmGantt : public Form {
    Q_OBJECT
public:
    frmGantt();
    static QString name() { return QStringLiteral("frmGantt"); }

    const GanttProject &project() const { return m_project; }

    // Project information frame.
    QGroupBox *fraDatIn = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    // 0 count, 1 project period, 2 check period, 3 title.
    ControlArray<QLineEdit> Text1{QStringLiteral("Text1")};
    ControlArray<QRadioButton> optTime{QStringLiteral("optTime")};
    // 0 project-period unit, 1 check-period unit, 2 the chart's heading.
    ControlArray<QLabel> LblUnit{QStringLiteral("LblUnit")};

    // Activity frame.
    QGroupBox *Frame1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label10 = nullptr;
    ControlArray<QLabel> Label11{QStringLiteral("Label11")};
    ControlArray<QLineEdit> txtActName{QStringLiteral("txtActName")};
    ControlArray<QLineEdit> txtStTime{QStringLiteral("txtStTime")};
    ControlArray<QLineEdit> txtPeriod{QStringLiteral("txtPeriod")};
    ControlArray<QLineEdit> txtPerc{QStringLiteral("txtPerc")};

    // Chart frame. Element 12 of the bar arrays is the legend's swatch.
    QGroupBox *Frame2 = nullptr;
    QLabel *Label9 = nullptr;
    ControlArray<QLabel> LblSple{QStringLiteral("LblSple")};
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    ControlArray<QLabel> LblAct{QStringLiteral("LblAct")};
    ControlArray<QFrame> recSched{QStringLiteral("recSched")};
    ControlArray<QFrame> recComp{QStringLiteral("recComp")};
    QFrame *LineToday = nullptr;
    // 0 .. 31 the chart's separators; 32 and 33 the rule under the menu bar.
    ControlArray<QFrame> Line1{QStringLiteral("Line1")};
    ControlArray<QLabel> LblFig{QStringLiteral("LblFig")};

    QPushButton *cmdPrint = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuBack = nullptr;
    QMenu *mnuData = nullptr;
    QAction *mnuPInfo = nullptr;
    QAction *mnuAct = nullptr;
    QAction *mnuRes = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    enum class Face { ProjectInfo, ActivityEntry, Chart };

    // Layout (frm_gantt_layout.cpp).
    void buildWindow();
    void buildProjectFrame(QWidget *central);
    void buildActivityFrame(QWidget *central);
    void buildChartFrame(QWidget *central);
    void buildMenus();

    // Boxes and faces (frm_gantt.cpp).
    void connectHandlers();
    void projectBoxChanged();
    void unitChosen(int unit);
    void showFace(Face face);
    void GanttClearBoxes();
    void setRowInUse(int row, bool inUse);

    // Commands (frm_gantt.cpp and frm_gantt_chart.cpp, frm_gantt_file.cpp).
    void New();
    void ProjectInfo();
    bool ActivityEntry();
    bool refuseProject(ProjectCheck check);
    void ShowResults();
    void clearChart();
    void drawChart(const GanttChart &chart);
    void Print();
    void openFile();
    void showReadField(const GanttFile &file, GanttField field, int row);
    void saveFile();

    GanttProject m_project;
    Face m_face = Face::ProjectInfo;
};
