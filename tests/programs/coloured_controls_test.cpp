// Every control given a colour of its own shows that colour where the user
// sees it: the face of a button, the text area of a box, the background of a
// label or frame. The windows of both programs are walked, each control
// coloured through the shared helper is found by the colour it carries, and
// the colour is looked for in the grab of the whole top-level window, as the
// screen shows it (a control grabbed alone paints its own background even
// where the screen never shows it). A control coloured around the helper is
// named too, so none escapes the check, and so is a disabled control that
// writes in the text colour the helper gave it enabled.
#include "common/colours.h"
#include "common/core/program_info.h"
#include "common/form.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"
#include "support/desktop_look.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/shown_place.h"
#include "support/text_colour.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>

namespace {

// "window/control", or the control's kind where it has no name; a window
// by its own name.
QString nameOf(const QWidget *control)
{
    if (control->isWindow() && !control->objectName().isEmpty()) return control->objectName();
    QString window;
    for (const QWidget *w = control->parentWidget(); w && window.isEmpty(); w = w->parentWidget())
        if (qobject_cast<const Form *>(w)) window = w->objectName();
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    return window + QLatin1Char('/') + name;
}

// Where the user sees the control's face in the grab of its top-level
// window: its rectangle less a few pixels of border, less what other
// controls cover, its own children included.
QRegion shownFace(QWidget *control, QWidget *top)
{
    const int dx = qMin(3, (control->width() - 1) / 2);
    const int dy = qMin(3, (control->height() - 1) / 2);
    return shownPart(control, control->rect().adjusted(dx, dy, -dx, -dy), top);
}

// The colour asked for, as the style paints it: a style may shade a frame's
// face a little (a few levels), far less than any two colours differ.
bool looksLike(const QColor &shown, const QColor &asked)
{
    constexpr int Shading = 4;
    return qAbs(shown.red() - asked.red()) <= Shading && qAbs(shown.green() - asked.green()) <= Shading &&
           qAbs(shown.blue() - asked.blue()) <= Shading;
}

QString describe(const QColor &c)
{
    if (!c.isValid()) return QStringLiteral("nothing");
    return QStringLiteral("RGB(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The colour a control shows over most of its face, or an invalid colour
// when nothing of its face is shown.
QColor shownColour(QWidget *control)
{
    QWidget *top = control->window();
    const QRegion face = shownFace(control, top);
    if (face.isEmpty()) return {};
    return QColor::fromRgb(mostCommonColour(top->grab().toImage(), face));
}

// A coloured control that does not show its colour, in a shown top-level.
QStringList unpaintedColours(QWidget *top)
{
    QStringList faults;
    const QImage image = top->grab().toImage();
    for (QWidget *control : top->findChildren<QWidget *>()) {
        const QVariant asked = control->property("faceColour");
        if (!asked.isValid() || control->window() != top || !control->isVisibleTo(top)) continue;
        const QRegion face = shownFace(control, top);
        if (face.isEmpty()) continue;
        const QColor shown = QColor::fromRgb(mostCommonColour(image, face));
        if (!looksLike(shown, asked.value<QColor>()))
            faults << QStringLiteral("%1: %2 asked for its %3, %4 shown")
                          .arg(nameOf(control), describe(asked.value<QColor>()),
                               control->property("face").toString(), describe(shown));
    }
    return faults;
}

// The colours set on the control itself that did not come from the shared
// helpers, which record the style sheet they set and the colour of each
// palette role they set in each colour group, their sheet's roles among
// them: a style sheet with a colour in it; a palette role set, in any
// group, to a colour no helper gave it (even the colour the control would
// show anyway, or one set beside a style sheet); a background filled from a
// role no helper coloured, which shows a colour picked by hand whether set
// on the control or taken from the desktop (only the window role, which
// lets its parent's colour show through, picks none).
QString colouredByHand(QWidget *w)
{
    static const QRegularExpression colour(QStringLiteral("color|background"));
    const QString sheet = w->styleSheet();
    if (colour.match(sheet).hasMatch() && sheet != w->property("colourSheet").toString())
        return QStringLiteral("style sheet ") + sheet;
    const QPalette palette = w->palette();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    QStringList byHand;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
            if (palette.isBrushSet(group, role) && helperColour(w, group, role) != palette.color(group, role)) {
                byHand << QString::fromLatin1(roles.valueToKey(role));
                break;
            }
    }
    if (!byHand.isEmpty()) return QStringLiteral("palette ") + byHand.join(QStringLiteral(", "));
    const QPalette::ColorRole fill = w->backgroundRole();
    if (w->autoFillBackground() && fill != QPalette::Window && !helperColour(w, QPalette::Active, fill).isValid() &&
        w->property("systemFill") != QVariant(int(fill)))
        return QStringLiteral("filled with ") + QString::fromLatin1(roles.valueToKey(fill));
    return {};
}

// The top-level window and every control in it.
QList<QWidget *> windowAndControls(QWidget *top)
{
    QList<QWidget *> all = top->findChildren<QWidget *>();
    all.prepend(top);
    return all;
}

QStringList handColouredControls(QWidget *top)
{
    QStringList faults;
    for (QWidget *w : windowAndControls(top)) {
        if (isQtInternal(w)) continue;
        const QString how = colouredByHand(w);
        if (!how.isEmpty()) faults << QStringLiteral("%1: coloured by hand (%2)").arg(nameOf(w), how);
    }
    return faults;
}

// A disabled control coloured through the helpers that still writes in the
// text colour they gave it enabled: that colour is drawn in its place.
QStringList disabledInEnabledText(QWidget *top)
{
    QStringList faults;
    QImage drawing;
    for (QWidget *w : windowAndControls(top)) {
        if (isQtInternal(w) || w->isEnabled() || w->window() != top || !w->isVisibleTo(top)) continue;
        QSet<QRgb> enabledTexts;
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText, w->foregroundRole()})
            if (const QColor text = helperColour(w, QPalette::Active, role); text.isValid()) enabledTexts << text.rgb();
        if (enabledTexts.isEmpty()) continue;
        if (drawing.isNull()) drawing = fineDrawing(top);
        const auto drawn = drawnColours(w, drawing);
        if (std::any_of(drawn.cbegin(), drawn.cend(), [&](const auto &shown) { return enabledTexts.contains(shown.first); }))
            faults << QStringLiteral("%1: disabled, in its enabled text colour").arg(nameOf(w));
    }
    return faults;
}

// Opens each registered window of the program on its own and checks every
// top-level window then on screen; each fault is named once.
void expectEveryColourShown()
{
    const QStringList names = forms::registeredNames();
    ASSERT_FALSE(names.isEmpty());
    QStringList faults;
    int checked = 0;
    for (const QString &name : names) {
        forms::show(name);
        ui::settle();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            faults << handColouredControls(top);
            if (!top->isVisible()) continue;
            faults << unpaintedColours(top);
            faults << disabledInEnabledText(top);
            for (QWidget *w : top->findChildren<QWidget *>())
                if (w->property("faceColour").isValid() && w->isVisibleTo(top)) ++checked;
        }
        forms::discardAll();
        ui::settle();
    }
    faults.removeDuplicates();
    for (const QString &fault : faults) ADD_FAILURE() << fault.toStdString();
    EXPECT_GT(checked, 0) << "no coloured control was found";
}

// Each check holds in each style a desktop may give the programs: the one
// they run in when no desktop names one, and the plain one.
class ColouredControls : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        const QString style = QString::fromLatin1(GetParam());
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
            GTEST_SKIP() << "no style " << GetParam();
        m_before = QApplication::style()->name();
        if (m_before.compare(style, Qt::CaseInsensitive) != 0) QApplication::setStyle(style);
    }
    void TearDown() override
    {
        if (!m_before.isEmpty() && QApplication::style()->name() != m_before)
            QApplication::setStyle(m_before);
    }

private:
    QString m_before;
};

INSTANTIATE_TEST_SUITE_P(InEachStyle, ColouredControls, ::testing::Values("Fusion", "Windows"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

TEST_P(ColouredControls, OfTheMainProgramShowTheirColours)
{
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    registerKestrovaniaWindows();
    expectEveryColourShown();
}

TEST_P(ColouredControls, OfTheErgonomicsProgramShowTheirColours)
{
    setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    registerVostrikWindows();
    expectEveryColourShown();
}

// The check itself: a control coloured around the helpers is named, even
// where its colour is the grey its parent shows anyway.
TEST(ColouredByHand, NamesEveryColourNotSetByTheHelpers)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    const auto add = [&](const QString &name) {
        auto *button = new QPushButton(name, &window);
        button->setObjectName(name);
        return button;
    };
    QPushButton *sameGrey = add(QStringLiteral("cmdSameGrey"));
    QPalette p = sameGrey->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Window));
    sameGrey->setPalette(p);
    add(QStringLiteral("cmdSheet"))->setStyleSheet(QStringLiteral("QPushButton { color: blue; }"));
    setFaceColour(add(QStringLiteral("cmdHelper")), QColor(255, 255, 0));
    setTextColour(add(QStringLiteral("cmdHelperText")), QColor(0, 0, 255));
    QPushButton *helperThenHand = add(QStringLiteral("cmdHelperThenHand"));
    setTextColour(helperThenHand, QColor(0, 0, 255));
    p = helperThenHand->palette();
    p.setColor(QPalette::Base, QColor(255, 0, 0));
    helperThenHand->setPalette(p);
    add(QStringLiteral("cmdPlain"));

    EXPECT_EQ(handColouredControls(&window),
              (QStringList{"/cmdSameGrey: coloured by hand (palette Window)",
                           "/cmdSheet: coloured by hand (style sheet QPushButton { color: blue; })",
                           "/cmdHelperThenHand: coloured by hand (palette Base)"}));
}

// Colours set by hand where the helpers' record once hid them, and the
// helpers' own in the same places, which stay unnamed: each case in a shown
// window of its own.
struct HandCase {
    const char *what;
    std::function<void(QWidget *window)> colour;
    QStringList faults;
};

template <class T>
T *add(QWidget *window, const char *name)
{
    auto *control = new T(window);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

void setByHand(QWidget *control, QPalette::ColorGroup group, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = control->palette();
    p.setColor(group, role, colour);
    control->setPalette(p);
}

TEST(ColouredByHand, NamesWhatTheHelpersRecordNoLongerHides)
{
    const QColor red(255, 0, 0);
    const HandCase cases[] = {
        {"a palette beside the helpers' style sheet",
         [&](QWidget *w) {
             auto *button = add<QPushButton>(w, "cmdFace");
             setFaceColour(button, QColor(255, 255, 0));
             setByHand(button, QPalette::All, QPalette::Highlight, red);
         },
         {"/cmdFace: coloured by hand (palette Highlight)"}},
        {"a palette beside a style sheet without colours",
         [&](QWidget *w) {
             auto *button = add<QPushButton>(w, "cmdFlat");
             button->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
             setByHand(button, QPalette::All, QPalette::Button, red);
         },
         {"/cmdFlat: coloured by hand (palette Button)"}},
        {"another colour on a role the helpers set",
         [&](QWidget *w) {
             auto *label = add<QLabel>(w, "lblFace");
             setFaceColour(label, QColor(255, 255, 0));
             setByHand(label, QPalette::All, QPalette::Window, red);
         },
         {"/lblFace: coloured by hand (palette Window)"}},
        {"another colour on the helpers' button face",
         [&](QWidget *w) {
             auto *button = add<QPushButton>(w, "cmdFace");
             setFaceColour(button, QColor(255, 255, 0));
             setByHand(button, QPalette::All, QPalette::Button, red);
         },
         {"/cmdFace: coloured by hand (palette Button)"}},
        {"a filled background in one colour group",
         [&](QWidget *w) {
             auto *label = add<QLabel>(w, "lblFilled");
             label->setAutoFillBackground(true);
             setByHand(label, QPalette::Inactive, QPalette::Window, red);
         },
         {"/lblFilled: coloured by hand (palette Window)"}},
        {"a background filled from a desktop role",
         [&](QWidget *w) {
             auto *label = add<QLabel>(w, "lblFilled");
             label->setAutoFillBackground(true);
             label->setBackgroundRole(QPalette::Highlight);
         },
         {"/lblFilled: coloured by hand (filled with Highlight)"}},
        {"a helpers' face filled from another role",
         [&](QWidget *w) {
             auto *label = add<QLabel>(w, "lblFace");
             setFaceColour(label, QColor(255, 255, 0));
             label->setBackgroundRole(QPalette::Base);
         },
         {"/lblFace: coloured by hand (filled with Base)"}},
        {"the window's own palette",
         [&](QWidget *w) { setByHand(w, QPalette::All, QPalette::Window, red); },
         {"frmTest: coloured by hand (palette Window)"}},
        {"every helper, enabled and disabled, on a switching desktop",
         [&](QWidget *w) {
             setFaceColour(w, QColor(255, 255, 192));
             setFaceColour(add<QPushButton>(w, "cmdFace"), QColor(255, 255, 0));
             auto *both = add<QPushButton>(w, "cmdFaceAndText");
             setTextColour(both, QColor(0, 0, 255));
             setFaceColour(both, QColor(255, 255, 0));
             setTextColour(add<QPushButton>(w, "cmdText"), QColor(0, 0, 255));
             setSystemFace(add<QPushButton>(w, "cmdDesktop"), QPalette::Button);
             setFaceColour(add<QLineEdit>(w, "txtFace"), QColor(212, 208, 200));
             setSystemFace(add<QLineEdit>(w, "txtDesktop"), QPalette::Base);
             setFaceColour(add<QLabel>(w, "lblFace"), QColor(255, 255, 0));
             setTextColourOnClassicFace(add<QLabel>(w, "lblText"), QColor(0, 0, 128));
             setSystemFace(add<QLabel>(w, "lblDesktop"), QPalette::Button);
             setFaceColour(add<QRadioButton>(w, "optFace"), QColor(255, 255, 0));
             setSystemFill(add<QFrame>(w, "linShade"), QPalette::Light);
             for (QWidget *control : w->findChildren<QWidget *>())
                 if (control->objectName().endsWith(QLatin1String("Face"))) control->setEnabled(false);
             const DesktopPalette dark(darkDesktopPalette());
             ui::settle();
         },
         {}},
    };
    for (const HandCase &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName(QStringLiteral("frmTest"));
        window.resize(200, 100);
        window.show();
        c.colour(&window);
        ui::settle();
        EXPECT_EQ(handColouredControls(&window).join('\n').toStdString(), c.faults.join('\n').toStdString());
    }
}

// The controls whose colours went missing, by the colours their windows are
// designed with, each checked where the user first meets it.
struct NamedColour {
    const char *window;
    const char *control;
    QColor colour;
};

void expectShown(const NamedColour &c)
{
    SCOPED_TRACE(std::string(c.window) + "/" + c.control);
    QWidget *control = ui::control(QString::fromLatin1(c.window), QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    EXPECT_EQ(describe(shownColour(control)).toStdString(), describe(c.colour).toStdString());
}

TEST_P(ColouredControls, AnswerBoxOfTheMemorySpanIsLightGreen)
{
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    registerKestrovaniaWindows();
    const QString window = QStringLiteral("frmMemorySpan");
    forms::show(window);
    // The shortest retention; the box comes up once the list and the
    // retention have passed.
    ui::control<QScrollBar>(window, QStringLiteral("HSBTime"))->setValue(5);
    ui::click(window, QStringLiteral("cmdStart"));
    for (int tick = 0; tick < 20 && !ui::control(window, QStringLiteral("txtAnswer"))->isVisible(); ++tick)
        ASSERT_TRUE(fakeTimers().fireNext()) << tick;
    ui::settle();
    expectShown({"frmMemorySpan", "txtAnswer", QColor(128, 255, 128)});
}

TEST_P(ColouredControls, OkButtonsOfTheErgonomicsProgramAreYellow)
{
    setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    registerVostrikWindows();
    const NamedColour cases[] = {
        {"frmERAbout", "cmdok", QColor(255, 255, 0)},
        {"frmrecs", "cmdok", QColor(255, 255, 0)},
    };
    for (const NamedColour &c : cases) {
        forms::show(QString::fromLatin1(c.window));
        ui::settle();
        expectShown(c);
        forms::discardAll();
        ui::settle();
    }
}

}  // namespace
