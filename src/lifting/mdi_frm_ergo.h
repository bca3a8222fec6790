#pragma once
// The ergonomics program's frame: one multiple-document window that holds
// the tool windows (the calculator or the anthropometry window), the about
// box and the advice window as its children. It stays hidden until its
// first child comes in, shows the menus of the active tool window in its
// own menu bar, and closing it ends the program.

#include "common/ergonomics_windows.h"
#include "common/form.h"

class QMdiArea;
class QMdiSubWindow;

class mdifrmergo : public Form {
    Q_OBJECT
public:
    static QString name() { return ergonomicsWindows::Frame; }
    mdifrmergo();

    QMdiArea *area() const { return m_area; }

    // Takes a window in as a fixed child at the frame's top left and shows
    // the frame with it. The child's unload takes its place along. Extra
    // flags add to a title-only border (a close box, for instance).
    static QMdiSubWindow *placeChild(Form *child, Qt::WindowFlags extra = {});

    // The frame that holds a child window, or nullptr.
    static mdifrmergo *frameOf(const QWidget *child);

    // The frame's menu bar shows the menus of the active tool window (a
    // child without menus of its own, such as the about box, leaves the
    // tool's menus there). Runs by itself whenever children come, go or
    // change activation.
    void showToolMenus();

protected:
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Grows the frame where a child would otherwise stand partly outside it.
    void fitChildren();
    void showWorkspace();

    QMdiArea *m_area;
};
