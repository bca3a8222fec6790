#pragma once
// Building controls the way the windows are described: named as their
// objectName, placed in twips (15 twips to one device-independent pixel),
// arrays indexed by number and named "txtOT(101)".

#include <QFont>
#include <QMap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <type_traits>

#include "common/colours.h"
#include "common/plain_text.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

inline int twips(int t)
{
    return (t + 7) / 15;
}
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Creates a child control with its name, optionally placed in twips. Its
// text is plain (common/plain_text.h): a window that shows markup in a
// label says so where it makes it.
template <class W>
W *makeControl(QWidget *parent, const QString &name)
{
    W *w = new W(parent);
    w->setObjectName(name);
    if constexpr (std::is_base_of_v<QWidget, W>) showTextPlain(w);
    return w;
}

// An unnamed label with its text: a fixed caption of a window.
QLabel *makeCaption(QWidget *parent, const QString &text);

inline void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

// A named label or button with its text, placed in twips: how most captions
// and command buttons of the windows are made.
template <class W>
W *makeTextControl(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                   int height)
{
    W *w = makeControl<W>(parent, name);
    w->setText(text);
    placeTwips(w, left, top, width, height);
    return w;
}

// A named frame with its title, placed in twips.
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &title, int left, int top, int width,
                     int height);

// A line box that takes at most `length` places as Qt counts them (a
// character beyond the basic plane takes two): a character that would pass
// the last place is left out whole, never cut to a lone half, which no file
// can keep.
void limitLength(QLineEdit *box, int length);

// A menu item named as the windows name it (mnuSave), with its caption; a
// menu of the menu bar, and a menu-bar item without sub-items, the same way.
QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption);
QMenu *addNamedMenu(QMenuBar *bar, const QString &name, const QString &caption);
QAction *addMenuBarItem(QMenuBar *bar, const QString &name, const QString &caption);

// Font asked for by name; Liberation fonts stand in for the Windows names.
QFont namedFont(const QString &family, double pointSize, bool bold = false, bool italic = false);
// The face the windows share where they name none ("MS Sans Serif" 8.25),
// whatever font the desktop gives.
QFont baseFont();
void installFontSubstitutes();

inline QString arrayName(const QString &base, int index)
{
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// A control array: elements by index, each named base(index).
template <class W>
class ControlArray {
public:
    explicit ControlArray(QString base = QString()) : m_base(std::move(base)) {}

    W *add(QWidget *parent, int index)
    {
        W *w = makeControl<W>(parent, arrayName(m_base, index));
        m_items.insert(index, w);
        return w;
    }
    // nullptr for an index the array does not have.
    W *operator[](int index) const { return m_items.value(index, nullptr); }
    W *at(int index) const { return m_items.value(index, nullptr); }
    bool contains(int index) const { return m_items.contains(index); }
    QList<int> indexes() const { return m_items.keys(); }
    const QString &baseName() const { return m_base; }

private:
    QString m_base;
    QMap<int, W *> m_items;
};
