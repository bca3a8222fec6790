#pragma once
// The window events the tools are written against, given to Qt widgets:
// - a text box's change handler runs on every change of its text, typed or
//   set by the program, but not when the program sets the text it holds;
// - an option button's click handler runs when it becomes selected, also
//   when the program selects it;
// - a box's lost-focus handler runs when the focus moves to another control
//   of the same window, not when a menu opens or the window is deactivated;
// - a check box's change handler runs when its state changes, also when the
//   program sets it;
// - a scroll bar's change handler runs when its value changes, by the user
//   or by the program, not when the program sets the value it holds.

#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace formEvents {

void onChange(QLineEdit *box, std::function<void()> handler);
void onOptionClick(QRadioButton *option, std::function<void()> handler);
void onLostFocus(QWidget *control, std::function<void()> handler);
// Runs the lost-focus handlers of a box (none for a control without one),
// as the focus leaving it would: a command chosen from a menu, which
// leaves the focus where it was, takes what the box shows.
void leaveBox(QWidget *control);
void onClick(QAbstractButton *button, std::function<void()> handler);
void onClick(QAction *menuItem, std::function<void()> handler);
void onListClick(QComboBox *list, std::function<void()> handler);
void onCheckedChange(QAbstractButton *checkBox, std::function<void()> handler);
void onScrollChange(QAbstractSlider *bar, std::function<void()> handler);

// A box that takes only some texts. On each change, takes() decides; a taken
// text becomes the box's last taken text and taken() runs; a refused one is
// replaced by the last taken text (no handler runs for that) and then
// refused() runs, usually a message box. So the box always shows what the
// window holds.
void onChangeTaking(QLineEdit *box, std::function<bool()> takes, std::function<void()> taken,
                    std::function<void()> refused);

}  // namespace formEvents
