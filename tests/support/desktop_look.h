#pragma once
// The desktop's colour scheme and general font, handed to the programs the
// way a Linux desktop's platform theme hands them to every Qt program: as
// the application's palette and font. Each look holds while it lives and
// gives back the earlier one when it ends.

#include <QFont>
#include <QPalette>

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
