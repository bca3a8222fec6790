// Controls as the windows give them: their colours, menu items and fonts.
#include "common/controls.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPushButton>

QFont namedFont(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("Liberation Serif"));
}

QColor windowBackgroundColour()
{
    return QApplication::palette().color(QPalette::Base);
}

QColor highlightTextColour()
{
    return QApplication::palette().color(QPalette::HighlightedText);
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

namespace {

bool showsTextArea(const QWidget *w)
{
    if (auto *list = qobject_cast<const QComboBox *>(w)) return list->isEditable();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
}

const QString OutlineName = QStringLiteral("outline");

class Outline : public QWidget {
public:
    explicit Outline(QWidget *shape) : QWidget(shape)
    {
        setObjectName(OutlineName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(shape->rect());
        shape->installEventFilter(this);
        show();
    }
    void setPen(const QPen &pen)
    {
        m_pen = pen;
        update();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(m_pen);
        // The pen's whole width inside the shape: the stroke is centred on
        // a rectangle half a pen inside the edges, so a width of w covers
        // exactly the outer w pixels on every side, odd or even.
        const qreal half = m_pen.widthF() / 2;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    QPen m_pen;
};

}  // namespace

void setFaceColour(QWidget *control, const QColor &colour)
{
    QString face;
    if (qobject_cast<QPushButton *>(control)) {
        // Styles draw a command button's face their own way, shaded or from
        // a theme; only a style sheet gives it the flat colour in every one.
        control->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }"
                                              "QPushButton:pressed { background-color: %2; }")
                                   .arg(colour.name(), colour.darker(120).name()));
        face = QStringLiteral("button face");
    } else if (showsTextArea(control)) {
        QPalette p = control->palette();
        p.setColor(QPalette::Base, colour);
        control->setPalette(p);
        face = QStringLiteral("text area");
    } else {
        // A label or frame fills with the window role, an option button or
        // check box with the button role: whichever it fills with.
        QPalette p = control->palette();
        p.setColor(control->backgroundRole(), colour);
        control->setPalette(p);
        control->setAutoFillBackground(true);
        face = QStringLiteral("background");
    }
    control->setProperty("faceColour", colour);
    control->setProperty("face", face);
}

void setOutline(QWidget *shape, const QColor &colour, int width, Qt::PenStyle style)
{
    auto *outline =
        dynamic_cast<Outline *>(shape->findChild<QWidget *>(OutlineName, Qt::FindDirectChildrenOnly));
    if (!outline) outline = new Outline(shape);
    QPen pen(colour, width, style);
    pen.setJoinStyle(Qt::MiterJoin);
    outline->setPen(pen);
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
