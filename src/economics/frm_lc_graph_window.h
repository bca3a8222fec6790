#pragma once
// What the two learning-curve graph windows share: the plot with its axes,
// grid and labels, the equation, the standard-time box with the cycles and
// time required, printing and closing. frmLCGraph (two-point) and
// frmLCReGraph (regression) differ in their places, owner and the rules
// that lc::GraphKind selects in the engine.

#include "common/controls.h"
#include "common/form.h"
#include "economics/core/learning_curve_graph.h"

class DrawingSurface;
class LineControl;
class QLabel;
class QLineEdit;
class QPushButton;

class LearningCurveGraphWindow : public Form {
    Q_OBJECT
public:
    DrawingSurface *canvas() const { return m_canvas; }

    QLabel *LblOverflow = nullptr;
    LineControl *Line1 = nullptr;
    LineControl *Line2 = nullptr;
    ControlArray<LineControl> Line6{QStringLiteral("Line6")};
    LineControl *Line4 = nullptr;
    LineControl *Line5 = nullptr;
    LineControl *Line3 = nullptr;
    QLabel *LblY2 = nullptr;
    QLabel *LblY1 = nullptr;
    QLabel *LblX1 = nullptr;
    QLabel *LblX2 = nullptr;
    QLabel *LblYAxis = nullptr;
    QLabel *LblXAxis = nullptr;
    QLabel *LblLCResult1 = nullptr;
    QLabel *LblLCy = nullptr;
    QLabel *LblLCk = nullptr;
    QLabel *LblLCx = nullptr;
    QLabel *LblLCpower = nullptr;
    QLabel *Label5 = nullptr;
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    QLineEdit *txtStTime = nullptr;
    QLabel *LblNoCycle = nullptr;
    QLabel *LblNoTime = nullptr;
    QLabel *LblMin = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *LblHour = nullptr;
    QPushButton *cmdGoBack = nullptr;
    QPushButton *cmdPrint = nullptr;

protected:
    // Where a twin stands and what it calls its equation.
    struct Placement {
        int windowLeft;
        int labelLeft;  // the result labels' column
        int boxLeft;    // the box's and the results' column
        int label5Top;
        int goBackLeft;
        int printLeft;
        int buttonTop;
        QString equationTitle;
    };

    // `memory` outlives the window: what the graph remembers between openings.
    LearningCurveGraphWindow(const QString &name, const QString &caption, lc::GraphKind kind,
                             const QString &owner, lc::GraphMemory &memory, const Placement &placement);

    // The standard time the opener offers for a graph that has none of its
    // own yet.
    virtual double offeredStandardTime() const { return 0.0; }

    void formLoad() override;
    void formUnload() override;

private:
    void buildPlot();
    void buildEquation(const Placement &placement);
    void buildResults(const Placement &placement);
    void connectHandlers();
    void placeEquation();
    void DrawGraph();
    void enterStandardTime();
    void printGraph();
    void showAnswer(const std::optional<double> &cycles, const std::optional<double> &minutes,
                    const std::optional<double> &hours);

    lc::GraphKind m_kind;
    QString m_owner;
    lc::GraphMemory &m_memory;
    DrawingSurface *m_canvas = nullptr;
};
