// Helpers that drive real widgets with real events.
#include "support/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ui {

Form *window(const QString &name)
{
    Form *w = forms::find(name);
    EXPECT_NE(w, nullptr) << "window not loaded: " << name.toStdString();
    return w;
}

QAction *menuItem(const QString &windowName, const QString &itemName)
{
    Form *w = window(windowName);
    QAction *a = w ? w->findChild<QAction *>(itemName) : nullptr;
    EXPECT_NE(a, nullptr) << "menu item not found: " << itemName.toStdString();
    return a;
}

void activate(QWidget *w)
{
    if (!w) return;
    if (!w->isVisible()) w->show();
    // Activations queued by earlier shows must not land after this one.
    QCoreApplication::processEvents();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

void focus(QWidget *c)
{
    ASSERT_NE(c, nullptr);
    activate(c->window());
    c->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

void focus(const QString &windowName, const QString &controlName)
{
    focus(control(windowName, controlName));
}

void typeInto(QLineEdit *box, const QString &text)
{
    ASSERT_NE(box, nullptr);
    focus(box);
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        return;
    }
    typeKeys(box, text);
}

// Key by key. Key codes stand for the ASCII characters only; any other
// character (an accented letter, a Chinese character) comes as a key press
// that carries only its text, as an input method sends it. A character
// beyond 16 bits is its two QChars in one press.
void typeKeys(QWidget *w, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void typeInto(const QString &windowName, const QString &boxName, const QString &text)
{
    QLineEdit *box = control<QLineEdit>(windowName, boxName);
    EXPECT_NE(box, nullptr) << "box not found: " << boxName.toStdString();
    typeInto(box, text);
}

void pasteInto(QLineEdit *box, const QString &text)
{
    ASSERT_NE(box, nullptr);
    focus(box);
    box->selectAll();
    // The clipboard is the application's: it holds what it held before.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString before = clipboard->text();
    clipboard->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    clipboard->setText(before);
}

void click(QWidget *w)
{
    ASSERT_NE(w, nullptr);
    activate(w->window());
    // Option buttons and check boxes react only on their mark and caption,
    // which start at the left edge.
    const bool markAtLeft = qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w);
    const QPoint at(markAtLeft ? qMin(6, w->width() / 2) : w->width() / 2, w->height() / 2);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

void click(const QString &windowName, const QString &controlName)
{
    QWidget *w = control(windowName, controlName);
    EXPECT_NE(w, nullptr) << "control not found: " << controlName.toStdString();
    click(w);
}

void choose(const QString &windowName, const QString &itemName)
{
    QAction *a = menuItem(windowName, itemName);
    if (!a) return;
    EXPECT_TRUE(a->isEnabled()) << itemName.toStdString() << " is disabled";
    a->trigger();
}

void registerPlainWindow(const QString &name)
{
    forms::unregisterForm(name);
    forms::registerForm(name, [name] { return new Form(name); });
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString text(const QString &windowName, const QString &controlName)
{
    QWidget *w = control(windowName, controlName);
    if (auto *box = qobject_cast<QLineEdit *>(w)) return box->text();
    if (auto *label = qobject_cast<QLabel *>(w)) return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text();
    ADD_FAILURE() << "no text control: " << controlName.toStdString();
    return QString();
}

bool isShown(const QString &windowName)
{
    Form *w = forms::find(windowName);
    return w && w->isVisible();
}

bool isEnabled(const QString &windowName)
{
    Form *w = forms::find(windowName);
    return w && w->isEnabled();
}

}  // namespace ui

WindowsCleanup::~WindowsCleanup()
{
    forms::discardAll();
    ui::settle();
}
