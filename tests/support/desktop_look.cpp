// Desktop looks for tests: the palettes as literal colours, applied as the
// application's own.
#include "support/desktop_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// Taken from whichever style is in force when this is called, so under another style the light
// scheme changes with it.
QPalette lightDesktopPalette()
{
    return QApplication::style()->standardPalette();
}

QPalette darkDesktopPalette()
{
    // Each row gives a role, the colour it has in the active and inactive groups, and the colour
    // it has when disabled.
    const struct {
        QPalette::ColorRole role;
        QRgb active;
        QRgb disabled;
    } colours[] = {
        {QPalette::WindowText, 0xffffff, 0x808080},    {QPalette::Button, 0x424245, 0x424245},
        {QPalette::Light, 0x979797, 0x979797},         {QPalette::Midlight, 0x5e5c5b, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e, 0x302f2e},          {QPalette::Mid, 0x4a4947, 0x4a4947},
        {QPalette::Text, 0xffffff, 0x808080},          {QPalette::BrightText, 0xffffff, 0xffffff},
        {QPalette::ButtonText, 0xffffff, 0x808080},    {QPalette::Base, 0x3d3d3d, 0x3d3d3d},
        {QPalette::Window, 0x222020, 0x222020},        {QPalette::Shadow, 0xe7e4e0, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a, 0x12608a},     {QPalette::HighlightedText, 0xf9f9f9, 0x808080},
        {QPalette::Link, 0x0986d3, 0x0986d3},          {QPalette::LinkVisited, 0xa70b06, 0xa70b06},
        {QPalette::AlternateBase, 0x5c5b5a, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36, 0x3f3f36},
        {QPalette::ToolTipText, 0xffffff, 0xffffff},   {QPalette::PlaceholderText, 0xbfbfbf, 0xbfbfbf},
    };
    // A default-constructed palette is the base, so any role not listed in the table keeps its
    // default colours.
    QPalette palette;
    for (const auto &c : colours) {
        palette.setColor(QPalette::Active, c.role, QColor(c.active));
        // The inactive group gets the active colours, so a window without focus looks the same as
        // a focused one.
        palette.setColor(QPalette::Inactive, c.role, QColor(c.active));
        palette.setColor(QPalette::Disabled, c.role, QColor(c.disabled));
    }
    return palette;
}

// The palette in force is copied before it is replaced, so the destructor can restore it.
DesktopPalette::DesktopPalette(const QPalette &palette) : m_before(QApplication::palette())
{
    QApplication::setPalette(palette);
}

DesktopPalette::~DesktopPalette()
{
    QApplication::setPalette(m_before);
}

// The application deletes the style it owns when it takes another; the
// earlier one is kept out of its hands until it is given back.
DesktopStyle::DesktopStyle(QStyle *style) : m_before(QApplication::style())
{
    m_before->setParent(nullptr);
    QApplication::setStyle(style);
}

DesktopStyle::~DesktopStyle()
{
    QApplication::setStyle(m_before);
}

DesktopFont::DesktopFont(qreal pointSize) : m_before(QApplication::font())
{
    // Starting from a copy of the current font keeps its family and other attributes; only the
    // size changes.
    QFont font = m_before;
    font.setPointSizeF(pointSize);
    QApplication::setFont(font);
}

DesktopFont::~DesktopFont()
{
    QApplication::setFont(m_before);
}

DesktopLookInForce::DesktopLookInForce(const DesktopLook &look)
{
    // The style is put in force first, because lightDesktopPalette reads the palette of the
    // current style. Building the palette afterwards gives the palette that belongs to the new
    // style.
    if (look.style) m_style = std::make_unique<DesktopStyle>(QStyleFactory::create(QString::fromLatin1(look.style)));
    if (look.palette) m_palette = std::make_unique<DesktopPalette>(look.palette());
    // A fontPoints of 0 or less leaves the general font as it is.
    if (look.fontPoints > 0) m_font = std::make_unique<DesktopFont>(look.fontPoints);
}

