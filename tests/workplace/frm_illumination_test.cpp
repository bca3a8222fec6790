// The illumination window: opening, the recommendation and verdict for the
// picked choices, the speed box following the category, and the close box.
#include <QGroupBox>
#include <QLineEdit>

#include "environment_windows.h"

namespace {

// Fixture shared by the illumination tests; every helper addresses the window only through the
// form name in Tool, so each test opens the window itself before calling them.
class IlluminationWindow : public EnvironmentWindow {
protected:
    static inline const QString Tool = QStringLiteral("frmIllumination");

    // Picks the choices that are not -1, types the current level and calculates.
    static void calculate(int category, int age, int reflectance, int speed, const QString &current)
    {
        // A negative index leaves that list untouched, so it keeps what the window holds: the
        // fresh window's -1, or an earlier pick. This is how the cases leave age, reflectance or
        // speed unselected.
        if (category >= 0) pick(Tool, "cmbCategory", category);
        if (age >= 0) pick(Tool, "cmbAge", age);
        if (reflectance >= 0) pick(Tool, "cmbReflect", reflectance);
        if (speed >= 0) pick(Tool, "cmbSpeed", speed);
        // The level is typed after the picks and just before Command1, so the calculation sees
        // every choice. As the fourth case shows, an empty string is judged like a level of 0.
        ui::typeInto(Tool, "Text1", current);
        ui::click(Tool, "Command1");
    }
    static QComboBox *speedBox() { return control<QComboBox>(Tool, "cmbSpeed"); }
};

TEST_F(IlluminationWindow, OpensWithNothingChosen)
{
    open(Tool);
    ASSERT_TRUE(ui::isShown(Tool));
    EXPECT_EQ(ui::window(Tool)->windowTitle(), "Environmental Design - Illumination");
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));
    EXPECT_EQ(ui::text(Tool, "Text1"), "20");
    // The trailing blank is part of the expected frame caption.
    EXPECT_EQ(control<QGroupBox>(Tool, "fraActivity")->title(), "Select Type of Activity ");
    EXPECT_EQ(control<QGroupBox>(Tool, "fraChar")->title(), "Select Task and Worker Characteristics");
    EXPECT_EQ(entries(Tool, "cmbCategory").size(), 9);
    EXPECT_EQ(entries(Tool, "cmbCategory").first(), "A - Public Areas");
    EXPECT_EQ(entries(Tool, "cmbAge"), (QStringList{"< 40", "40-55", "> 55"}));
    EXPECT_EQ(entries(Tool, "cmbSpeed"), (QStringList{"Not Important", "Important", "Critical"}));
    // Every list starts with no choice. The speed list then shows its edit text Speed/Accuracy,
    // checked next, in place of an entry.
    for (const char *list : {"cmbCategory", "cmbAge", "cmbReflect", "cmbSpeed"})
        EXPECT_EQ(control<QComboBox>(Tool, list)->currentIndex(), -1) << list;
    EXPECT_EQ(speedBox()->currentText(), "Speed/Accuracy");
    EXPECT_FALSE(control<QComboBox>(Tool, "cmbCategory")->isEditable());
    EXPECT_TRUE(speedBox()->isEditable());
    EXPECT_FALSE(visible(Tool, "lblCompare"));
    EXPECT_EQ(ui::text(Tool, "lblRecIll"), "");
    EXPECT_EQ(ui::text(Tool, "Command1"), "Calculate Recommended Illumination Level");
}

TEST_F(IlluminationWindow, RecommendsAndJudgesThePickedTask)
{
    struct Case {
        int category, age, reflectance, speed;
        QString current;
        QString recommendation;
        QString verdict;
        QColor colour;
    };
    // Each case opens a fresh window, so no pick leaks between cases. The recommendation keeps a
    // leading blank, and the verdict pastes it in, which gives two blanks before the figure. 20
    // typed against 75 falls short (red). 50 against 50 and 7.5 against 7.5 count as enough
    // (blue). An empty or 0 level gives only the recommendation, in blue.
    const Case cases[] = {
        {4, 1, 1, -1, "20", " 75",
         "Current Illumination Level is NOT sufficient !!\r\nIncrease the illuminance level to  75 fc", Red},
        {4, 2, 2, 0, "50", " 50",
         "Current Illumination Level is sufficient enough for the current activity!!", Blue},
        {1, 0, 2, -1, "7.5", " 7.5",
         "Current Illumination Level is sufficient enough for the current activity!!", Blue},
        {0, -1, -1, -1, "", " 2", "Recommended Illumination Level is  2 fc", Blue},
        {8, 0, 0, 2, "0", " 2000", "Recommended Illumination Level is  2000 fc", Blue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.recommendation.toStdString());
        open(Tool);
        calculate(c.category, c.age, c.reflectance, c.speed, c.current);
        EXPECT_EQ(ui::text(Tool, "lblRecIll"), c.recommendation);
        EXPECT_EQ(ui::text(Tool, "lblCompare"), c.verdict);
        EXPECT_EQ(colourOf(Tool, "lblCompare"), c.colour);
        EXPECT_TRUE(visible(Tool, "lblCompare"));
        // Unloading is what lets the next open start from the defaults.
        forms::unload(Tool);
    }
}

TEST_F(IlluminationWindow, TheSpeedBoxFollowsTheCategory)
{
    open(Tool);
    // G with age < 40, reflectance > 70 % and a critical speed: only the speed counts, and G at +1
    // is 500 fc.
    calculate(6, 0, 0, 2, "20");  // G, critical: weight +1
    EXPECT_EQ(ui::text(Tool, "lblRecIll"), " 500");
    ASSERT_TRUE(visible(Tool, "lblCompare"));

    // Changing the category clears both result labels. For C it also disables and empties the
    // speed box, so no speed carries into a category that ignores it.
    pick(Tool, "cmbCategory", 2);  // C
    EXPECT_FALSE(visible(Tool, "lblCompare"));
    EXPECT_EQ(ui::text(Tool, "lblRecIll"), "");
    EXPECT_FALSE(speedBox()->isEnabled());
    EXPECT_EQ(speedBox()->currentIndex(), -1);
    EXPECT_EQ(speedBox()->currentText(), "Speed/Accuracy");
    EXPECT_TRUE(ui::text(Tool, "lblDescAct").startsWith("Working spaces where visual tasks"));

    // The speed cleared for C stays cleared on the way back. Age < 40 and reflectance > 70 % then
    // decide, and G drops to 200.
    pick(Tool, "cmbCategory", 6);  // back to G: age and reflectance decide again
    EXPECT_TRUE(speedBox()->isEnabled());
    EXPECT_EQ(speedBox()->currentText(), "Speed/Accuracy");
    ui::click(Tool, "Command1");
    EXPECT_EQ(ui::text(Tool, "lblRecIll"), " 200");

    // From D on a chosen speed stays when the category changes.
    pick(Tool, "cmbSpeed", 1);
    // H with Important, a weight of 0, gives 750.
    pick(Tool, "cmbCategory", 7);
    EXPECT_EQ(speedBox()->currentText(), "Important");
    ui::click(Tool, "Command1");
    EXPECT_EQ(ui::text(Tool, "lblRecIll"), " 750");

    // Text typed into the speed box is no speed.
    ui::typeInto(speedBox()->lineEdit(), "Very fast");
    // Free text leaves the box without a chosen entry, so H falls back to age and reflectance and
    // gives 500 instead of 750.
    ui::click(Tool, "Command1");
    EXPECT_EQ(ui::text(Tool, "lblRecIll"), " 500");
}

TEST_F(IlluminationWindow, CalculatingWithoutACategoryAsksForOne)
{
    open(Tool);
    pick(Tool, "cmbAge", 1);
    ui::click(Tool, "Command1");
    EXPECT_TRUE(visible(Tool, "lblCompare"));
    // Without a category the window answers in the verdict label, in red, and raises no message
    // box.
    EXPECT_EQ(ui::text(Tool, "lblCompare"), "No type of activity is selected!!\r\nSelect a category first.");
    EXPECT_EQ(colourOf(Tool, "lblCompare"), Red);
    EXPECT_EQ(ui::text(Tool, "lblRecIll"), "");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(IlluminationWindow, TheCloseBoxShowsTheMainMenuAndReopeningStartsAfresh)
{
    open(Tool);
    calculate(4, 1, 1, 1, "100");
    // Disabling the main menu first checks that closing shows it without changing its enabled
    // state.
    forms::setEnabled(Main, false);
    ui::window(Tool)->close();
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Tool));
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));

    // The reopened form is loaded anew, so the typed 100 and the earlier picks are gone.
    open(Tool);
    EXPECT_EQ(ui::text(Tool, "Text1"), "20");
    EXPECT_EQ(control<QComboBox>(Tool, "cmbCategory")->currentIndex(), -1);
    EXPECT_EQ(speedBox()->currentText(), "Speed/Accuracy");
    EXPECT_FALSE(visible(Tool, "lblCompare"));
}

}  // namespace
