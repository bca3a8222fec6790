#pragma once
// The anthropometry window, a child of the ergonomics program's frame: for
// 24 populations, recommended work heights (tabled, or from one operator's
// stature), work-reach arcs, hand-tool sizes and lifting zones, in English
// or metric units. It keeps the state every table reads and the members the
// tables write, and calls its table operations in fixed orders after each
// change of input. Its load ends the hourglass that the hand-over started.

#include "common/form.h"
#include "anthropometry/core/reach_arcs.h"
#include "heighttables/core/unit_text.h"
#include "heighttables/core/work_height_text.h"

#include <QStringList>

#include <array>
#include <optional>

class DrawingSurface;
class LineControl;
class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;

class frmanthro : public Form {
    Q_OBJECT
public:
    frmanthro();
    static QString name();

    // The tabs of SSTab1.
    enum Tab { HeightsTab = 0, ReachTab = 1, HandToolsTab = 2, MaterialHandlingTab = 3 };

    // The table operations: each reads the window's state, asks its table
    // and writes its own members and labels.
    void FirstStandPop();
    void SecondStandPop();
    void SeatedFirstPop();
    void SeatedSecondPop();
    void workreach();
    void workreach2();
    void handtool();
    void lift();
    void stature();

    // The window's state. Table members hold whole millimetres in Metric
    // and the inch (pound) "0.0" texts in English.
    QStringList PopulationNames;
    int PopulationIndex = 0;
    int UnitFlag = 0;  // 0 English, 1 Metric
    QString WorkHeightHigh;
    QString UnitSuffix;
    QString StatureHeight;
    double OperatorStature = 0;
    int PopulationCounter = 0;
    QString WorkHeightLow;
    QString ReachHigh;
    QString ReachLow;
    QString GripSpan;
    QString HandleLength;
    QString HandleDiameter;
    QString LiftStature;
    QString LiftShoulder;
    QString LiftElbow;
    QString LiftKnuckle;
    QString LiftKnee;
    QString LiftReachShort;
    QString LiftReachLong;

    // Menus.
    QAction *mnumetric;
    QAction *mnuenglish;
    QAction *mnuexit;
    QAction *mnuworkstation;
    QAction *nmuniosh;
    QAction *mnuabout;

    // Left column.
    QGroupBox *frameanthro;
    QRadioButton *opt5th;
    QRadioButton *opt95th;
    QRadioButton *opt95pop;
    QRadioButton *optheight;
    QLabel *lblselect;
    QListWidget *lstpopulation;
    QLabel *lblpopulation;
    QGroupBox *framestature;
    QScrollBar *vsbstature;
    QLabel *lblupper;
    QLabel *lbllower;
    QLabel *lblstature;

    QTabWidget *SSTab1;

    // Heights.
    QRadioButton *optstanding;
    QRadioButton *optseated;
    QGroupBox *fratask;
    QRadioButton *optheavy;
    QRadioButton *optmoderate;
    QRadioButton *optprecision;
    QRadioButton *optmonitor;
    DrawingSurface *pctstandheight;
    QLabel *lblheight;
    LineControl *lineheight1;
    LineControl *linemon1;
    LineControl *linemon2;
    DrawingSurface *pctseated;
    QLabel *lblheights;
    LineControl *lineheight2;
    LineControl *linemon3;
    LineControl *linemon4;
    QLabel *lblrecheights;

    // Work-reach arcs.
    QRadioButton *optinfrequent;
    QRadioButton *optfrequent;
    QLabel *lblrecreach;
    DrawingSurface *pctreach;
    QLabel *lblinfrequent;
    QLabel *lblfrequent;
    std::array<LineControl *, 3> lineinfrequent;  // lineinfrequent1 .. 3
    std::array<LineControl *, 3> linefrequent;    // linefrequent1 .. 3

    // Hand tools.
    DrawingSurface *Picture1;
    QLabel *lblspan;
    QLabel *lbllength;
    QLabel *lbldiameter;

    // Material handling.
    DrawingSurface *pctlift;
    QLabel *lblliftstature;
    QLabel *lblshoulder;
    QLabel *lblliftelbow;
    QLabel *lblknuckle;
    QLabel *lblknee;
    QLabel *lblreachshort;
    QLabel *lblreachlong;
    QLabel *lblpounds;
    QLabel *lblunit;
    std::array<QLabel *, 8> lblzone;  // lbl1 .. lbl8

protected:
    void formLoad() override;

private:
    // Layout, one part of the window each.
    void buildMenus();
    void buildLeftColumn(QWidget *client);
    void buildStatureFrame(QWidget *client);
    void buildHeightsTab(QWidget *page);
    void buildWorkstationPictures(QWidget *page);
    void buildReachTab(QWidget *page);
    void buildHandToolsTab(QWidget *page);
    void buildMaterialHandlingTab(QWidget *page);
    void connectEvents();

    // Handlers.
    void populationClicked();
    void percentileClicked();
    void statureChosen();
    void standingClicked();
    void seatedClicked();
    void taskClicked();
    void reachFrequencyClicked(bool infrequent);
    void statureBarChanged();
    void tabChanged();
    void chooseUnits(anthro::UnitSystem unit);
    void switchToCalculator();

    // What the tables read of the options.
    anthro::UnitSystem unitSystem() const;
    std::optional<anthro::WorkTask> chosenTask(anthro::Posture posture) const;
    std::optional<anthro::PercentileChoice> chosenPercentile() const;
    void workHeightTableByPosture();
    void statureIfChosen();
    void showWorkHeights(anthro::Posture posture);
    void showReach(anthro::ReachFrequency frequency, QLabel *arcLabel);
};
