// Faces and texts of the controls, by the window's own colours, the
// desktop's pairs or the classic light scheme.
#include "common/colours.h"

#include "common/classic_look.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPointer>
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

constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Disabled, QPalette::Inactive};

QString recordKey(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return QStringLiteral("%1/%2").arg(int(group)).arg(int(role));
}

void record(QWidget *control, QPalette::ColorGroup group, QPalette::ColorRole role, const QColor &colour)
{
    QVariantMap recorded = control->property("colourRoles").toMap();
    recorded.insert(recordKey(group, role), colour);
    control->setProperty("colourRoles", recorded);
}

// Sets the roles in one colour group, or in all of them (QPalette::All).
void setRoles(QWidget *control, QPalette::ColorGroup group,
              std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette p = control->palette();
    for (const auto &[role, colour] : colours) p.setColor(group, role, colour);
    control->setPalette(p);
    for (QPalette::ColorGroup g : Groups)
        if (group == QPalette::All || group == g)
            for (const auto &[role, colour] : colours) record(control, g, role, colour);
}

// The text roles set, enabled and disabled.
void setTextRoles(QWidget *control, std::initializer_list<QPalette::ColorRole> roles, const QColor &text,
                  const QColor &disabledText)
{
    for (QPalette::ColorRole role : roles) {
        setRoles(control, QPalette::All, {{role, text}});
        setRoles(control, QPalette::Disabled, {{role, disabledText}});
    }
}

// A style sheet sets palette roles of its own as the control is polished;
// they are recorded as the helper's. The control is polished at once, on
// the palette it had before any sheet, to tell them from those it had.
void setSheet(QWidget *control, const QString &sheet)
{
    control->setStyleSheet(QString());
    const QPalette before = control->palette();
    control->setStyleSheet(sheet);
    control->ensurePolished();
    const QPalette after = control->palette();
    for (QPalette::ColorGroup group : Groups)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            if (after.isBrushSet(group, role) &&
                (!before.isBrushSet(group, role) || after.color(group, role) != before.color(group, role)))
                record(control, group, role, after.color(group, role));
        }
    control->setProperty("colourSheet", sheet);
}

// The text colour the control's face calls for: its own, or black.
QColor textOn(const QWidget *control)
{
    const QVariant own = control->property("textColour");
    return own.isValid() ? own.value<QColor>() : classicColour(QPalette::WindowText);
}

// A face with its text, enabled and disabled, from one hand.
struct FaceColours {
    QColor face;
    QColor text;
    QColor disabledText;
    bool operator==(const FaceColours &) const = default;
};

void paintFace(QWidget *control, const FaceColours &colours)
{
    const auto &[face, text, disabledText] = colours;
    if (qobject_cast<QPushButton *>(control)) {
        // Styles draw a command button's face their own way, shaded or from
        // a theme; only a style sheet gives it the flat colour in every one.
        setSheet(control,
                 QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid gray; }"
                                "QPushButton:pressed { background-color: %3; }"
                                "QPushButton:disabled { color: %4; }")
                     .arg(face.name(), text.name(), face.darker(120).name(), disabledText.name()));
        control->setProperty("face", QStringLiteral("button face"));
    } else if (showsTextArea(control)) {
        setRoles(control, QPalette::All, {{QPalette::Base, face}});
        setTextRoles(control, {QPalette::Text}, text, disabledText);
        control->setProperty("face", QStringLiteral("text area"));
    } else {
        // A label or frame fills with the window role, an option button or
        // check box with the button role: whichever it fills with. Labels
        // on it write in the window-text role.
        setRoles(control, QPalette::All, {{control->backgroundRole(), face}});
        setTextRoles(control, {QPalette::WindowText, control->foregroundRole()}, text, disabledText);
        control->setAutoFillBackground(true);
        control->setProperty("face", QStringLiteral("background"));
    }
    control->setProperty("faceColour", face);
}

// Paints the desktop's colours on a control with a system face, and again
// when the desktop's scheme changes.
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
        m_colours = {};
        follow();
    }
    // The desktop's colours, or those of the scheme given.
    void follow(const QPalette &scheme = QApplication::palette())
    {
        auto *control = static_cast<QWidget *>(parent());
        if (control->property("systemFace") != QVariant(int(m_role))) return;
        const QPalette::ColorRole partner = partnerOf(m_role);
        const FaceColours colours{scheme.color(m_role), scheme.color(partner),
                                  scheme.color(QPalette::Disabled, partner)};
        if (colours == m_colours) return;
        m_colours = colours;
        paintFace(control, colours);
    }

private:
    QPalette::ColorRole m_role;
    FaceColours m_colours;
};

// The helper objects have no meta-object of their own: they are found by
// name, and their type checked.
SystemFaceFollower *followerOf(QWidget *control)
{
    return dynamic_cast<SystemFaceFollower *>(
        control->findChild<QObject *>(SystemFaceFollower::Name, Qt::FindDirectChildrenOnly));
}

// Whether the face a frame's title is drawn on is one a helper painted: the
// frame's own, or that of the nearest control under it that fills its
// background.
bool onHelperFace(const QWidget *frame)
{
    for (const QWidget *w = frame; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->property("face").toString() == QLatin1String("background")) return true;
        if (w->autoFillBackground()) return false;
    }
    return false;
}

// Draws a frame's title in a colour of its own, or, on a face a helper
// painted, in that face's text colour: styles differ in the role they write
// a title in (Windows takes the desktop's text-box text, white on a dark
// desktop, onto the window's light face). The style draws the rest; a frame
// on the desktop's face, or with a check box, is left to it.
class TitleColourPainter : public QObject {
public:
    static inline const QString Name = QStringLiteral("titleColourPainter");
    explicit TitleColourPainter(QGroupBox *frame) : QObject(frame) { setObjectName(Name); }

    static void attach(QGroupBox *frame)
    {
        if (!dynamic_cast<TitleColourPainter *>(
                frame->findChild<QObject *>(Name, Qt::FindDirectChildrenOnly)))
            frame->installEventFilter(new TitleColourPainter(frame));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint) return false;
        auto *frame = static_cast<QGroupBox *>(watched);
        const QVariant own = frame->property("titleColour");
        if (!own.isValid() && (frame->isCheckable() || !onHelperFace(frame))) return false;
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
        option.textColor =
            own.isValid() ? own.value<QColor>()
                          : frame->palette().color(frame->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                   QPalette::WindowText);
        option.palette.setColor(QPalette::WindowText, option.textColor);
        QStylePainter painter(frame);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        return true;
    }
};

// Hears, as the application does, of the desktop's scheme changing, and has
// every system face follow: a control hears of it only as a change of its
// palette, and one with a style sheet (a command button's face) not at all.
// Hears too of each frame as it is first readied, so that its title is
// drawn in its face's hand whenever a helper paints that face.
class ControlWatcher : public QObject {
public:
    static void ensureWatching()
    {
        static QPointer<ControlWatcher> watcher;
        if (watcher) return;
        watcher = new ControlWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            for (QWidget *control : QApplication::allWidgets())
                if (SystemFaceFollower *follower = followerOf(control)) follower->follow();
        if (event->type() == QEvent::Polish)
            if (auto *frame = qobject_cast<QGroupBox *>(watched)) TitleColourPainter::attach(frame);
        return false;
    }
};

// The frames on a face a helper paints, those there now and those to come,
// write their titles in its hand.
void titlesInFaceHand(QWidget *face)
{
    ControlWatcher::ensureWatching();
    if (auto *frame = qobject_cast<QGroupBox *>(face)) TitleColourPainter::attach(frame);
    for (QGroupBox *frame : face->findChildren<QGroupBox *>()) TitleColourPainter::attach(frame);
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

QColor classicDisabledText()
{
    return QColor(109, 109, 109);
}

QColor helperColour(const QWidget *control, QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return control->property("colourRoles").toMap().value(recordKey(group, role)).value<QColor>();
}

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
    paintFace(control, {colour, textOn(control), classicDisabledText()});
    titlesInFaceHand(control);
}

void setSystemFace(QWidget *control, QPalette::ColorRole role)
{
    const QPalette::ColorRole partner = partnerOf(role);
    if (partner == QPalette::NoRole) {
        setFaceColour(control, classicColour(role));
        return;
    }
    control->setProperty("systemFace", int(role));
    titlesInFaceHand(control);
    if (SystemFaceFollower *follower = followerOf(control))
        follower->setRole(role);
    else
        new SystemFaceFollower(control, role);
}

void followScheme(QWidget *root, const QPalette &scheme)
{
    QList<QWidget *> controls = root->findChildren<QWidget *>();
    controls.prepend(root);
    for (QWidget *control : controls)
        if (SystemFaceFollower *follower = followerOf(control)) follower->follow(scheme);
}

void followTheDesktop(QWidget *root)
{
    followScheme(root, QApplication::palette());
}

void setSystemFill(QWidget *control, QPalette::ColorRole role)
{
    control->setBackgroundRole(role);
    control->setAutoFillBackground(true);
    control->setProperty("systemFill", int(role));
}

void setTextColour(QWidget *control, const QColor &colour)
{
    control->setProperty("textColour", colour);
    const QVariant face = control->property("faceColour");
    if (face.isValid() && qobject_cast<QPushButton *>(control)) {
        paintFace(control, {face.value<QColor>(), colour, classicDisabledText()});
        return;
    }
    if (qobject_cast<QPushButton *>(control)) {
        setTextRoles(control, {QPalette::ButtonText}, colour, classicDisabledText());
        return;
    }
    setTextRoles(control, {QPalette::WindowText, control->foregroundRole()}, colour, classicDisabledText());
}

void setTextColourOnClassicFace(QWidget *control, const QColor &colour)
{
    setTextColour(control, colour);
    setFaceColour(control, classicColour(QPalette::Window));
}

void setTitleColour(QGroupBox *frame, const QColor &colour)
{
    frame->setProperty("titleColour", colour);
    TitleColourPainter::attach(frame);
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
