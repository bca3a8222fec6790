#pragma once
// Parts shared by the reaction-time and line-judgment windows: their frame
// (caption, border without minimize and maximize buttons, base font, client
// area from the outer size in twips), their panels, labels, lines, the "Experiment Completed !!" label, the
// instruction labels and the default button pressed by Enter.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QString>
#include <optional>

class Form;
class LineControl;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

enum class RtBorder { Fixed, Sizable };

QWidget *makeRtWindowFrame(Form *window, const QString &caption, int widthTwips, int heightTwips,
                           RtBorder border);
// Once the controls are placed: the client area grows where the window's
// outer size leaves too little room under the title bar for them.
void growAroundControls(QWidget *client);

// The grey of the panels, the system's inactive-border colour (the tapping
// window's trials panel takes it too).
QColor inactiveBorderGrey();

// A rectangle with its border, filled with the colour (an invalid colour:
// transparent), beneath what is made after it.
QFrame *makePanel(QWidget *parent, const QString &name, int left, int top, int width, int height,
                  const QColor &fill, const QColor &border = QColor(0, 0, 0));
// A transparent, centred label, in the window's font unless another is given.
QLabel *makeCentredLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                         int width, int height, const std::optional<QFont> &font = std::nullopt);
LineControl *makeLine(QWidget *parent, const QString &name, const QLineF &twips, const QColor &colour);
// Label5, "Experiment Completed !!", dark red 18 pt, hidden.
QLabel *makeCompletedLabel(QWidget *parent, int left, int top, int width, int height);
// Yellow text on the colour, single border, centred.
void makeInstruction(QLabel *label, const QString &text, int left, int top, int width, int height,
                     const QColor &background, const QFont &font);
// The grey trials panel: Shape3 behind "Number of Trials" (Label2), the bar
// HSBNTrials and its count lblNTrials, and the trials label below it that
// the bar and the runs write.
struct TrialsPanelDesign {
    int top = 0;  // of Shape3; Label2 and the bar stand 120 and 480 below
    int height = 0;
    int countTop = 0;
    int countHeight = 0;
    QString trialsLabelName;  // "Label3", "Label4"
    QString trialsLabelCaption;
    int trialsLabelTop = 0;
    int trialsLabelHeight = 0;
    std::optional<QFont> captionFont;  // of Label2
};
struct TrialsPanel {
    QFrame *shape = nullptr;
    QLabel *caption = nullptr;
    QScrollBar *bar = nullptr;
    QLabel *count = nullptr;
    QLabel *trialsLabel = nullptr;
};
TrialsPanel makeTrialsPanel(QWidget *client, const TrialsPanelDesign &design);

// "Start", "View Results" and "Exit" (named exitName) down the left side,
// 12 pt, from top, one every step twips.
struct RunButtons {
    QPushButton *start = nullptr;
    QPushButton *results = nullptr;
    QPushButton *exit = nullptr;
};
RunButtons makeRunButtons(QWidget *client, const QString &exitName, int top, int step);

// Enter presses the window's default button when that button can be used;
// returns whether it did.
bool pressDefaultButton(QKeyEvent *event, QPushButton *button);
