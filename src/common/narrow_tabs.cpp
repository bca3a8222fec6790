// The narrow tabs' style: the application's style asked at every turn, with
// the tabs' margin narrowed and the caption given the room that leaves.
#include "common/narrow_tabs.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>

namespace {

constexpr int TabHSpace = 12;
constexpr int TabVSpace = 6;

QStyle *appStyle()
{
    return QApplication::style();
}

// Hands every question to the application's style of the moment. A proxy
// style cannot stand on that style object (it would take it over), and one
// made on a style of its own may not be the application's: where a theme
// puts a proxy style in front of Fusion, the inner Fusion asks the theme's
// proxy, not the tabs', for the margin when it lays out a caption.
class ApplicationStyle : public QStyle {
public:
    void polish(QWidget *widget) override { appStyle()->polish(widget); }
    void unpolish(QWidget *widget) override { appStyle()->unpolish(widget); }
    QRect itemTextRect(const QFontMetrics &fm, const QRect &r, int flags, bool enabled,
                       const QString &text) const override
    {
        return appStyle()->itemTextRect(fm, r, flags, enabled, text);
    }
    QRect itemPixmapRect(const QRect &r, int flags, const QPixmap &pixmap) const override
    {
        return appStyle()->itemPixmapRect(r, flags, pixmap);
    }
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        appStyle()->drawItemText(painter, rect, flags, pal, enabled, text, textRole);
    }
    void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const override
    {
        appStyle()->drawItemPixmap(painter, rect, alignment, pixmap);
    }
    QPalette standardPalette() const override { return appStyle()->standardPalette(); }
    void drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p,
                       const QWidget *w) const override
    {
        appStyle()->drawPrimitive(pe, opt, p, w);
    }
    void drawControl(ControlElement element, const QStyleOption *opt, QPainter *p,
                     const QWidget *w) const override
    {
        appStyle()->drawControl(element, opt, p, w);
    }
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *w) const override
    {
        return appStyle()->subElementRect(element, option, w);
    }
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p,
                            const QWidget *w) const override
    {
        appStyle()->drawComplexControl(cc, opt, p, w);
    }
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, const QPoint &pt,
                                     const QWidget *w) const override
    {
        return appStyle()->hitTestComplexControl(cc, opt, pt, w);
    }
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                         const QWidget *w) const override
    {
        return appStyle()->subControlRect(cc, opt, sc, w);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *w) const override
    {
        return appStyle()->pixelMetric(metric, option, w);
    }
    QSize sizeFromContents(ContentsType ct, const QStyleOption *opt, const QSize &contentsSize,
                           const QWidget *w) const override
    {
        return appStyle()->sizeFromContents(ct, opt, contentsSize, w);
    }
    int styleHint(StyleHint hint, const QStyleOption *opt, const QWidget *w,
                  QStyleHintReturn *returnData) const override
    {
        return appStyle()->styleHint(hint, opt, w, returnData);
    }
    QPixmap standardPixmap(StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const override
    {
        return appStyle()->standardPixmap(sp, opt, w);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *w) const override
    {
        return appStyle()->standardIcon(icon, option, w);
    }
    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                const QStyleOption *opt) const override
    {
        return appStyle()->generatedIconPixmap(iconMode, pixmap, opt);
    }
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption *option, const QWidget *w) const override
    {
        return appStyle()->layoutSpacing(control1, control2, orientation, option, w);
    }
};

// The tab is sized here with the narrow margin; the application's style
// lays the caption out with its own, wider one. The caption is handed a
// rectangle wider by the difference, so what the style keeps clear of it
// is the narrow margin of the real tab.
class NarrowTabStyle : public ApplicationStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *w) const override
    {
        if (metric == PM_TabBarTabHSpace) return TabHSpace;
        if (metric == PM_TabBarTabVSpace) return TabVSpace;
        return ApplicationStyle::pixelMetric(metric, option, w);
    }
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *w) const override
    {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (element != SE_TabBarTabText || !tab) return ApplicationStyle::subElementRect(element, option, w);
        const QStyleOptionTab roomy = widened(*tab, w);
        return ApplicationStyle::subElementRect(element, &roomy, w);
    }
    void drawControl(ControlElement element, const QStyleOption *opt, QPainter *p,
                     const QWidget *w) const override
    {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(opt);
        if (!tab || (element != CE_TabBarTab && element != CE_TabBarTabLabel))
            return ApplicationStyle::drawControl(element, opt, p, w);
        // The shape and the focus frame from the real rectangle, the caption
        // from the widened. The style draws the focus frame with the caption,
        // around the option's rectangle: a label with nothing in it but the
        // focus puts the frame where the style puts it on any tab.
        if (element == CE_TabBarTab) ApplicationStyle::drawControl(CE_TabBarTabShape, tab, p, w);
        QStyleOptionTab roomy = widened(*tab, w);
        roomy.state &= ~State_HasFocus;
        ApplicationStyle::drawControl(CE_TabBarTabLabel, &roomy, p, w);
        if (tab->state & State_HasFocus) {
            QStyleOptionTab frame = *tab;
            frame.text.clear();
            frame.icon = QIcon();
            ApplicationStyle::drawControl(CE_TabBarTabLabel, &frame, p, w);
        }
    }

private:
    // The tab with each side moved out by what the application's style
    // keeps beside the caption beyond the narrow margin.
    static QStyleOptionTab widened(const QStyleOptionTab &tab, const QWidget *w)
    {
        const QRect text = appStyle()->subElementRect(SE_TabBarTabText, &tab, w);
        const int extra = qMax(0, (tab.rect.width() - text.width() - TabHSpace) / 2);
        QStyleOptionTab roomy = tab;
        roomy.rect.adjust(-extra, 0, extra, 0);
        return roomy;
    }
};

}  // namespace

void setNarrowTabs(QTabBar *bar)
{
    auto *style = new NarrowTabStyle;
    style->setParent(bar);
    bar->setStyle(style);
}
