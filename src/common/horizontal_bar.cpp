// Horizontal scroll bars whose keys step the way they point.
#include "common/horizontal_bar.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

class HorizontalBar : public QScrollBar {
public:
    // Tab and a click give it the focus, so its keys can be used at all
    // (a QScrollBar takes no focus of its own).
    explicit HorizontalBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const SliderAction action = actionOf(event->key());
        if (action == SliderNoAction) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        triggerAction(action);
        event->accept();
    }

private:
    static SliderAction actionOf(int key)
    {
        switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            return SliderSingleStepAdd;
        case Qt::Key_Left:
        case Qt::Key_Up:
            return SliderSingleStepSub;
        case Qt::Key_PageDown:
            return SliderPageStepAdd;
        case Qt::Key_PageUp:
            return SliderPageStepSub;
        case Qt::Key_Home:
            return SliderToMinimum;
        case Qt::Key_End:
            return SliderToMaximum;
        default:
            return SliderNoAction;
        }
    }
};

}  // namespace

QScrollBar *makeHorizontalBar(QWidget *parent, const QString &name, const ScrollRange &range)
{
    auto *bar = new HorizontalBar(parent);
    bar->setObjectName(name);
    bar->setRange(range.minimum, range.maximum);
    bar->setSingleStep(1);
    bar->setPageStep(range.largeChange);
    bar->setValue(range.value);
    return bar;
}
