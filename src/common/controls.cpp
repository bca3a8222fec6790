// Controls as the windows give them: their menu items and fonts.
#include "common/controls.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

QFont namedFont(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont baseFont()
{
    return namedFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("Liberation Serif"));
}

QLabel *makeCaption(QWidget *parent, const QString &text)
{
    auto *label = makeControl<QLabel>(parent, QString());
    label->setText(text);
    return label;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &title, int left, int top, int width,
                     int height)
{
    auto *box = makeControl<QGroupBox>(parent, name);
    box->setTitle(title);
    placeTwips(box, left, top, width, height);
    return box;
}

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

QMenu *addNamedMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QAction *addMenuBarItem(QMenuBar *bar, const QString &name, const QString &caption)
{
    QAction *item = bar->addAction(caption);
    item->setObjectName(name);
    return item;
}
