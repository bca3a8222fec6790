// The tests' theme style and the style plugin that names it, built into the
// test program that imports it rather than loaded from a file.
#define QT_STATICPLUGIN
#include "support/theme_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStylePlugin>

ThemeStyle::ThemeStyle(const QString &base) : QProxyStyle(QStyleFactory::create(base)) {}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_TabBarTabShape || !(option->state & State_Selected)) return;
    const QRect tab = option->rect;
    painter->fillRect(QRect(tab.left() + 2, tab.top() + 2, tab.width() - 4, 2), QColor(ThemeAccent));
}

// Outside any namespace: the import names the plugin's class.
class ThemeStylePlugin : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "theme_style.json")
public:
    QStyle *create(const QString &key) override
    {
        if (key == QLatin1String("theme-over-fusion")) return new ThemeStyle(QStringLiteral("Fusion"));
        if (key == QLatin1String("theme-over-windows")) return new ThemeStyle(QStringLiteral("Windows"));
        return nullptr;
    }
};

#include "theme_style.moc"
