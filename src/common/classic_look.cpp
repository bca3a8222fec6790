// A window in the classic light scheme for as long as it is printed.
#include "common/classic_look.h"

#include "common/colours.h"

#include <QWidget>

namespace {

// The classic scheme with the roles the widget set itself: every role set,
// so that each control inside takes it unless it set that role itself.
QPalette classicUnder(const QPalette &own)
{
    QPalette palette = classicPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            if (own.isBrushSet(group, role)) palette.setBrush(group, role, own.brush(group, role));
        }
    return palette;
}

}  // namespace

QPalette classicPalette()
{
    QPalette palette;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        if (role != QPalette::NoRole) palette.setColor(QPalette::All, role, classicColour(role));
    }
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::HighlightedText, QPalette::PlaceholderText})
        palette.setColor(QPalette::Disabled, text, classicDisabledText());
    return palette;
}

ClassicLook::ClassicLook(QWidget *widget) : m_widget(widget)
{
    if (!widget) return;
    m_palette = widget->palette();
    // The faces that follow the desktop first, so that the widget's own
    // face, if it is one of them, is the classic one too.
    followScheme(widget, classicPalette());
    widget->setPalette(classicUnder(widget->palette()));
}

ClassicLook::~ClassicLook()
{
    if (!m_widget) return;
    // A palette with no role of its own set gives the widget back the one it
    // inherits, as before.
    m_widget->setPalette(m_palette);
    followTheDesktop(m_widget);
}
