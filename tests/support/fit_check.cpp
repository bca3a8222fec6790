// The fit check: geometry against the parent and the client area, captions
// against the room their style gives them.
#include "support/fit_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isQtInternal(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A caption the user reads, whether or not the window names its control:
// most fixed captions beside a box or in a result panel have no name.
bool showsCaption(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QGroupBox *>(w);
}

// The control's name, or for an unnamed caption its kind and its parent's name.
QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty()) return w->objectName();
    const QWidget *parent = w->parentWidget();
    return QStringLiteral("%1 in %2")
        .arg(QString::fromLatin1(w->metaObject()->className()), parent ? parent->objectName() : QString());
}

// The area the controls may use: below the menu bar of a main window.
QRect clientArea(QWidget *window)
{
    if (auto *main = qobject_cast<QMainWindow *>(window))
        if (QWidget *central = main->centralWidget())
            return QRect(central->mapTo(window, QPoint(0, 0)), central->size());
    return window->rect();
}

// Room for a caption, and the size it needs.
QString captionProblem(QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = fm.boundingRect(room, flags, label->text());
        // A wrapped word longer than the line is cut too.
        if (needed.width() > room.width() || needed.height() > room.height())
            return QStringLiteral("caption \"%1\" needs %2x%3, has %4x%5")
                .arg(label->text())
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        QRect room;
        if (qobject_cast<QPushButton *>(button))
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        else if (qobject_cast<QCheckBox *>(button))
            room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        else if (qobject_cast<QRadioButton *>(button))
            room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        else
            room = button->contentsRect();
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        // A button drawn with wrapping lines carries the "wordWrap" property.
        const int wrap = button->property("wordWrap").toBool() ? Qt::TextWordWrap : 0;
        const QRect needed = fm.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic | wrap, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            return QStringLiteral("caption \"%1\" needs %2x%3, has %4x%5")
                .arg(button->text())
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        if (frame->title().isEmpty()) return {};
        const int needed = fm.horizontalAdvance(frame->title()) + fm.height();
        if (needed > frame->width())
            return QStringLiteral("title \"%1\" needs %2, has %3").arg(frame->title()).arg(needed).arg(frame->width());
    }
    return {};
}

}  // namespace

QStringList fitProblems(QWidget *window)
{
    QStringList problems;
    if (!window) return {QStringLiteral("no window")};
    const QRect client = clientArea(window);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (isQtInternal(w) || !w->isVisibleTo(window) || w->isWindow()) continue;
        if (w->objectName().isEmpty() && !showsCaption(w)) continue;
        if (w->property("outsideByDesign").toBool()) continue;
        if (qobject_cast<QMenuBar *>(w)) continue;
        const QString name = nameOf(w);
        QWidget *parent = w->parentWidget();
        if (parent && parent != window && !parent->rect().contains(w->geometry()))
            problems << QStringLiteral("%1 lies outside %2: %3 in %4")
                            .arg(name, nameOf(parent), describe(w->geometry()), describe(parent->rect()));
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!client.contains(inWindow))
            problems << QStringLiteral("%1 lies outside the window's client area: %2 in %3")
                            .arg(name, describe(inWindow), describe(client));
        const QString caption = captionProblem(w);
        if (!caption.isEmpty()) problems << name + QStringLiteral(": ") + caption;
    }
    return problems;
}

void expectFits(QWidget *window)
{
    const QStringList problems = fitProblems(window);
    for (const QString &p : problems)
        ADD_FAILURE() << (window ? window->objectName().toStdString() : std::string("?")) << ": " << p.toStdString();
}
