// Faces and texts of the controls, by the window's own colours, the
// desktop's pairs or the classic light scheme.
#include "common/colours.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace {

bool showsTextArea(const QWidget *w)
{
    if (auto *list = qobject_cast<const QComboBox *>(w)) return list->isEditable();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
}

// The text role that partners a face role on the desktop, or NoRole where
// the desktop pairs no text with it.
QPalette::ColorRole partnerOf(QPalette::ColorRole face)
{
    switch (face) {
    case QPalette::Window:
        return QPalette::WindowText;
    case QPalette::Button:
        return QPalette::ButtonText;
    case QPalette::Base:
    case QPalette::AlternateBase:
        return QPalette::Text;
    case QPalette::Highlight:
        return QPalette::HighlightedText;
    case QPalette::ToolTipBase:
        return QPalette::ToolTipText;
    default:
        return QPalette::NoRole;
    }
}

void recordRoles(QWidget *control, std::initializer_list<QPalette::ColorRole> roles)
{
    QVariantList recorded = control->property("colourRoles").toList();
    for (QPalette::ColorRole role : roles)
        if (!recorded.contains(int(role))) recorded << int(role);
    control->setProperty("colourRoles", recorded);
}

void setRoles(QWidget *control, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette p = control->palette();
    for (const auto &[role, colour] : colours) p.setColor(role, colour);
    control->setPalette(p);
    for (const auto &[role, colour] : colours) recordRoles(control, {role});
}

void setSheet(QWidget *control, const QString &sheet)
{
    control->setStyleSheet(sheet);
    control->setProperty("colourSheet", sheet);
}

// The text colour the control's face calls for: its own, or black.
QColor textOn(const QWidget *control)
{
    const QVariant own = control->property("textColour");
    return own.isValid() ? own.value<QColor>() : classicColour(QPalette::WindowText);
}

void paintFace(QWidget *control, const QColor &face, const QColor &text)
{
    if (qobject_cast<QPushButton *>(control)) {
        // Styles draw a command button's face their own way, shaded or from
        // a theme; only a style sheet gives it the flat colour in every one.
        setSheet(control, QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid gray; }"
                                         "QPushButton:pressed { background-color: %3; }")
                              .arg(face.name(), text.name(), face.darker(120).name()));
        control->setProperty("face", QStringLiteral("button face"));
    } else if (showsTextArea(control)) {
        setRoles(control, {{QPalette::Base, face}, {QPalette::Text, text}});
        control->setProperty("face", QStringLiteral("text area"));
    } else {
        // A label or frame fills with the window role, an option button or
        // check box with the button role: whichever it fills with. Labels
        // on it write in the window-text role.
        setRoles(control, {{control->backgroundRole(), face},
                           {QPalette::WindowText, text},
                           {control->foregroundRole(), text}});
        control->setAutoFillBackground(true);
        control->setProperty("face", QStringLiteral("background"));
    }
    control->setProperty("faceColour", face);
}

// Paints the desktop's colours again on a control with a system face when
// the desktop's scheme changes (each control hears of it as a change of its
// palette, as it does of the colours painted here, which change nothing).
class SystemFaceFollower : public QObject {
public:
    static inline const QString Name = QStringLiteral("systemFaceFollower");
    SystemFaceFollower(QWidget *control, QPalette::ColorRole role) : QObject(control), m_role(role)
    {
        setObjectName(Name);
        follow();
    }
    void setRole(QPalette::ColorRole role)
    {
        m_role = role;
        m_face = m_text = QColor();
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) follow();
        return false;
    }

private:
    void follow()
    {
        auto *control = static_cast<QWidget *>(parent());
        if (control->property("systemFace") != QVariant(int(m_role))) return;
        const QPalette desktop = QApplication::palette();
        const QColor face = desktop.color(m_role);
        const QColor text = desktop.color(partnerOf(m_role));
        if (face == m_face && text == m_text) return;
        m_face = face;
        m_text = text;
        paintFace(control, face, text);
    }

    QPalette::ColorRole m_role;
    QColor m_face;
    QColor m_text;
};

// Draws a frame with its title in a colour of its own: the style's drawing,
// given the colour for the title text.
class TitleColourPainter : public QObject {
public:
    static inline const QString Name = QStringLiteral("titleColourPainter");
    explicit TitleColourPainter(QGroupBox *frame) : QObject(frame) { setObjectName(Name); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint) return false;
        auto *frame = static_cast<QGroupBox *>(watched);
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (frame->isFlat()) option.features |= QStyleOptionFrame::Flat;
        // Some styles write the title in the option's text colour, others
        // in its window-text colour: both are the title's.
        option.textColor = frame->property("titleColour").value<QColor>();
        option.palette.setColor(QPalette::WindowText, option.textColor);
        QStylePainter painter(frame);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        return true;
    }
};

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

QColor classicColour(QPalette::ColorRole role)
{
    switch (role) {
    case QPalette::Window:
    case QPalette::Button:
    case QPalette::AlternateBase:
        return QColor(240, 240, 240);
    case QPalette::Base:
    case QPalette::HighlightedText:
    case QPalette::Light:
    case QPalette::BrightText:
    case QPalette::ToolTipBase:
        return QColor(255, 255, 255);
    case QPalette::Midlight:
        return QColor(227, 227, 227);
    case QPalette::Mid:
    case QPalette::Dark:
        return QColor(160, 160, 160);
    case QPalette::Shadow:
        return QColor(105, 105, 105);
    case QPalette::Highlight:
        return QColor(0, 120, 215);
    default:
        return QColor(0, 0, 0);
    }
}

void setFaceColour(QWidget *control, const QColor &colour)
{
    control->setProperty("systemFace", QVariant());
    paintFace(control, colour, textOn(control));
}

void setSystemFace(QWidget *control, QPalette::ColorRole role)
{
    const QPalette::ColorRole partner = partnerOf(role);
    if (partner == QPalette::NoRole) {
        setFaceColour(control, classicColour(role));
        return;
    }
    control->setProperty("systemFace", int(role));
    // The helper objects have no meta-object of their own: they are found by
    // name, and their type checked.
    if (auto *follower = dynamic_cast<SystemFaceFollower *>(
            control->findChild<QObject *>(SystemFaceFollower::Name, Qt::FindDirectChildrenOnly))) {
        follower->setRole(role);
        return;
    }
    control->installEventFilter(new SystemFaceFollower(control, role));
}

void setTextColour(QWidget *control, const QColor &colour)
{
    control->setProperty("textColour", colour);
    const QVariant face = control->property("faceColour");
    if (face.isValid() && qobject_cast<QPushButton *>(control)) {
        paintFace(control, face.value<QColor>(), colour);
        return;
    }
    if (qobject_cast<QPushButton *>(control)) {
        setRoles(control, {{QPalette::ButtonText, colour}});
        return;
    }
    setRoles(control, {{QPalette::WindowText, colour}, {control->foregroundRole(), colour}});
}

void setTextColourOnClassicFace(QWidget *control, const QColor &colour)
{
    setTextColour(control, colour);
    setFaceColour(control, classicColour(QPalette::Window));
}

void setTitleColour(QGroupBox *frame, const QColor &colour)
{
    frame->setProperty("titleColour", colour);
    if (!dynamic_cast<TitleColourPainter *>(
            frame->findChild<QObject *>(TitleColourPainter::Name, Qt::FindDirectChildrenOnly)))
        frame->installEventFilter(new TitleColourPainter(frame));
    frame->update();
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
