#pragma once
// The observation grid: one column per element, one row per cycle, and in
// each cell the rating R, the watch reading W, the observed time OT and the
// normal time NT. Every value typed goes at once into the program-wide
// TimeStudyRecord; leaving an OT box computes the normal time, and in
// continuous timing the grid derives an observed time from two readings or
// a reading from an observed time. Cells are marked as outliers or foreign
// elements from the "&Cell Option" menu, on the menu bar or as a pop-up.

#include <QHash>
#include <QPointer>
#include <QString>
#include <array>

#include "common/controls.h"
#include "common/form.h"
#include "worktime/core/observation_grid.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;

class frmTSObsIn : public Form {
    Q_OBJECT
public:
    frmTSObsIn();
    static QString name();

    // The four boxes of every cell, indexed element x 100 + cycle.
    ControlArray<QLineEdit> txtRat{QStringLiteral("txtRat")};
    ControlArray<QLineEdit> txtWork{QStringLiteral("txtWork")};
    ControlArray<QLineEdit> txtOT{QStringLiteral("txtOT")};
    ControlArray<QLineEdit> txtNT{QStringLiteral("txtNT")};
    QLineEdit *txtRemarks = nullptr;

    QLabel *LblStNo = nullptr;
    QLabel *LblRemarks = nullptr;
    ControlArray<QLabel> lblLabels{QStringLiteral("lblLabels")};
    ControlArray<QLabel> LblEleDes{QStringLiteral("LblEleDes")};  // element headings 0..5
    ControlArray<QLabel> LblCycleT{QStringLiteral("LblCycleT")};  // "Cycle", then column titles 1..6
    ControlArray<QLabel> LblCycle{QStringLiteral("LblCycle")};    // row labels 0..17
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};        // notes and the legend's title
    ControlArray<QLabel> Label2{QStringLiteral("Label2")};        // legend captions
    ControlArray<QFrame> Shape2{QStringLiteral("Shape2")};        // legend swatches

    QMenu *mnuFile = nullptr;
    QAction *mnuSum = nullptr;
    QAction *mnuForEle = nullptr;
    ControlArray<QAction> mnuBar{QStringLiteral("mnuBar")};
    QAction *mnuPrint = nullptr;
    ControlArray<QAction> mnuBar2{QStringLiteral("mnuBar2")};
    QAction *mnuGoBack = nullptr;
    QMenu *mnuCell = nullptr;
    ControlArray<QAction> mnuCellEle{QStringLiteral("mnuCellEle")};  // 1 foreign element, 2 outlier
    QAction *mnuHlp = nullptr;

    // The element (1) and cycle (2) of the current cell, set each time
    // "&Cell Option" opens; index 0 is not used.
    std::array<int, 3> CARR{};

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Cell = observationGrid::Cell;
    using BoxKind = observationGrid::BoxKind;
    struct GridBox {
        BoxKind kind;
        Cell cell;
    };

    // Layout (frm_ts_obs_in_layout.cpp).
    void buildWindow();
    void buildGrid(QWidget *surface);
    void buildLabels(QWidget *surface);
    void buildMenus();

    // Room for the numbers typed and shown (frm_ts_obs_in_layout.cpp): each
    // element's R, W, OT and NT boxes widen together to the longest number
    // among them, the columns after them move right and the window grows,
    // up to the screen's free area; beyond it the grid scrolls. A text that
    // is not a number scrolls in its box, as in any box.
    void boxTextChanged(int element, BoxKind kind);
    void placeColumns();
    void fitToScreen();
    void showTypingPlace(QLineEdit *box);
    void showHeading(int element);
    QString columnTitle(int element) const;

    // Handlers (frm_ts_obs_in.cpp).
    void connectHandlers();
    void onCellTyped(QLineEdit *box, BoxKind kind, Cell cell);
    QLineEdit *box(BoxKind kind, Cell cell) const;
    void prepareCells();
    void showStoredValues();
    void observedTimeLeft(Cell cell);
    void readingLeft(Cell cell);
    void showObservedTimeColour(Cell cell);

    // "&Cell Option": the current-cell check and the two marks.
    QWidget *focusedControl() const;
    void checkCurrentCell();
    void setCellItemsEnabled(bool enabled);
    void foreignChosen(bool wasChecked);
    void outlierChosen(bool wasChecked);
    bool currentCellKnown() const;

    // "&Window" and "&Help".
    void storeRemarks();
    void leaveForSummary();
    void leaveForForeignElements();
    void printWindow();
    void goBack();

    QScrollArea *m_scroll = nullptr;
    QWidget *m_surface = nullptr;
    // Pixels each element's boxes of each kind are wider than designed.
    std::array<std::array<int, 4>, TimeStudyRecord::MaxElements> m_extraWidth{};
    // The whole texts of the element headings, shown elided where a
    // heading's line is too short.
    std::array<QString, TimeStudyRecord::MaxElements> m_headingTexts;
    QHash<const QWidget *, GridBox> m_boxes;
    // The control of this window that had the focus last, menus aside.
    QPointer<QWidget> m_lastFocus;
};
