#pragma once
// The window events the tools are written against, given to Qt widgets:
// - a text box's change handler runs on every change of its text, typed or
//   set by the program, but not when the program sets the text it holds;
// - an option button's click handler runs when it becomes selected, also
//   when the program selects it;
// - a box's lost-focus handler runs when the focus moves to another control
//   of the same window, not when a menu opens or the window is deactivated.

#include <functional>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace formEvents {

void onChange(QLineEdit *box, std::function<void()> handler);
void onOptionClick(QRadioButton *option, std::function<void()> handler);
void onLostFocus(QWidget *control, std::function<void()> handler);
void onClick(QAbstractButton *button, std::function<void()> handler);
void onClick(QAction *menuItem, std::function<void()> handler);
void onListClick(QComboBox *list, std::function<void()> handler);

}  // namespace formEvents
