#pragma once
// Finding colours set around the shared helpers: on the control itself, by
// style sheet, palette or a filled background, where no helper recorded it.

#include "common/colours.h"
#include "common/form.h"
#include "support/shown_place.h"

#include <QMetaEnum>
#include <QPalette>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

// "window/control", or the control's kind where it has no name; a window
// by its own name.
inline QString nameOf(const QWidget *control)
{
    if (control->isWindow() && !control->objectName().isEmpty()) return control->objectName();
    QString window;
    for (const QWidget *w = control->parentWidget(); w && window.isEmpty(); w = w->parentWidget())
        if (qobject_cast<const Form *>(w)) window = w->objectName();
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    return window + QLatin1Char('/') + name;
}

// The colours set on the control itself that did not come from the shared
// helpers, which record the style sheet they set and the colour of each
// palette role they set in each colour group, their sheet's roles among
// them: a style sheet with a colour in it; a palette role set, in any
// group, to a colour no helper gave it (even the colour the control would
// show anyway, or one set beside a style sheet); a background filled from a
// role no helper coloured, which shows a colour picked by hand whether set
// on the control or taken from the desktop (only the window role, which
// lets its parent's colour show through, picks none).
inline QString colouredByHand(QWidget *w)
{
    static const QRegularExpression colour(QStringLiteral("color|background"));
    const QString sheet = w->styleSheet();
    if (colour.match(sheet).hasMatch() && sheet != w->property("colourSheet").toString())
        return QStringLiteral("style sheet ") + sheet;
    const QPalette palette = w->palette();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    QStringList byHand;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
            if (palette.isBrushSet(group, role) &&
                helperColour(w, group, role) != palette.color(group, role)) {
                byHand << QString::fromLatin1(roles.valueToKey(role));
                break;
            }
    }
    if (!byHand.isEmpty()) return QStringLiteral("palette ") + byHand.join(QStringLiteral(", "));
    const QPalette::ColorRole fill = w->backgroundRole();
    if (w->autoFillBackground() && fill != QPalette::Window &&
        !helperColour(w, QPalette::Active, fill).isValid() &&
        w->property("systemFill") != QVariant(int(fill)))
        return QStringLiteral("filled with ") + QString::fromLatin1(roles.valueToKey(fill));
    return {};
}

// The top-level window and every control in it.
inline QList<QWidget *> windowAndControls(QWidget *top)
{
    QList<QWidget *> all = top->findChildren<QWidget *>();
    all.prepend(top);
    return all;
}

inline QStringList handColouredControls(QWidget *top)
{
    QStringList faults;
    for (QWidget *w : windowAndControls(top)) {
        if (isQtInternal(w)) continue;
        const QString how = colouredByHand(w);
        if (!how.isEmpty()) faults << QStringLiteral("%1: coloured by hand (%2)").arg(nameOf(w), how);
    }
    return faults;
}
