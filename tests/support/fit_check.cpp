// The fit check: geometry against the parent and the client area, captions
// against the room their style gives them.
#include "support/fit_check.h"

#include "support/captions.h"
#include "support/shown_place.h"
#include "support/free_room.h"
#include "support/whole_texts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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

// The content of the scroll area the control lies in, if any: the user
// scrolls to what lies in it, so its own rect is the control's room.
QWidget *scrolledContent(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            if (QWidget *content = area->widget(); content && (content == w || content->isAncestorOf(w)))
                return content;
    return nullptr;
}

// Room for a caption, and the size it needs.
QString captionProblem(QWidget *w)
{
    if (const auto place = captionPlace(w)) {
        if (place->needed.width() > place->room.width() || place->needed.height() > place->room.height())
            return QStringLiteral("caption \"%1\" needs %2x%3, has %4x%5")
                .arg(place->text)
                .arg(place->needed.width())
                .arg(place->needed.height())
                .arg(place->room.width())
                .arg(place->room.height());
        return {};
    }
    const QFontMetrics fm(w->font());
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
        QWidget *content = scrolledContent(w);
        QWidget *parent = w->parentWidget();
        if (parent && parent != window && w != content && !parent->rect().contains(w->geometry()))
            problems << QStringLiteral("%1 lies outside %2: %3 in %4")
                            .arg(name, nameOf(parent), describe(w->geometry()), describe(parent->rect()));
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!content && !client.contains(inWindow))
            problems << QStringLiteral("%1 lies outside the window's client area: %2 in %3")
                            .arg(name, describe(inWindow), describe(client));
        const QString caption = captionProblem(w);
        if (!caption.isEmpty()) problems << name + QStringLiteral(": ") + caption;
    }
    problems << boxesNotWhole(window, BoxTexts::Numbers);
    return problems;
}

void expectFits(QWidget *window)
{
    const QStringList problems = fitProblems(window);
    for (const QString &p : problems)
        ADD_FAILURE() << (window ? window->objectName().toStdString() : std::string("?")) << ": " << p.toStdString();
    expectFreeRoom(window);
}
