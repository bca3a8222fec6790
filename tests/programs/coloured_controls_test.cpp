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
#include "hand_colours.h"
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

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QRegion>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>

namespace {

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
