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
class QWidget;

enum class RtBorder { Fixed, Sizable };

QWidget *makeRtWindowFrame(Form *window, const QString &caption, int widthTwips, int heightTwips,
                           RtBorder border);
// Once the controls are placed: the client area grows where the window's
// outer size leaves too little room under the title bar for them.
void growAroundControls(QWidget *client);

// System colours by their names.
QColor inactiveBorderColour();
QColor windowBackgroundColour();
QColor highlightTextColour();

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
// A button face in the colour.
void setButtonColour(QPushButton *button, const QColor &colour);

// Enter presses the window's default button when that button can be used;
// returns whether it did.
bool pressDefaultButton(QKeyEvent *event, QPushButton *button);
