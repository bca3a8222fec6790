#pragma once
// The ergonomics program's frame: one multiple-document window that holds
// the tool windows (the calculator or the anthropometry window) as its
// children. It stays hidden until its first child comes in, and closing it
// ends the program.

#include "common/form.h"

class QMdiArea;
class QMdiSubWindow;

class mdifrmergo : public Form {
    Q_OBJECT
public:
    mdifrmergo();

    QMdiArea *area() const { return m_area; }

    // Takes a tool window in as a fixed child at the frame's top left and
    // shows the frame with it. The child's unload takes its frame along.
    static QMdiSubWindow *placeChild(Form *child);

protected:
    void formUnload() override;

private:
    QMdiArea *m_area;
};
