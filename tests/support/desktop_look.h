#pragma once
// The desktop's colour scheme and general font, handed to the programs the
// way a Linux desktop's platform theme hands them to every Qt program: as
// the application's palette and font. Each look holds while it lives and
// gives back the earlier one when it ends.

#include <QFont>
#include <QPalette>

#include <memory>

class QStyle;

// The light scheme the programs meet when no desktop names one.
QPalette lightDesktopPalette();
// A dark scheme as desktops give it (the "darker" scheme of the qt6ct
// platform theme): white texts on dark greys, a near-white highlighted text.
QPalette darkDesktopPalette();

// The light and the dark scheme by name, for a test that checks both.
struct DesktopScheme {
    const char *name;
    QPalette (*palette)();
};
inline constexpr DesktopScheme LightAndDarkSchemes[] = {{"light scheme", lightDesktopPalette},
                                                        {"dark scheme", darkDesktopPalette}};

class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette &palette);
    ~DesktopPalette();
    DesktopPalette(const DesktopPalette &) = delete;
    DesktopPalette &operator=(const DesktopPalette &) = delete;

private:
    QPalette m_before;
};

// The application's style as a desktop's theme sets it (a proxy style of
// the theme's own in front of Fusion, say), held while it lives; the earlier
// style object itself is given back when it ends.
class DesktopStyle {
public:
    explicit DesktopStyle(QStyle *style);
    ~DesktopStyle();
    DesktopStyle(const DesktopStyle &) = delete;
    DesktopStyle &operator=(const DesktopStyle &) = delete;

private:
    QStyle *m_before;
};

// The desktop's general font in its own face at the size given.
class DesktopFont {
public:
    explicit DesktopFont(qreal pointSize);
    ~DesktopFont();
    DesktopFont(const DesktopFont &) = delete;
    DesktopFont &operator=(const DesktopFont &) = delete;

private:
    QFont m_before;
};

// The desktops a window's numbers are checked on, as the test programs'
// runs put them in force: the bare desktop (no scheme handed over), the
// light scheme, a dark scheme with an 11-point general font, and the same
// under the Windows style.
struct DesktopLook {
    const char *name;
    QPalette (*palette)();  // none on the bare desktop
    qreal fontPoints;       // 0: the general font as it is
    const char *style;      // none: the style as it is
};
inline constexpr DesktopLook EveryDesktopLook[] = {
    {"bare desktop", nullptr, 0, nullptr},
    {"light scheme", lightDesktopPalette, 0, nullptr},
    {"dark scheme at 11 pt", darkDesktopPalette, 11, nullptr},
    {"dark scheme at 11 pt under the Windows style", darkDesktopPalette, 11, "Windows"},
};

// A look held while it lives; the earlier one comes back when it ends.
class DesktopLookInForce {
public:
    explicit DesktopLookInForce(const DesktopLook &look);
    DesktopLookInForce(const DesktopLookInForce &) = delete;
    DesktopLookInForce &operator=(const DesktopLookInForce &) = delete;

private:
    // Ended in the reverse order: the font and scheme before the style.
    std::unique_ptr<DesktopStyle> m_style;
    std::unique_ptr<DesktopPalette> m_palette;
    std::unique_ptr<DesktopFont> m_font;
};
