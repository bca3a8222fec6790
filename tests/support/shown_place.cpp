// Shown places of controls: kinds that cover their place, regions less the
// children over them.
#include "support/shown_place.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

bool isQtInternal(const QWidget *w)
{
    // Matches by name prefix alone, so a control a program itself names "qt_…" counts as well.
    return w->objectName().startsWith(QLatin1String("qt_"));
}

bool coversItsPlace(const QWidget *w)
{
    // One test is enough: a set "faceColour" property, background auto-fill, or being any subclass
    // of the listed kinds.
    return w->autoFillBackground() || w->property("faceColour").isValid() || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QPushButton *>(w) || qobject_cast<const QGroupBox *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QComboBox *>(w);
}

QRegion shownPart(QWidget *control, const QRect &rect, QWidget *top)
{
    // Starts from what Qt reports visible of the control, cut to rect; both are in the control's
    // coordinates.
    QRegion shown = control->visibleRegion() & rect;
    // Children's geometry is already in the control's coordinates; hidden children and separate
    // windows are skipped.
    for (QWidget *child : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(control) && !child->isWindow() && coversItsPlace(child))
            shown -= child->geometry();
    // Shifts by the control's origin in top, e.g. a control at (10,20) makes rect (0,0,5,5) into
    // (10,20,5,5).
    return shown.translated(control->mapTo(top, QPoint(0, 0)));
}
