#pragma once
// A desktop theme's style as the tests model it: a proxy style of the
// theme's own class in front of a plain style it makes itself, as the
// qt6ct theme's is. The style factory knows it by name ("theme-over-fusion",
// "theme-over-windows") once a test program imports ThemeStylePlugin, so it
// can be the desktop's style (QT_STYLE_OVERRIDE) as well as one a test
// installs as the application's.

#include <QProxyStyle>
#include <QRgb>

// The theme's own touch: an accent line along the top of the chosen tab,
// in a blue that neither scheme of the tests uses.
inline constexpr QRgb ThemeAccent = 0x3daee9;

class ThemeStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ThemeStyle(const QString &base);
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};
